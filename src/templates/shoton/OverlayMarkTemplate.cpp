#include "templates/shoton/ShotOnTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "templates/shoton/OverlayCaption.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::shoton {

using namespace view;

namespace {

// The caption's place as a fraction of the height: 0.92 when unset, else limited to 0 … 1.
double overlayPosition(std::optional<double> value)
{
    if (!value) return 0.92;
    if (!(*value > 0)) return 0;
    return std::min(1.0, *value);
}

} // namespace

// The photo filling the whole area and the caption floating over it, centred across, its centre
// at a fraction of the height but kept inside the area by an estimate of its height.
Node overlayMarkTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;

    std::vector<Node> layers{ZStack(v.photoSlot(composition::colorFromHex(o.backgroundColor), 0, 0, 0, 0))};
    const OverlayCaptionContent content = overlayCaptionContent(v, o, QStringLiteral("  "));
    if (!content.isEmpty()) {
        const OverlayCaptionSizes sizes = overlayCaptionSizes(o);
        // Estimated from the font sizes, not measured, so the place does not depend on the text.
        const double h = ((content.hasTopRow() ? sizes.title : 0) + (content.hasBottomRow() ? sizes.detail : 0) +
                          (content.hasTopRow() && content.hasBottomRow() ? sizes.spacing : 0)) *
            s;
        const double y = std::min(std::max(overlayPosition(o.overlayPositionY) * H, h / 2), std::max(h / 2, H - h / 2));
        layers.push_back(overlayCaptionRows(v, o, content, OverlayCaptionStyle{0.4, 0.875}, s)
                             .opacity(o.textAlpha)
                             .shadow(QColor::fromRgbF(0, 0, 0, 0.45f), std::max(o.shadowSize, 0.0) * 0.5 * s, 0, 0)
                             .frame(0.88 * W, std::nullopt)
                             .position(W * 0.5, y));
    }
    return ZStack(std::move(layers)).frame(W, H);
}

} // namespace borealith::templates::shoton
