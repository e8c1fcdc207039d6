/*
 * Places a photo card and a label of up to five rows, each at its own fixed offset. Title,
 * exposure, date and location are measured from the centre line of the bottom margin, the
 * signature from the bottom edge. Because no row depends on another, switching one off leaves the
 * rest where they are.
 */
#include "templates/minimal/MinimalTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

// Maker in bold and model in light type, side by side; a switched-off part is an empty text.
std::vector<Node> galleryLabelTitle(const composition::FrameCompositionView& v, double s)
{
    // Both texts are returned even when empty, so the title stack has two children in every case.
    const framemodel::ResolvedFrameMetadata metadata = v.resolvedMetadata();
    const QColor black = colorFromHex(QStringLiteral("#000000"));
    return {
        Text(v.configuration.showsCameraMaker ? metadata.maker : QString())
            .font(v.templateFont(std::nullopt, 100, 700, s))
            .foregroundColor(black),
        Text(v.configuration.showsCameraModel ? metadata.cameraModel : QString())
            .font(v.templateFont(std::nullopt, 100, 300, s))
            .foregroundColor(black),
    };
}

} // namespace

// The photo on a white card and a centred label in the wide bottom margin, with a signature near
// the bottom edge. Every row is centred on x = W / 2 and placed against the margin's centre line.
Node galleryLabelTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameConfiguration& config = v.configuration;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const double yc = H - o.paddingBottom * s / 2; // the centre line of the bottom margin
    // Leaves 120 units free on either side; the floor of 1 keeps the width positive on very narrow
    // areas.
    const double rowWidth = std::max(1.0, W - 240 * s);
    const QColor grey = colorFromHex(QStringLiteral("#a0a0a0"));

    std::vector<Node> layers;
    // With paddingInside the slot has no insets and fills the whole area, so the label rows lie
    // over it; their positions still follow paddingBottom.
    if (o.paddingInside)
        layers.push_back(ZStack(v.photoSlot(QColor(Qt::white), 0, 0, 0, 0)));
    else
        layers.push_back(ZStack(v.photoSlot(QColor(Qt::white), o.paddingTop * s, o.paddingLeft * s, o.paddingBottom * s,
                                            o.paddingRight * s)));

    // With paddingBottom 500 and s = 1 the rows sit at these heights above the bottom edge: title
    // 350, exposure 250, date 170, location 115, signature 60. A smaller padding moves the first
    // four down towards the signature, which stays put.
    layers.push_back(Text(config.signatureText(o.label))
                         .font(v.templateFont(config.signatureFont, 40, 300, s))
                         .foregroundColor(grey)
                         .position(W / 2, H - 60 * s));

    // The line limit, shrink factor and width are set on the stack, so maker and model share one
    // row width instead of having one each.
    layers.push_back(HStack(galleryLabelTitle(v, s))
                         .alignment(VerticalAlignment::center)
                         .spacing(10 * s)
                         .lineLimit(1)
                         .minimumScaleFactor(0.3)
                         .frame(rowWidth, std::nullopt)
                         .position(W / 2, yc - 100 * s));

    if (config.showsExposure) {
        layers.push_back(Text(v.exposureText(QStringLiteral(" \u00b7 ")))
                             .font(v.templateFont(std::nullopt, 50, 300, s))
                             .foregroundColor(grey)
                             .position(W / 2, yc));
    }
    if (config.showsDate) {
        layers.push_back(Text(v.takenAtText())
                             .font(v.templateFont(std::nullopt, 40, 300, s))
                             .foregroundColor(grey)
                             .position(W / 2, yc + 80 * s));
    }

    // Unlike exposure and date, a hidden location keeps its node, as an empty text with opacity 0.
    const QString location = config.showsLocation ? v.locationText() : QString();
    layers.push_back(Text(location)
                         .font(v.templateFont(config.captionFont, 30, 400, s))
                         .foregroundColor(colorFromHex(QStringLiteral("#707070")))
                         .lineLimit(1)
                         .minimumScaleFactor(0.4)
                         .opacity(location.isEmpty() ? 0 : o.textAlpha)
                         .frame(rowWidth, std::nullopt)
                         .position(W / 2, yc + 135 * s));
    return Group(std::move(layers));
}

} // namespace borealith::templates
