/*
 * Turns drag, double click and pinch events into writes through the position and scale bindings.
 * The first change event of a gesture captures its starting value, later ones are worked out from
 * that start, and the end event clears it and reports before and after if the stored value
 * differs. Drags and recentring share the alignment guides, so a drag has to cancel the timed
 * reset that a recentre leaves pending.
 */
#include "composition/PhotoSlotInteraction.h"

#include "l10n/AppL10n.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

namespace {
bool samePosition(const std::optional<framemodel::FramePhotoPosition>& a,
                  const std::optional<framemodel::FramePhotoPosition>& b)
{
    // An absent position equals only another absent one, so it differs from a stored (0, 0).
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y;
}
} // namespace

void PhotoSlotInteraction::setGuides(FramePhotoAlignmentGuides guides)
{
    // Leaving early on equal guides spares the host a redraw for each event of a drag.
    if (guides == guides_) return;
    guides_ = guides;
    if (onChange) onChange();
}

void PhotoSlotInteraction::playFeedback()
{
    ++feedbackTrigger_;
    if (alignmentFeedback) alignmentFeedback();
}

void PhotoSlotInteraction::dragChanged(framemodel::FramePhotoPosition shown, QPointF translation, QSizeF maximumOffset)
{
    if (!position) return;
    // The slot redraws during the drag, so `shown` moves too. Keeping the first one stops the
    // running translation being added twice: from 0.2 with a maximum offset of 100, translations
    // of 10 and then 20 give 0.3 and 0.4.
    if (!dragStartPosition_) {
        dragStartPosition_ = shown;
        dragOriginalStoredPosition_ = position->get ? position->get() : std::nullopt;
    }
    const SnappedOffset snapped = snappedOffset(*dragStartPosition_, translation, maximumOffset, kSnapDistance);
    // Feedback plays when a guide appears, not while it stays. The test needs the old guides, so
    // it comes before setGuides.
    if ((snapped.guides.vertical && !guides_.vertical) || (snapped.guides.horizontal && !guides_.horizontal))
        playFeedback();
    guideReset_.cancel();
    setGuides(snapped.guides);
    const auto [nx, ny] = snapped.position;
    if (position->set) {
        // The centre is stored as no position at all, the same value that recentrePhoto writes.
        if (std::fabs(nx) < 0.0001 && std::fabs(ny) < 0.0001)
            position->set(std::nullopt);
        else
            position->set(framemodel::FramePhotoPosition{nx, ny});
    }
}

void PhotoSlotInteraction::dragEnded()
{
    if (!dragStartPosition_) return;
    // The outer optional tells whether a drag was captured, the inner one whether a position was
    // stored when it began.
    const auto before = dragOriginalStoredPosition_.value_or(std::nullopt);
    const auto after = position && position->get ? position->get() : std::nullopt;
    dragStartPosition_.reset();
    dragOriginalStoredPosition_.reset();
    setGuides({});
    if (samePosition(before, after)) return;
    if (position && position->onEditingEnded) position->onEditingEnded(before, after);
}

void PhotoSlotInteraction::recentrePhoto()
{
    if (!position || !position->get) return;
    const auto before = position->get();
    if (!before) return;
    if (position->set) position->set(std::nullopt);
    setGuides({true, true});
    playFeedback();
    if (position->onEditingEnded) position->onEditingEnded(before, std::nullopt);
    // Cancelling the reset (a new drag, or this object going away) leaves the guides to whoever
    // cancelled it; a drag sets its own.
    guideReset_ = clock_.schedule(platform::seconds(kRecentreGuideSeconds), [this] { setGuides({}); });
}

void PhotoSlotInteraction::pinchChanged(double magnification, double shownScale)
{
    if (!scale || !std::isfinite(magnification)) return;
    if (!magnificationStartScale_) {
        magnificationStartScale_ = shownScale;
        magnificationOriginalScale_ = scale->get ? scale->get() : shownScale;
    }
    // The factor applies to the scale at the pinch's start, not to the last one written: from 2, a
    // magnification of 1.5 gives 3, and 2.5 gives 5, held to 4.
    const double next = std::clamp(magnification * *magnificationStartScale_, 1.0, 4.0);
    if (scale->set && std::isfinite(next)) scale->set(next);
}

void PhotoSlotInteraction::pinchEnded(double shownScale)
{
    if (!scale || !magnificationStartScale_) return;
    const double before = magnificationOriginalScale_.value_or(shownScale);
    const double after = scale->get ? scale->get() : before;
    magnificationStartScale_.reset();
    magnificationOriginalScale_.reset();
    if (std::fabs(before - after) > 0.0001 && scale->onScaleEditingEnded) scale->onScaleEditingEnded(before, after);
}

QString PhotoSlotInteraction::localized(const char* key) const
{
    return l10n::AppL10n::string(QString::fromUtf8(key), language);
}

QString PhotoSlotInteraction::helpText(bool fitsPhoto) const
{
    if (!position) return {};
    if (scale) return localized("拖动调整照片位置；双指或触控板捏合缩放；双击居中");
    return localized(fitsPhoto ? "拖动调整照片位置；双击居中" : "拖动调整裁切位置；双击居中");
}

QString PhotoSlotInteraction::accessibilityHint(bool fitsPhoto) const
{
    if (!position) return {};
    if (scale) return localized("拖动调整位置，捏合缩放，双击恢复居中");
    return localized(fitsPhoto ? "拖动调整位置，双击恢复居中" : "拖动调整裁切位置，双击恢复居中");
}

QString PhotoSlotInteraction::recentreActionName() const
{
    return localized("照片居中");
}

} // namespace borealith::composition
