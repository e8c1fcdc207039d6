#include "templates/darkroom/DarkroomTemplateBuilders.h"

#include "composition/PhotoSlotInteraction.h"
#include "composition/PositionableFrameImage.h"
#include "templates/darkroom/SlideMountGeometry.h"
#include "templates/darkroom/SlideMountMarkings.h"
#include "templates/shoton/BlurredBackdropLayer.h"

#include <algorithm>

namespace borealith::templates::darkroom {

using namespace view;

namespace {

// The mount's own near-black, whatever the options say.
const QColor kCardColour = QColor::fromRgbF(0.03f, 0.03f, 0.03f);

// Width over height of the decoded photo, else of its recorded pixel size, else 3:2.
double photoRatio(const composition::FrameCompositionView& view)
{
    if (!view.image.isNull()) return double(view.image.width()) / std::max(view.image.height(), 1);
    const auto& metadata = view.photo.metadata;
    if (metadata.pixelHeight > 0) return double(metadata.pixelWidth) / double(metadata.pixelHeight);
    return 1.5;
}

// The photo filling the window, movable but never fitted, whatever the configuration says.
Node windowPhoto(const composition::FrameCompositionView& view)
{
    composition::PositionableFrameImage slot;
    slot.image = view.image;
    slot.fitsPhoto = false;
    slot.position = view.configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    slot.scale = 1;
    if (view.editablePhotoPosition) {
        slot.interaction =
            view.photoInteraction ? view.photoInteraction : std::make_shared<composition::PhotoSlotInteraction>();
        slot.interaction->position = composition::PhotoPositionBinding{view.editablePhotoPosition->get,
                                                                       view.editablePhotoPosition->set,
                                                                       view.editablePhotoPosition->onEditingEnded};
    }
    return slot.body();
}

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
    const SlideMountGeometry g = SlideMountGeometry::make(o, ctx.W, ctx.H, photoRatio(view));

    std::vector<Node> layers;
    layers.push_back(shoton::blurredBackdropLayer(ctx, ctx.W, ctx.H));
    layers.push_back(placed(Rectangle().fill(kCardColour), g.card, QStringLiteral("slide-mount-card")));
    layers.push_back(placed(windowPhoto(view).frame(g.window.width(), g.window.height()).clipped(false), g.window,
                            QStringLiteral("slide-mount-window")));
    if (o.slideShowsMarkings.value_or(true))
        layers.push_back(placed(slideMountMarkings(view, o, g, ctx.s), g.card, QStringLiteral("slide-mount-markings")));
    return ZStack(std::move(layers)).alignment(Alignment::topLeading).frame(ctx.W, ctx.H, Alignment::topLeading);
}

} // namespace borealith::templates::darkroom
