#pragma once

// What the photo slot remembers between the events of one gesture: the drag's start, the pinch's
// start, the alignment guides and the feedback counter. The host keeps one per slot across
// re-evaluations of the view tree; the slot writes only through the bindings below.

#include "l10n/AppLanguage.h"
#include "composition/PositionableFrameImage.h"
#include "platform/tasks/Clock.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::composition {

struct PhotoPositionBinding {
    std::function<std::optional<framemodel::FramePhotoPosition>()> get;
    std::function<void(std::optional<framemodel::FramePhotoPosition>)> set;
    // After a drag or recentre that changed the position, with before and after.
    std::function<void(std::optional<framemodel::FramePhotoPosition>, std::optional<framemodel::FramePhotoPosition>)>
        onEditingEnded;
};

struct PhotoScaleBinding {
    std::function<double()> get;
    std::function<void(double)> set;
    std::function<void(double before, double after)> onScaleEditingEnded;
};

class PhotoSlotInteraction {
public:
    static constexpr double kSnapDistance = 12;
    static constexpr double kRecentreGuideSeconds = 0.28;

    explicit PhotoSlotInteraction(platform::Clock& clock = platform::Clock::system()) : clock_(clock) {}

    std::optional<PhotoPositionBinding> position; // absent: the photo cannot be moved
    std::optional<PhotoScaleBinding> scale; // absent: the photo cannot be zoomed
    // The platform's alignment feedback; a no-op here, counted by `alignmentFeedbackTrigger`.
    std::function<void()> alignmentFeedback;
    // Called when the guides change, so the host can redraw the slot.
    std::function<void()> onChange;

    // A drag's change: `shown` is the position the slot drew at the press, `translation` in points.
    void dragChanged(framemodel::FramePhotoPosition shown, QPointF translation, QSizeF maximumOffset);
    void dragEnded();
    // Double click and the accessibility action: back to the centre.
    void recentrePhoto();
    void pinchChanged(double magnification, double shownScale);
    void pinchEnded(double shownScale);

    FramePhotoAlignmentGuides alignmentGuides() const { return guides_; }
    int alignmentFeedbackTrigger() const { return feedbackTrigger_; }
    bool isDragging() const { return dragStartPosition_.has_value(); }

    // The language of the texts below: the composition's owner's.
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
    // The help text, accessibility hint and action name for the bindings present, in `language`;
    // empty without a position binding.
    QString helpText(bool fitsPhoto) const;
    QString accessibilityHint(bool fitsPhoto) const;
    QString recentreActionName() const;

private:
    QString localized(const char* key) const;
    void setGuides(FramePhotoAlignmentGuides guides);
    void playFeedback();

    platform::Clock& clock_;
    FramePhotoAlignmentGuides guides_;
    int feedbackTrigger_ = 0;
    std::optional<framemodel::FramePhotoPosition> dragStartPosition_;
    std::optional<std::optional<framemodel::FramePhotoPosition>> dragOriginalStoredPosition_;
    std::optional<double> magnificationStartScale_;
    std::optional<double> magnificationOriginalScale_;
    platform::ScheduledCall guideReset_;
};

} // namespace borealith::composition
