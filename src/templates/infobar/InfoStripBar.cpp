#include "templates/infobar/InfoStrip.h"

#include "composition/ColorHex.h"
#include "composition/PluginMakerLogo.h"

#include <algorithm>
#include <limits>

namespace borealith::templates::infobar {

using namespace view;
using composition::colorFromHex;

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

struct LineStyle {
    double compactSize;
    double wideSize;
    double weight;
};

// One line of the strip: one row, shrinking to 28 % after tightening its spacing.
Node stripLine(const composition::FrameCompositionView& view, const InfoStripValues& values, const QString& text,
               const LineStyle& style, const QString& colour)
{
    const double size = values.compact ? style.compactSize : style.wideSize;
    return Text(text)
        .font(view.templateFont(std::nullopt, size, style.weight, values.scale))
        .foregroundColor(colorFromHex(colour))
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true);
}

// The non-empty caption entries as one text, joined by a spaced middle dot in the template's face.
Node captionLine(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    const double size = values.compact ? 56 : 70;
    const double weight = values.options.secondaryTextFontWeight;
    const QColor colour = colorFromHex(values.secondaryColour);
    Node line;
    for (const CaptionEntry& entry : values.captionEntries) {
        if (entry.text.isEmpty()) continue;
        Node run =
            Text(entry.text).font(view.templateFont(entry.family, size, weight, values.scale)).foregroundColor(colour);
        if (line.isEmpty()) {
            line = run;
            continue;
        }
        const Node separator = Text(QStringLiteral("  \u00b7  "))
                                   .font(view.templateFont(std::nullopt, size, weight, values.scale))
                                   .foregroundColor(colour);
        line = line + separator + run;
    }
    if (line.isEmpty()) line = Text(QString()).font(view.templateFont(std::nullopt, size, weight, values.scale));
    return line.lineLimit(1).minimumScaleFactor(0.28).allowsTightening(true);
}

Node locationLine(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    const QString location = view.configuration.showsLocation ? view.locationText() : QString();
    return Text(location)
        .font(view.templateFont(view.configuration.captionFont, values.compact ? 42 : 38, 400, values.scale))
        .foregroundColor(colorFromHex(values.secondaryColour))
        .lineLimit(1)
        .minimumScaleFactor(0.4)
        .opacity(location.isEmpty() ? 0 : values.options.textAlpha);
}

Node flexible(const Node& node, Alignment alignment)
{
    return node.frame(FlexibleFrame{.maxWidth = unbounded, .alignment = alignment});
}

// The maker mark in its slot, then the divider.
std::vector<Node> logoSlot(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    const double s = values.scale;
    std::vector<Node> views;
    if (values.showsMakerMark)
        views.push_back(
            infoStripMakerMark(view, values.options.darkMode, s).frame(300 * s, 120 * s, Alignment::trailing));
    views.push_back(Rectangle().fill(colorFromHex(values.secondaryColour)).frame(std::max(2 * s, 1.0), 140 * s));
    return views;
}

const LineStyle primaryStyle{68, 70, 500};

Node compactBar(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    const double s = values.scale;
    const LineStyle secondaryStyle{56, 70, values.options.secondaryTextFontWeight};
    std::vector<Node> row1{
        flexible(stripLine(view, values, values.exposureLine, primaryStyle, values.primaryColour), Alignment::leading)};
    if (values.showsMakerMark)
        row1.push_back(infoStripMakerMark(view, values.options.darkMode, s).frame(150 * s, 54 * s));
    row1.push_back(
        flexible(stripLine(view, values, values.cameraLine, primaryStyle, values.primaryColour), Alignment::trailing));
    Node row2 = HStack({flexible(captionLine(view, values), Alignment::leading),
                        flexible(stripLine(view, values, values.lensLine, secondaryStyle, values.secondaryColour),
                                 Alignment::trailing)})
                    .alignment(VerticalAlignment::center)
                    .spacing(48 * s);
    return VStack({HStack(std::move(row1)).alignment(VerticalAlignment::center).spacing(48 * s), row2,
                   flexible(locationLine(view, values), Alignment::leading)})
        .alignment(HorizontalAlignment::center)
        .spacing(24 * s);
}

Node wideBar(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    const double s = values.scale;
    const LineStyle secondaryStyle{56, 70, values.options.secondaryTextFontWeight};
    Node left = VStack({stripLine(view, values, values.exposureLine, primaryStyle, values.primaryColour),
                        captionLine(view, values), locationLine(view, values)})
                    .alignment(HorizontalAlignment::leading)
                    .spacing(0);
    Node middle = HStack(logoSlot(view, values))
                      .alignment(VerticalAlignment::center)
                      .spacing(42 * s)
                      .frame((values.showsMakerMark ? 344 : 2) * s, std::nullopt);
    Node right = VStack({stripLine(view, values, values.cameraLine, primaryStyle, values.primaryColour),
                         stripLine(view, values, values.lensLine, secondaryStyle, values.secondaryColour)})
                     .alignment(HorizontalAlignment::trailing)
                     .spacing(0);
    return HStack({flexible(left, Alignment::leading), middle, flexible(right, Alignment::trailing)})
        .alignment(VerticalAlignment::center)
        .spacing(54 * s);
}

} // namespace

Node infoStripMakerMark(const composition::FrameCompositionView& view, bool dark, double scale)
{
    const auto& configuration = view.configuration;
    const auto metadata = view.resolvedMetadata();
    const QString maker = configuration.showsCameraMaker ? metadata.maker : QString();
    const QString model = configuration.showsCameraModel ? metadata.cameraModel : QString();
    if (const auto logo = composition::PluginMakerLogo::image(maker, model, dark))
        return Image(*logo).resizable().scaledToFit();
    // The name stands in for the logo on one line and shrinks with its neighbours rather than
    // wrapping out of the mark's fixed frame.
    return Text(maker)
        .font(view.templateFont(std::nullopt, 70, 700, scale))
        .foregroundColor(dark ? QColor(Qt::white) : QColor(Qt::black))
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true);
}

Node infoStripBar(const composition::FrameCompositionView& view, const InfoStripValues& values)
{
    return values.compact ? compactBar(view, values) : wideBar(view, values);
}

} // namespace borealith::templates::infobar
