/*
 * Builds the photo layer that a layout places in its frame. The image, the fit choice and the
 * stored position go into a PositionableFrameImage, and an editable position also brings a gesture
 * object, which must have its language and bindings before the node is built. The photo's
 * proportions come from the image, then from its metadata, then from a fixed fallback.
 */
#include "composition/FrameCompositionView.h"
#include "composition/PhotoSlotInteraction.h"
#include "composition/PositionableFrameImage.h"

namespace borealith::composition {

using namespace view;

Node FrameCompositionView::photoSlotImage(std::optional<bool> fitsPhoto) const
{
    PositionableFrameImage slot;
    slot.image = image;
    slot.fitsPhoto = fitsPhoto.value_or(configuration.fitsPhoto);
    slot.position = configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    slot.scale = 1;
    if (editablePhotoPosition) {
        // The fallback object is new on each call, so gesture state outlasts a rebuild only when
        // photoInteraction is supplied.
        slot.interaction = photoInteraction ? photoInteraction : std::make_shared<PhotoSlotInteraction>();
        slot.interaction->language = language;
        slot.interaction->position = PhotoPositionBinding{editablePhotoPosition->get, editablePhotoPosition->set,
                                                          editablePhotoPosition->onEditingEnded};
    }
    return slot.body();
}

double FrameCompositionView::photoAspectRatio() const
{
    // The image wins over the metadata; 6000 × 4000 gives 1.5.
    if (!image.isNull()) return double(image.width()) / std::max(image.height(), 1);
    // A stored size missing either side says nothing about the proportions.
    if (photo.metadata.pixelWidth > 0 && photo.metadata.pixelHeight > 0)
        return double(photo.metadata.pixelWidth) / double(photo.metadata.pixelHeight);
    return 1.5;
}

std::vector<Node> FrameCompositionView::photoSlot(const QColor& background, double top, double leading, double bottom,
                                                  double trailing) const
{
    return {Color(background), photoSlotImage().padding(EdgeInsets{top, leading, bottom, trailing})};
}

} // namespace borealith::composition
