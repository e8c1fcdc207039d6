/*
 * Lays out, draws and moves a photo inside a slot. photoSlotLayout gives the drawn size and the
 * largest centre offset; body places the photo with them and hands the same offset to the drag
 * handler, so that snappedOffset can turn points back into a normalised position. Gestures change
 * nothing here directly: they go to the shared interaction object, whose guides are read at the
 * next layout. A probe, the slot's own or the one installed on the thread, receives the resulting
 * viewport.
 */
#include "composition/PositionableFrameImage.h"
#include "composition/PhotoSlotInteraction.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

using namespace view;

namespace {
bool positive(double v)
{
    return v > 0;
} // false for not-a-number too
// One pointer per thread, so a probe installed on one thread gets no reports from slots laid out
// on another.
thread_local FramePhotoViewportProbe* installedProbe = nullptr;
} // namespace

ScopedFramePhotoViewportProbe::ScopedFramePhotoViewportProbe(FramePhotoViewportProbe* probe)
    : m_previous(installedProbe)
{
    // The previous probe is put back on destruction, so scopes may nest but must end in the
    // reverse order of their creation.
    installedProbe = probe;
}

ScopedFramePhotoViewportProbe::~ScopedFramePhotoViewportProbe()
{
    installedProbe = m_previous;
}

FramePhotoViewportProbe* ScopedFramePhotoViewportProbe::current()
{
    return installedProbe;
}

PhotoSlotLayout photoSlotLayout(QSizeF imageSize, QSizeF slotSize, bool fitsPhoto, double scale)
{
    const double w = imageSize.width(), h = imageSize.height();
    const double W = slotSize.width(), H = slotSize.height();
    // An empty image or slot gives zero sizes, which also keeps the divisions below away from
    // zero.
    if (!positive(w) || !positive(h) || !positive(W) || !positive(H)) return {QSizeF(0, 0), QSizeF(0, 0)};
    // Not-a-number needs its own test because std::max would return it here. Scales below 1 are
    // raised to 1.
    const double zoom = std::max(std::isnan(scale) ? 1.0 : scale, 1.0);
    const double rx = W / w, ry = H / h;
    // The smaller ratio shows the whole photo, the larger one covers the slot. For 6000 × 4000 in
    // 300 × 300 the ratios are 0.05 and 0.075, so the photo is drawn at 300 × 200 when fitted and
    // at 450 × 300 when filling.
    const double factor = zoom * (fitsPhoto ? std::min(rx, ry) : std::max(rx, ry));
    QSizeF drawn(w * factor, h * factor);
    // A canvas rounded up to whole pixels can leave a fitted photo short of its slot by a fraction
    // of a pixel, which paints as a hairline of the ground along two edges: stretch that side to
    // the slot (by under a pixel) instead.
    if (fitsPhoto) {
        if (const double gap = W - drawn.width(); gap > 0 && gap < 1) drawn.setWidth(W);
        if (const double gap = H - drawn.height(); gap > 0 && gap < 1) drawn.setHeight(H);
    }
    // A fitted photo moves within its empty margin, a filling one within its cropped overhang. In
    // the 300 × 300 example the fitted photo can move 50 vertically, the filling one 75
    // horizontally.
    const double ox = fitsPhoto ? (W - drawn.width()) / 2 : (drawn.width() - W) / 2;
    const double oy = fitsPhoto ? (H - drawn.height()) / 2 : (drawn.height() - H) / 2;
    return {drawn, QSizeF(std::max(0.0, ox), std::max(0.0, oy))};
}

QSizeF FramePhotoViewport::drawnSize(QSizeF imageSize) const
{
    return photoSlotLayout(imageSize, rect.size(), fitsPhoto, zoomScale).drawnSize;
}

SnappedOffset snappedOffset(framemodel::FramePhotoPosition start, QPointF translation, QSizeF maximumOffset,
                            double snapDistance)
{
    const double mx = maximumOffset.width(), my = maximumOffset.height();
    SnappedOffset result;
    // Dividing by the maximum offset makes points into a share of the range: 30 points of 75 move
    // the photo by 0.4. An axis without room gets 0, whatever its start was.
    double nx = positive(mx) ? std::clamp(start.x + translation.x() / mx, -1.0, 1.0) : 0;
    double ny = positive(my) ? std::clamp(start.y + translation.y() / my, -1.0, 1.0) : 0;
    // The distance is compared in points. With a maximum offset of 75 and a snap distance of 12
    // the photo snaps within min(15, 12) = 12 points; with 40 it snaps within 8, so a short range
    // is not swallowed by snapping. An axis without room shows no guide.
    if (positive(mx) && std::fabs(nx * mx) <= std::min(0.2 * mx, snapDistance)) {
        nx = 0;
        result.guides.vertical = true;
    }
    if (positive(my) && std::fabs(ny * my) <= std::min(0.2 * my, snapDistance)) {
        ny = 0;
        result.guides.horizontal = true;
    }
    result.position = {nx, ny};
    return result;
}

Node alignmentGuidesOverlay(FramePhotoAlignmentGuides guides)
{
    if (!guides.vertical && !guides.horizontal) return EmptyNode();
    const QColor accent = QColor::fromRgbF(1.0f, 0.831373f, 0.0f);
    std::vector<Node> marks;
    if (guides.vertical) marks.push_back(Rectangle().fill(accent).frame(1.5, std::nullopt));
    if (guides.horizontal) marks.push_back(Rectangle().fill(accent).frame(std::nullopt, 1.5));
    if (guides.vertical && guides.horizontal) {
        QColor ring = Qt::black;
        ring.setAlphaF(0.55f);
        marks.push_back(ZStack({Circle().fill(accent), Circle().stroke(ring, StrokeStyle{1})}).frame(8, 8));
    }
    QColor shadow = Qt::black;
    shadow.setAlphaF(0.6f);
    // The guides lie above the photo, so they must let the pointer through to the slot that is
    // being dragged.
    return ZStack(std::move(marks)).shadow(shadow, 2).allowsHitTesting(false);
}

Node PositionableFrameImage::body() const
{
    // The reader's callback may run after this object is gone, so it holds a copy instead of
    // `this`.
    const PositionableFrameImage slot = *this;
    return GeometryReader([slot](const GeometryProxy& geometry) {
               const QSizeF size = geometry.size;
               const QSizeF imageSize = slot.image.isNull() ? QSizeF() : QSizeF(slot.image.size());
               const PhotoSlotLayout layout = photoSlotLayout(imageSize, size, slot.fitsPhoto, slot.scale);
               FramePhotoViewportProbe* probe =
                   slot.viewportProbe ? slot.viewportProbe : ScopedFramePhotoViewportProbe::current();
               // A slot without an image reports nothing and leaves the probe's earlier viewport
               // in place.
               if (probe && !slot.image.isNull()) {
                   probe->viewport = FramePhotoViewport{geometry.frame(QStringLiteral("frame-photo-canvas")),
                                                        layout.maximumOffset, slot.fitsPhoto, slot.scale};
               }
               std::vector<Node> layers{Color(Qt::transparent)};
               if (!slot.image.isNull() && !layout.drawnSize.isEmpty()) {
                   // In a slot 300 wide with a maximum offset of 75, position 0.4 puts the centre
                   // at 150 + 30 = 180.
                   const double cx = size.width() / 2 + slot.position.x * layout.maximumOffset.width();
                   const double cy = size.height() / 2 + slot.position.y * layout.maximumOffset.height();
                   layers.push_back(Image(slot.image)
                                        .resizable()
                                        .frame(layout.drawnSize.width(), layout.drawnSize.height())
                                        .position(cx, cy)
                                        .allowsHitTesting(false));
               }
               if (slot.interaction) layers.push_back(alignmentGuidesOverlay(slot.interaction->alignmentGuides()));
               Node content = ZStack(std::move(layers)).frame(size.width(), size.height());
               // Without a position binding no handlers are attached, not even for zooming.
               if (!slot.interaction || !slot.interaction->position) return content;

               // The handlers share ownership of the interaction, so it lives as long as they do.
               // Position, offset and scale are captured as values of this layout.
               const std::shared_ptr<PhotoSlotInteraction> interaction = slot.interaction;
               const framemodel::FramePhotoPosition shown = slot.position;
               const QSizeF maximumOffset = layout.maximumOffset;
               PointerHandlers handlers;
               handlers.onDragChanged = [interaction, shown, maximumOffset](const PointerEvent& event) {
                   interaction->dragChanged(shown, event.translation, maximumOffset);
               };
               handlers.onDragEnded = [interaction](const PointerEvent&) { interaction->dragEnded(); };
               handlers.onDoubleClick = [interaction](const PointerEvent&) { interaction->recentrePhoto(); };
               if (interaction->scale) {
                   const double scale = slot.scale;
                   handlers.onMagnifyChanged = [interaction, scale](const PointerEvent& event) {
                       interaction->pinchChanged(event.magnification, scale);
                   };
                   handlers.onMagnifyEnded = [interaction, scale](const PointerEvent&) {
                       interaction->pinchEnded(scale);
                   };
                   // Control + wheel zooms too, for a mouse without a touch pad.
                   handlers.onWheel = [interaction, scale](const PointerEvent& event) {
                       if (!(event.modifiers & Qt::ControlModifier)) return;
                       // Each wheel event is a complete pinch, begun and ended at once, so the
                       // next starts from the scale then shown. The power makes steps multiply
                       // evenly: a delta of 960 doubles the scale, -960 halves it, and 120 gives
                       // about 1.09.
                       interaction->pinchChanged(std::pow(2.0, event.wheelDelta.y() / 960.0), scale);
                       interaction->pinchEnded(scale);
                   };
               }
               handlers.dragMinimumDistance = 1;
               return content.contentShape()
                   .onPointer(std::move(handlers))
                   .help(interaction->helpText(slot.fitsPhoto))
                   .accessibilityHint(interaction->accessibilityHint(slot.fitsPhoto))
                   .accessibilityAction(interaction->recentreActionName(),
                                        [interaction] { interaction->recentrePhoto(); });
           })
        .clipped(false)
        .contentShape();
}

} // namespace borealith::composition
