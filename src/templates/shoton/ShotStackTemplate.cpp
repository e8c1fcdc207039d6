/*
 * Places the photo and its caption lines as separate layers at computed heights, not in a column.
 * One local helper styles and positions every line; the label is measured from the photo's top
 * edge and the others from its bottom edge. Since the offsets are fixed, hiding one line does not
 * move the rest.
 */
#include "templates/shoton/ShotOnTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::shoton {

using namespace view;

// The photo on paper with an eyebrow label centred 75 units above it and three centred lines
// below it: "Shot on " and the camera, the exposure, the location. One layout for every shape.
Node shotStackTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameConfiguration& config = v.configuration;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    // Leaves 80 units free on each side: at W = 1000 and s = 0.5 the lines are 1000 − 80 = 920
    // points wide. The floor of 1 keeps the width positive in very small areas.
    const double lineWidth = std::max(W - 160 * s, 1.0);
    const double photoBottom = H - o.paddingBottom * s;
    const QColor ink = composition::colorFromHex(o.textColor);

    // `y` is the line's centre in points, already scaled by the caller, whereas `size` is in
    // design units and scaled by the font.
    const auto line = [&](const QString& text, std::optional<framemodel::TextFontFamily> family, double size,
                          double weight, double minimumScale, std::optional<double> opacity, double y) {
        Node node = Text(text)
                        .font(v.templateFont(family, size, weight, s))
                        .foregroundColor(ink)
                        .lineLimit(1)
                        .minimumScaleFactor(minimumScale);
        if (opacity) node = node.opacity(*opacity);
        return node.frame(lineWidth, std::nullopt).position(W / 2, y);
    };

    std::vector<Node> layers;
    layers.push_back(ZStack(v.photoSlot(composition::colorFromHex(o.backgroundColor), o.paddingTop * s,
                                        o.paddingLeft * s, o.paddingBottom * s, o.paddingRight * s)));
    // A `paddingTop` of 200 puts the label's centre 125 units from the top; below 75 the centre
    // would lie above the area.
    layers.push_back(line(o.topLabel, std::nullopt, 50, 100, 0.3, std::nullopt, (o.paddingTop - 75) * s));
    layers.push_back(line(QStringLiteral("Shot on ") + v.cameraText(), std::nullopt, 80, 500, 0.3, std::nullopt,
                          photoBottom + 100 * s));
    if (config.showsExposure)
        layers.push_back(line(v.exposureText(QStringLiteral("    ")), std::nullopt, 50, 100, 0.3, std::nullopt,
                              photoBottom + 200 * s));
    const QString location = config.showsLocation ? v.locationText() : QString();
    // The lowest line, centred 265 units under the photo, so a smaller `paddingBottom` would put
    // its centre past the bottom edge.
    layers.push_back(line(location, config.captionFont, 36, 400, 0.4, location.isEmpty() ? 0.0 : o.textAlpha,
                          photoBottom + 265 * s));
    return Group(std::move(layers));
}

} // namespace borealith::templates::shoton
