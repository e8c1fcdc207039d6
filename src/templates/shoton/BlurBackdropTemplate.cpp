#include "templates/shoton/ShotOnTemplateBuilders.h"

#include "templates/shoton/BlurBackdropCard.h"
#include "templates/shoton/BlurredBackdropLayer.h"
#include "templates/shoton/OverlayCaption.h"

namespace borealith::templates::shoton {

using namespace view;

namespace {

// The photo clipped to a rounded card, over a soft blurred shape that stands in for its shadow
// (a shape, so the shadow does not follow transparent parts of the photo).
Node photoCard(const composition::FrameCompositionView& v, const BlurBackdropCard& geometry)
{
    const double R = geometry.cornerRadius, S = geometry.shadowSize;
    const QRectF& card = geometry.card;
    const Node shadow = RoundedRectangle(R, RoundedCornerStyle::continuous)
                            .fill(QColor::fromRgbF(0, 0, 0, S > 0 ? 0.35f : 0.0f))
                            .blur(S, false)
                            .offset(0, S * 0.25);
    return v.photoSlotImage()
        .frame(card.width(), card.height())
        .clipShape(RoundedRectangle(R, RoundedCornerStyle::continuous), true)
        .background(shadow)
        .position(card.center().x(), card.center().y());
}

} // namespace

// The photo as a rounded card with a drop shadow on the blurred backdrop, and the caption plate
// in the deep band under the card.
Node blurBackdropTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const BlurBackdropCard geometry = blurBackdropCard(o, s, W, H, v.photoAspectRatio());

    std::vector<Node> layers{blurredBackdropLayer(c, W, H), photoCard(v, geometry)};
    const OverlayCaptionContent content = overlayCaptionContent(v, o, QStringLiteral(" "));
    if (!content.isEmpty()) {
        layers.push_back(overlayCaptionRows(v, o, content, OverlayCaptionStyle{0.35, 0.8}, s)
                             .opacity(o.textAlpha)
                             .shadow(QColor::fromRgbF(0, 0, 0, 0.3f), 6 * s, 0, 0)
                             .frame(geometry.plateWidth, std::nullopt)
                             .position(geometry.plateCentre.x(), geometry.plateCentre.y())
                             .allowsHitTesting(false));
    }
    return ZStack(std::move(layers)).frame(W, H);
}

} // namespace borealith::templates::shoton
