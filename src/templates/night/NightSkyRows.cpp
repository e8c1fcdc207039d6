/*
 * Builds the heading, the detail rows and the tick marks of the night sky style. A text gets its
 * font and colour from styled, its shrinking rules from oneLine and, in the detail rows, its side
 * from fullWidth. nightSkyDetails puts an accent rule between the two detail rows and wraps each
 * row in its own stack; the other row builders return bare child lists.
 */
#include "templates/night/NightTemplate.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::night {

using namespace view;
using composition::colorFromHex;

namespace {

// One line that shrinks to 0.28 of its size, tightening first, before it is cut.
Node oneLine(const Node& text)
{
    return text.lineLimit(1).minimumScaleFactor(0.28).allowsTightening(true);
}

// Sets no line limit or frame, so that the result can still be joined to other runs with +. Apply
// oneLine only after the joining.
Node styled(const composition::TemplateContext& c, const QString& text,
            std::optional<framemodel::TextFontFamily> family, double size, double weight, const QColor& colour)
{
    return Text(text).font(c.view.templateFont(family, size, weight, c.s)).foregroundColor(colour);
}

// Two such texts in one row divide its width between them, and each keeps to its own edge.
Node fullWidth(const Node& text, Alignment alignment)
{
    return text.frame(FlexibleFrame{.maxWidth = infinity, .alignment = alignment});
}

} // namespace

std::vector<Node> nightSkyHeading(const composition::TemplateContext& c, const QString& accent)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    return {
        oneLine(styled(c, o.topLabel, std::nullopt, 52, 700, colorFromHex(o.textColor))),
        Spacer(0),
        oneLine(styled(c, o.label, std::nullopt, 46, 600, colorFromHex(accent))),
    };
}

std::vector<Node> nightSkyDetails(const composition::TemplateContext& c, const std::vector<CaptionSegment>& segments,
                                  const QString& accent)
{
    return {
        HStack(nightSkyPlaceDateRow(c, segments, accent)).alignment(VerticalAlignment::center).spacing(40 * c.s),
        Rectangle().fill(colorFromHex(accent)).frame(std::nullopt, std::max(2 * c.s, 1.0)).opacity(0.7),
        HStack(nightSkyExposureCameraRow(c, accent)).alignment(VerticalAlignment::center).spacing(40 * c.s),
    };
}

std::vector<Node> nightSkyPlaceDateRow(const composition::TemplateContext& c,
                                       const std::vector<CaptionSegment>& segments, const QString& accent)
{
    const QColor textColour = colorFromHex(c.options.textColor);
    // The location and the coordinates may differ in family, so the place is built from runs.
    Node place;
    // The dot goes in only between two runs that have text. Location and coordinates give one dot;
    // with either of them missing, the other stands alone with no stray dot. The dot itself is set
    // in the template's typeface, whatever the fonts beside it.
    for (const CaptionSegment& segment : segments) {
        if (segment.text.isEmpty()) continue;
        const Node run = styled(c, segment.text, segment.family, 42, 500, textColour);
        place = place.isEmpty() ? run : place + styled(c, kWideDot, std::nullopt, 42, 500, textColour) + run;
    }
    // With no text at all an empty run stands in, so the row still has its left half and the date
    // stays on the right.
    if (place.isEmpty()) place = styled(c, QString(), std::nullopt, 42, 500, textColour);

    const QString date = c.view.configuration.showsDate ? c.view.takenAtText() : QString();
    return {
        fullWidth(oneLine(place), Alignment::leading),
        fullWidth(oneLine(styled(c, date, std::nullopt, 42, 500, colorFromHex(accent))), Alignment::trailing),
    };
}

std::vector<Node> nightSkyExposureCameraRow(const composition::TemplateContext& c, const QString& accent)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const QString exposure = c.view.configuration.showsExposure ? c.view.exposureText(kWideDot) : QString();
    // The exposure takes its size and weight from the options, while the camera line has fixed
    // ones and is not tied to a switch here.
    return {
        fullWidth(oneLine(styled(c, exposure, std::nullopt, o.fontSize, o.fontWeight, colorFromHex(o.textColor))),
                  Alignment::leading),
        fullWidth(oneLine(styled(c, c.view.cameraAndLensText(), std::nullopt, 40, 400, colorFromHex(accent))),
                  Alignment::trailing),
    };
}

Node nightSkyMark(const composition::TemplateContext& c, int index, const QString& accent, double contentWidth)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;
    const bool outer = index == 0 || index == 4;
    // The marks divide the content width into quarters: a scaled left inset of 100 and a width of
    // 800 put them at x 100, 300, 500, 700 and 900. Their centres lie 26 scaled units below the
    // photo slot, so the outer marks, 42 tall, begin 5 units below it and the inner ones, 24 tall,
    // 14 units below.
    return Rectangle()
        .fill(colorFromHex(accent))
        .frame(std::max(2 * s, 1.0), (outer ? 42 : 24) * s)
        .opacity(0.62)
        .position(o.paddingLeft * s + index * contentWidth / 4, c.H - o.paddingBottom * s + 26 * s);
}

} // namespace borealith::templates::night
