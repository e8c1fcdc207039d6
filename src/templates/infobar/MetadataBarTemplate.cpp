/*
 * Decides the numbers and the camera text of the metadata bar, then stacks photo slot and bar into
 * the finished frame. metadataBarTemplate works out the compact flag and the band height once and
 * passes them down, so that the slot and the arrangement rest on the same values.
 */
#include "templates/infobar/MetadataBar.h"

#include "composition/ColorHex.h"
#include "templates/infobar/InfoStrip.h"

#include <algorithm>

namespace borealith::templates::infobar {

using namespace view;

// The same narrow-portrait rule as the info strip.
bool isCompactMetadataBar(double scale, double W, double H)
{
    return isCompactInfoStrip(scale, W, H);
}

double metadataBarBandHeight(const framemodel::FrameTemplateOptions& options, bool compact)
{
    // A compact band with paddingBottom 200 grows to 340, and one with 400 stays at 400.
    return compact ? std::max(options.paddingBottom, 340.0) : options.paddingBottom;
}

QString metadataBarCameraLine(const composition::FrameCompositionView& view)
{
    const auto& configuration = view.configuration;
    const auto metadata = view.resolvedMetadata();
    // Joining just the parts that are present avoids a double gap: with the model switched off,
    // maker and lens stand four spaces apart, not eight.
    QStringList parts;
    // Blank parts stay: only a part with no characters at all is left out.
    for (const QString& part : {configuration.showsCameraMaker ? metadata.maker : QString(),
                                configuration.showsCameraModel ? metadata.cameraModel : QString(),
                                configuration.showsLensModel ? metadata.lens : QString()})
        if (!part.isEmpty()) parts.append(part);
    return parts.join(QStringLiteral("    "));
}

std::vector<Node> metadataBarContent(const composition::TemplateContext& c, bool compact, const QString& cameraLine,
                                     double bandHeight)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;
    // The slot gets bandHeight, not paddingBottom, so the photo also makes room for a band raised
    // to the minimum.
    std::vector<Node> layers{ZStack(c.view.photoSlot(composition::colorFromHex(o.backgroundColor), o.paddingTop * s,
                                                     o.paddingLeft * s, bandHeight * s, o.paddingRight * s))};
    // Added after the slot, so the bar is drawn over its background.
    layers.push_back(Group(metadataBarArrangement(c, compact, cameraLine, bandHeight)));
    return layers;
}

Node metadataBarTemplate(const composition::TemplateContext& context)
{
    const bool compact = isCompactMetadataBar(context.s, context.W, context.H);
    const double bandHeight = metadataBarBandHeight(context.options, compact);
    return ZStack(metadataBarContent(context, compact, metadataBarCameraLine(context.view), bandHeight))
        .frame(context.W, context.H);
}

} // namespace borealith::templates::infobar
