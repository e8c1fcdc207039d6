/*
 * Builds the contents of the lunar silver style: a heading row, and a details block with a rule
 * above a two-sided row. The block functions return child lists, which the caller or the next
 * function up wraps in a stack; lunarSilverDetails calls lunarSilverDetailRow, which calls
 * lunarSilverLocationDateColumn. A text that is switched off becomes an empty line and not a
 * missing child, so the number of children does not vary.
 */
#include "templates/night/NightTemplate.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::night {

using namespace view;
using composition::colorFromHex;

namespace {

// The text tightens and shrinks to no less than 0.28 of its size before it is cut, so a size of 48
// can fall to about 13.4. An empty family means the template's typeface.
Node oneLine(const composition::TemplateContext& c, const QString& text,
             std::optional<framemodel::TextFontFamily> family, double size, double weight, const QColor& colour)
{
    return Text(text)
        .font(c.view.templateFont(family, size, weight, c.s))
        .foregroundColor(colour)
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true);
}

} // namespace

std::vector<Node> lunarSilverHeading(const composition::TemplateContext& c, const QString& accent)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    // The spacer takes up the spare width, which holds the crescent and top label on the left and
    // the accent label on the right.
    return {
        lunarSilverCrescent(c).frame(54 * c.s, 54 * c.s),
        oneLine(c, o.topLabel, std::nullopt, 48, 600, colorFromHex(o.textColor)),
        Spacer(),
        oneLine(c, o.label, std::nullopt, 42, 600, colorFromHex(accent)),
    };
}

// A ring in the text colour with a disc of the ground colour over its upper right, leaving a
// crescent that opens towards the upper right.
Node lunarSilverCrescent(const composition::TemplateContext& c)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;
    StrokeStyle ring;
    // Never thinner than one point, so the ring stays visible at small scales: s = 0.1 gives 1 and
    // not 0.5.
    ring.lineWidth = std::max(5 * s, 1.0);
    ring.lineCap = Qt::FlatCap;
    ring.lineJoin = Qt::MiterJoin;
    // The disc hides part of the ring and must come second. It looks like a cut-out only on a
    // ground of the same backgroundColor, which is the colour nightTemplate gives the photo slot.
    return ZStack({
        Circle().stroke(colorFromHex(o.textColor), ring),
        Circle().fill(colorFromHex(o.backgroundColor)).offset(13 * s, -5 * s),
    });
}

std::vector<Node> lunarSilverDetails(const composition::TemplateContext& c, const QString& accent)
{
    // The rule sets only its height and takes its width from the stack around it.
    return {
        Rectangle().fill(colorFromHex(accent)).frame(std::nullopt, std::max(2 * c.s, 1.0)).opacity(0.55),
        HStack(lunarSilverDetailRow(c, accent)).alignment(VerticalAlignment::center).spacing(44 * c.s),
    };
}

std::vector<Node> lunarSilverDetailRow(const composition::TemplateContext& c, const QString& accent)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const QString exposure = c.view.configuration.showsExposure ? c.view.exposureText(kWideDot) : QString();
    // Both children may grow without limit, so they share the row and keep to their own sides even
    // when one of the texts is empty.
    return {
        VStack(lunarSilverLocationDateColumn(c, accent))
            .alignment(HorizontalAlignment::leading)
            .spacing(8 * c.s)
            .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading}),
        oneLine(c, exposure, std::nullopt, o.fontSize, o.fontWeight, colorFromHex(o.textColor))
            .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::trailing}),
    };
}

std::vector<Node> lunarSilverLocationDateColumn(const composition::TemplateContext& c, const QString& accent)
{
    const auto& v = c.view;
    const auto& config = v.configuration;
    // The location follows the chosen caption font, while the date keeps the template's typeface.
    return {
        oneLine(c, config.showsLocation ? v.locationText() : QString(), config.captionFont, 42, 500,
                colorFromHex(c.options.textColor)),
        oneLine(c, config.showsDate ? v.takenAtText() : QString(), std::nullopt, 36, 400, colorFromHex(accent)),
    };
}

} // namespace borealith::templates::night
