#include "templates/darkroom/DarkroomTemplateBuilders.h"

#include "templates/darkroom/SlideMountGeometry.h"
#include "templates/darkroom/SlideMountMarkings.h"
#include "templates/shoton/BlurredBackdropLayer.h"

#include <algorithm>

namespace borealith::templates::darkroom {

using namespace view;

namespace {

// The mount's own near-black, whatever the options say.
const QColor kCardColour = QColor::fromRgbF(0.03f, 0.03f, 0.03f);

// `node` framed to `rect` and placed on it, named for layout probes.
Node placed(const Node& node, const QRectF& rect, const QString& identifier)
{
    return node.frame(rect.width(), rect.height())
        .accessibilityIdentifier(identifier)
        .position(rect.center().x(), rect.center().y());
}

} // namespace

// Backdrop, card, the photo in its window and the markings, stacked on W × H.
Node slideMountTemplate(const composition::TemplateContext& ctx)
{
    const composition::FrameCompositionView& view = ctx.view;
    const framemodel::FrameTemplateOptions& o = ctx.options;
    const SlideMountGeometry g = SlideMountGeometry::make(o, ctx.W, ctx.H, view.photoAspectRatio());

    std::vector<Node> layers;
    layers.push_back(shoton::blurredBackdropLayer(ctx, ctx.W, ctx.H));
    layers.push_back(placed(Rectangle().fill(kCardColour), g.card, QStringLiteral("slide-mount-card")));
    layers.push_back(placed(view.photoSlotImage(false).frame(g.window.width(), g.window.height()).clipped(false),
                            g.window, QStringLiteral("slide-mount-window")));
    if (o.slideShowsMarkings.value_or(true))
        layers.push_back(placed(slideMountMarkings(view, o, g, ctx.s), g.card, QStringLiteral("slide-mount-markings")));
    return ZStack(std::move(layers)).alignment(Alignment::topLeading).frame(ctx.W, ctx.H, Alignment::topLeading);
}

} // namespace borealith::templates::darkroom
