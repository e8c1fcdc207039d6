/*
 * Converts the stage's normalised points to rendered pixels for picking text and dragging the
 * photo, and works out the canvas sizes that previews render at. Nothing is kept between calls:
 * the caller hands in the frames, canvas size and photo slot of the last preview, and these must
 * come from one and the same render for a hit to match what is seen.
 */
#include "shell/stage/StageGeometry.h"

#include <algorithm>
#include <cmath>

namespace borealith::shell {

namespace {
constexpr double kTextHitSlop = 6;
constexpr double kMinimumTravel = 0.5;
constexpr double kCentredWithin = 0.0001;
constexpr int kMaximumPreviewLongEdge = 2400;
} // namespace

std::optional<QRectF> normalizedTextLayerRect(framemodel::MagazineTextRole role, const TextLayerFrames& frames,
                                              QSizeF canvas)
{
    const auto found = frames.find(role);
    // A preview without an image leaves a default QSizeF as the canvas, whose width is -1, so this
    // test turns it away before the division; written as a negation, it also turns away NaN.
    if (found == frames.end() || !(canvas.width() > 0)) return std::nullopt;
    const QRectF& frame = found->second;
    return QRectF(frame.x() / canvas.width(), frame.y() / canvas.height(), frame.width() / canvas.width(),
                  frame.height() / canvas.height());
}

std::optional<framemodel::MagazineTextRole> hitTextRole(QPointF point,
                                                        const std::vector<framemodel::MagazineTextLayer>& layers,
                                                        const TextLayerFrames& frames, QSizeF canvas)
{
    if (!(canvas.width() > 0)) return std::nullopt;
    const QPointF pixel(point.x() * canvas.width(), point.y() * canvas.height());
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) { // drawn last, hit first
        if (layer->isHidden) continue;
        const auto frame = frames.find(layer->role);
        if (frame == frames.end()) continue;
        // The frames are in canvas pixels, so the slop is too: a frame from 100 to 200 is hit from
        // 94 to 206, however large the preview is shown.
        if (frame->second.adjusted(-kTextHitSlop, -kTextHitSlop, kTextHitSlop, kTextHitSlop).contains(pixel))
            return layer->role;
    }
    return std::nullopt;
}

bool photoDragStarts(QPointF point, const std::optional<StagePhotoSlot>& slot)
{
    if (!slot) return false;
    const QSizeF travel = slot->viewport.maximumOffset;
    // One movable axis is enough; a photo that fits its slot on both axes has nothing to drag.
    if (!(travel.width() > kMinimumTravel) && !(travel.height() > kMinimumTravel)) return false;
    return slot->viewport.rect.contains(QPointF(point.x() * slot->pixelWidth, point.y() * slot->pixelHeight));
}

framemodel::FramePhotoPosition draggedPhotoPosition(framemodel::FramePhotoPosition start, QPointF translation,
                                                    const StagePhotoSlot& slot)
{
    const auto axis = [](double startValue, double moved, double pixels, double travel) {
        // Dividing by the travel keeps the photo under the pointer: 0.1 of a 1000-pixel preview is
        // 100 pixels, which with a travel of 200 adds 0.5, so 0.7 becomes 1.2 and is clamped to 1.
        // The threshold also keeps a zero travel out of the division.
        const double value = travel > kMinimumTravel ? startValue + moved * pixels / travel : startValue;
        return std::clamp(value, -1.0, 1.0);
    };
    return {axis(start.x, translation.x(), slot.pixelWidth, slot.viewport.maximumOffset.width()),
            axis(start.y, translation.y(), slot.pixelHeight, slot.viewport.maximumOffset.height())};
}

std::optional<framemodel::FramePhotoPosition> storedPhotoPosition(framemodel::FramePhotoPosition position)
{
    // Shares its threshold with isOffCentre, so that a position stored as none is also one for
    // which centring is not offered.
    if (std::abs(position.x) < kCentredWithin && std::abs(position.y) < kCentredWithin) return std::nullopt;
    return position;
}

bool isOffCentre(const std::optional<framemodel::FramePhotoPosition>& position)
{
    return position && (std::abs(position->x) >= kCentredWithin || std::abs(position->y) >= kCentredWithin);
}

int stagePreviewTargetLongEdge(QSizeF fitSize, double scale)
{
    const double pixels = std::max(fitSize.width(), fitSize.height()) * scale;
    // Compared as a double before the cast, so a huge size never reaches int; 1500 by 1000 at
    // scale 2 gives 3000 and is cut to 2400.
    return pixels >= kMaximumPreviewLongEdge ? kMaximumPreviewLongEdge : int(pixels);
}

int fullPreviewLongEdge(int target)
{
    return std::max(target, kQuickPreviewLongEdge);
}

QSize magazineCanvasSize(framemodel::MagazineOutputRatio ratio, int longEdge)
{
    using framemodel::MagazineOutputRatio;
    // Rounded up and at least 1, so the short edge is never empty: 900 at 0.5625 is 506.25 and
    // becomes 507.
    const auto narrow = [longEdge](double factor) { return std::max(int(std::ceil(longEdge * factor)), 1); };
    switch (ratio) {
    case MagazineOutputRatio::portrait45: return {narrow(0.8), longEdge};
    case MagazineOutputRatio::square: return {longEdge, longEdge};
    case MagazineOutputRatio::story916: return {narrow(0.5625), longEdge};
    case MagazineOutputRatio::a4: return {narrow(0.7070707070707071), longEdge};
    }
    return {longEdge, longEdge};
}

QSize sequenceStripCanvasSize(double cardAspect, int cardCount, framemodel::SequenceDirection direction, int longEdge)
{
    // Width over height of the whole strip, which decides the side that gets the long edge: two
    // cards of aspect 1.5 side by side make 3, so 900 gives 900 by 300.
    const double strip =
        direction == framemodel::SequenceDirection::vertical ? cardAspect / cardCount : cardAspect * cardCount;
    if (strip >= 1) return {longEdge, std::max(int(std::ceil(longEdge / strip)), 1)};
    return {std::max(int(std::ceil(longEdge * strip)), 1), longEdge};
}

} // namespace borealith::shell
