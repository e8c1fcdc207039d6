/*
 * Builds the three rows of the compact bar, and the single text line that the wide bar uses as
 * well. Each row stretches to the width on offer, and its alignment then decides which edge the
 * text keeps to. Switched-off data becomes an empty text, so the number of rows stays fixed.
 */
#include "templates/infobar/MetadataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>
#include <limits>

namespace borealith::templates::infobar {

using namespace view;

namespace {

Node flexible(const Node& node, Alignment alignment)
{
    // The infinite maximum lets the node grow past its text; at its natural width the alignment
    // would have no effect.
    FlexibleFrame bounds;
    bounds.maxWidth = std::numeric_limits<double>::infinity();
    bounds.alignment = alignment;
    return node.frame(bounds);
}

} // namespace

Node metadataBarLine(const composition::TemplateContext& c, const QString& text, double size)
{
    // The size is in design units, and the scale goes to templateFont separately, so callers must
    // not multiply by it first.
    const framemodel::FrameTemplateOptions& o = c.options;
    return Text(text)
        .font(c.view.templateFont(std::nullopt, size, o.fontWeight, c.s))
        .foregroundColor(composition::colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true);
}

std::vector<Node> metadataBarDateLocation(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& view = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;
    const auto& configuration = view.configuration;
    const QString date = configuration.showsDate ? view.takenAtText() : QString();
    const QString location = configuration.showsLocation ? view.locationText() : QString();
    // The floor of 24 keeps small settings legible: fontSize 50 gives a date of 36 and a location
    // of 31, while fontSize 30 gives 24 for both.
    Node dateEntry = metadataBarLine(c, date, std::max(o.fontSize * 0.72, 24.0));
    Node locationEntry =
        Text(location)
            .font(view.templateFont(configuration.captionFont, std::max(o.fontSize * 0.62, 24.0), 400, s))
            .foregroundColor(composition::colorFromHex(o.textColor))
            .lineLimit(1)
            .minimumScaleFactor(0.4)
            .opacity(location.isEmpty() ? 0 : o.textAlpha);
    return {flexible(dateEntry, Alignment::leading), flexible(locationEntry, Alignment::trailing)};
}

std::vector<Node> metadataBarStacked(const composition::TemplateContext& c, const QString& cameraLine)
{
    const composition::FrameCompositionView& view = c.view;
    const double fontSize = c.options.fontSize;
    const QString exposure = view.configuration.showsExposure ? view.exposureText(QStringLiteral("    ")) : QString();
    return {
        flexible(metadataBarLine(c, exposure, fontSize), Alignment::leading),
        flexible(metadataBarLine(c, cameraLine, fontSize), Alignment::leading),
        HStack(metadataBarDateLocation(c)).alignment(VerticalAlignment::center).spacing(40 * c.s),
    };
}

} // namespace borealith::templates::infobar
