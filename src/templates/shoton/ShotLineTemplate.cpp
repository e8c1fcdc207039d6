/*
 * Lays out the photo above a text bar whose height and caption form depend on isCompactShotLine.
 * Both forms are centred on the middle of the bar. The compact form returns early with its stacked
 * rows; the wide one adds the inline row and then the location as a layer of its own.
 */
#include "templates/shoton/ShotOnTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::shoton {

using namespace view;

bool isCompactShotLine(double scale, double width, double height)
{
    // Dividing by the scale turns points into design units, and the floor of 0.0001 avoids a
    // division by zero. At scale 0.5 a portrait 1399 wide measures 2798 units and is compact,
    // while one 1400 wide measures exactly 2800 and is not.
    return width < height && width / std::max(scale, 0.0001) < 2800;
}

// The photo on the background colour with a text bar along the bottom edge: a stacked caption on
// narrow portraits, one line (camera at the left, exposure at the right, location under the
// exposure) on everything else.
Node shotLineTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const bool compact = isCompactShotLine(s, W, H);
    // With a `paddingBottom` of 60 and a scale of 0.5 the compact bar is (340 + 60) × 0.5 = 200
    // points high, and its centre lies 100 points above the bottom edge.
    const double bar = ((compact ? 340.0 : 200.0) + o.paddingBottom) * s;
    const double yc = H - bar / 2;
    const QString label = o.shotOnLabel.value_or(QString());
    const EdgeInsets sideMargins{0, 70 * s, 0, 70 * s};

    std::vector<Node> layers;
    // The bar's full height serves as the bottom inset, so the photo's slot ends where the bar
    // begins.
    layers.push_back(ZStack(v.photoSlot(composition::colorFromHex(o.backgroundColor), o.paddingTop * s,
                                        o.paddingLeft * s, bar, o.paddingRight * s)));

    if (compact) {
        const QString heading =
            label.isEmpty() ? v.cameraAndLensText() : label + QStringLiteral("  ") + v.cameraAndLensText();
        layers.push_back(VStack(shotLineStackedText(v, o, heading, s))
                             .alignment(HorizontalAlignment::center)
                             .spacing(14 * s)
                             .padding(sideMargins)
                             .frame(W, std::nullopt)
                             .position(W / 2, yc));
        return ZStack(std::move(layers));
    }

    layers.push_back(HStack(shotLineInlineText(v, o, label, s))
                         .alignment(VerticalAlignment::center)
                         .spacing(0)
                         .lineLimit(1)
                         .minimumScaleFactor(0.3)
                         .padding(sideMargins)
                         .position(W / 2, yc));

    const QString location = v.configuration.showsLocation ? v.locationText() : QString();
    // Placed 55 units under the bar's centre, apart from the inline row, so its presence does not
    // shift that row. The width leaves out the same 70 units a side as `sideMargins`, and is at
    // least 1 so that a tiny area cannot make it negative.
    layers.push_back(Text(location)
                         .font(v.templateFont(v.configuration.captionFont, 36, 400, s))
                         .foregroundColor(composition::colorFromHex(o.textColor))
                         .lineLimit(1)
                         .minimumScaleFactor(0.4)
                         .opacity(location.isEmpty() ? 0 : o.textAlpha)
                         .frame(std::max(W - 140 * s, 1.0), std::nullopt, Alignment::trailing)
                         .position(W / 2, yc + 55 * s));
    return ZStack(std::move(layers));
}

} // namespace borealith::templates::shoton
