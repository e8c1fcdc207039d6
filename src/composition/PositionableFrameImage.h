#pragma once

// The photo slot: a rectangle of a frame layout in which the photo is fitted whole or fills the
// rectangle and is cropped, moved by a normalised position (−1 … 1 on each axis, 0 centred; ±1 is
// the largest offset the slot allows).

#include "framemodel/FramePhotoPosition.h"
#include "framemodel/MagazineTypes.h"
#include "view/View.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <map>
#include <memory>
#include <optional>

namespace borealith::composition {

class PhotoSlotInteraction;

// Where a slot sits and how it scales its photo, reported to an optional probe after layout.
struct FramePhotoViewport {
    QRectF rect; // the slot's frame in the "frame-photo-canvas" coordinate space
    QSizeF maximumOffset; // the largest offset of the photo's centre on each axis
    bool fitsPhoto = true;
    double zoomScale = 1; // the slot's scale, unchanged

    // The size at which an image of `imageSize` pixels is drawn in this viewport.
    QSizeF drawnSize(QSizeF imageSize) const;

    friend bool operator==(const FramePhotoViewport&, const FramePhotoViewport&) = default;
};

struct FramePhotoAlignmentGuides {
    bool vertical = false; // snapped to the horizontal centre
    bool horizontal = false; // snapped to the vertical centre
    friend bool operator==(const FramePhotoAlignmentGuides&, const FramePhotoAlignmentGuides&) = default;
};

struct SnappedOffset {
    FramePhotoAlignmentGuides guides;
    framemodel::FramePhotoPosition position;
};

// The drawn size and the largest centre offset of a photo in a slot.
struct PhotoSlotLayout {
    QSizeF drawnSize{0, 0};
    QSizeF maximumOffset{0, 0};
};

PhotoSlotLayout photoSlotLayout(QSizeF imageSize, QSizeF slotSize, bool fitsPhoto, double scale);

// A drag's new position from its start, its translation in points and the slot's maximum offset,
// snapping each axis to the centre within min(0.2 × offset, snapDistance).
SnappedOffset snappedOffset(framemodel::FramePhotoPosition start, QPointF translation, QSizeF maximumOffset,
                            double snapDistance);

// Holds the viewport of the slot that laid out last, and where each text layer of a magazine cover
// was laid out (same space); hosts install one to learn where the photo and the texts are.
struct FramePhotoViewportProbe {
    std::optional<FramePhotoViewport> viewport;
    std::map<framemodel::MagazineTextRole, QRectF> textLayers;
};

// While it lives, every slot laid out on this thread without a probe of its own reports to
// `probe`, however deep a template placed it: the host's way to pass a probe down the tree.
class ScopedFramePhotoViewportProbe {
public:
    explicit ScopedFramePhotoViewportProbe(FramePhotoViewportProbe* probe);
    ~ScopedFramePhotoViewportProbe();
    ScopedFramePhotoViewportProbe(const ScopedFramePhotoViewportProbe&) = delete;
    ScopedFramePhotoViewportProbe& operator=(const ScopedFramePhotoViewportProbe&) = delete;

    static FramePhotoViewportProbe* current();

private:
    FramePhotoViewportProbe* m_previous;
};

struct PositionableFrameImage {
    QImage image;
    bool fitsPhoto = true;
    framemodel::FramePhotoPosition position;
    double scale = 1;
    FramePhotoViewportProbe* viewportProbe = nullptr;
    // The host's gesture state and bindings; none (or one without a position binding): the photo
    // cannot be moved.
    std::shared_ptr<PhotoSlotInteraction> interaction;

    // The slot filling what it is offered: the photo at its drawn size and offset, clipped, the
    // guides above it, and the drag, double click and pinch routed to the interaction.
    view::Node body() const;
};

// The accent-yellow centre lines (and, with both, a small circle) shown while the photo snaps.
view::Node alignmentGuidesOverlay(FramePhotoAlignmentGuides guides);

} // namespace borealith::composition
