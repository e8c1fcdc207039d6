#include "templates/infobar/MetadataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>
#include <limits>

namespace borealith::templates::infobar {

using namespace view;

namespace {

Node flexible(const Node& node, Alignment alignment)
{
    FlexibleFrame bounds;
    bounds.maxWidth = std::numeric_limits<double>::infinity();
    bounds.alignment = alignment;
    return node.frame(bounds);
}

} // namespace

Node metadataBarLine(const composition::FrameCompositionView& view, const QString& text, double size, double s)
{
    const framemodel::FrameTemplateOptions o = view.templateOptions();
    return Text(text)
        .font(view.templateFont(std::nullopt, size, o.fontWeight, s))
        .foregroundColor(composition::colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true);
}

std::vector<Node> metadataBarDateLocation(const composition::FrameCompositionView& view, double s)
{
    const framemodel::FrameTemplateOptions o = view.templateOptions();
    const auto& configuration = view.configuration;
    const QString date = configuration.showsDate ? view.takenAtText() : QString();
    const QString location = configuration.showsLocation ? view.locationText() : QString();
    Node dateEntry = metadataBarLine(view, date, std::max(o.fontSize * 0.72, 24.0), s);
    Node locationEntry = Text(location)
                             .font(view.templateFont(configuration.captionFont, std::max(o.fontSize * 0.62, 24.0), 400, s))
                             .foregroundColor(composition::colorFromHex(o.textColor))
                             .lineLimit(1)
                             .minimumScaleFactor(0.4)
                             .opacity(location.isEmpty() ? 0 : o.textAlpha);
    return {flexible(dateEntry, Alignment::leading), flexible(locationEntry, Alignment::trailing)};
}

std::vector<Node> metadataBarStacked(const composition::FrameCompositionView& view, const QString& cameraLine,
                                     double s)
{
    const framemodel::FrameTemplateOptions o = view.templateOptions();
    const QString exposure = view.configuration.showsExposure ? view.exposureText(QStringLiteral("    ")) : QString();
    return {
        flexible(metadataBarLine(view, exposure, o.fontSize, s), Alignment::leading),
        flexible(metadataBarLine(view, cameraLine, o.fontSize, s), Alignment::leading),
        HStack(metadataBarDateLocation(view, s)).alignment(VerticalAlignment::center).spacing(40 * s),
    };
}

} // namespace borealith::templates::infobar
