/*
 * Follows a photo being dragged, zoomed and recentred in its slot, from the plain layout and
 * snapping arithmetic up to gestures sent through a real view host. The interaction reads and
 * writes position and scale through bindings given by its owner. During a gesture it writes each
 * new value at once, and when the gesture ends it reports a single pair of before and after, or
 * nothing if the value is unchanged. Tests therefore call the changed method first and the ended
 * method last.
 */
#include "composition/PhotoSlotInteraction.h"

#include "composition/FrameCompositionView.h"
#include "support/TestClock.h"
#include "composition/PositionableFrameImage.h"
#include "view/AccessibleElements.h"
#include "view/HitTest.h"
#include "view/View.h"
#include "view/host/ViewHost.h"

#include <QApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>

#include <gtest/gtest.h>

#include <vector>

using namespace borealith;
using composition::PhotoSlotInteraction;
using framemodel::FramePhotoPosition;
using Position = std::optional<FramePhotoPosition>;

namespace {

// Plays the owner of the slot: it stores the values and records the reported edits. The clock must
// be declared before the slot, whose initialiser uses it.
struct Host {
    borealith::testing::TestClock clock;
    PhotoSlotInteraction slot{clock};
    Position stored;
    double storedScale = 1;
    std::vector<std::pair<Position, Position>> edits;
    std::vector<std::pair<double, double>> scaleEdits;

    Host()
    {
        // Each binding has a reader, a writer for live changes and a report for finished edits.
        // The lambdas capture this, so a Host must not be copied or moved, or they would go on
        // using the old object.
        slot.position = composition::PhotoPositionBinding{
            [this] { return stored; }, [this](Position p) { stored = p; },
            [this](Position before, Position after) { edits.emplace_back(before, after); }};
        slot.scale = composition::PhotoScaleBinding{
            [this] { return storedScale; }, [this](double s) { storedScale = s; },
            [this](double before, double after) { scaleEdits.emplace_back(before, after); }};
    }
};

TEST(PhotoSlotLayoutTest, FitFillAndOffsets)
{
    struct Case {
        QSizeF image, slot;
        bool fits;
        double scale;
        QSizeF drawn, offset;
    };
    // The maximum offset is half the difference between photo and slot on each axis. Fitting 4000
    // × 2000 into 300 × 300 draws 300 × 150 and leaves (300 - 150) / 2 = 75 vertically; filling at
    // scale 2 draws 400 × 400 in 200 × 200 and leaves 100 both ways. For the rounding rule, 1920 ×
    // 1280 at width 2048 is 1365.33 high: 0.67 short of 1366, so it is stretched, but 1.67 short
    // of 1367, so the gap stays. Empty or NaN sizes give zeros.
    const Case cases[] = {
        {{3000, 2000}, {300, 200}, false, 1, {300, 200}, {0, 0}},
        {{4000, 2000}, {300, 300}, true, 1, {300, 150}, {0, 75}},
        {{1000, 1000}, {200, 200}, false, 2, {400, 400}, {100, 100}},
        {{1000, 1000}, {200, 200}, false, 0.5, {200, 200}, {0, 0}}, // below 1 drawn as 1
        {{0, 0}, {200, 200}, true, 1, {0, 0}, {0, 0}},
        {{100, 100}, {qQNaN(), 200}, true, 1, {0, 0}, {0, 0}},
        // A fit that falls short of the slot by under a pixel (a canvas rounded up) fills it.
        {{1920, 1280}, {2048, 1366}, true, 1, {2048, 1366}, {0, 0}},
        {{1280, 1920}, {1366, 2048}, true, 1, {1366, 2048}, {0, 0}},
        {{1920, 1280}, {2048, 1367}, true, 1, {2048, 2048.0 / 1.5}, {0, (1367 - 2048.0 / 1.5) / 2}},
    };
    for (const Case& c : cases) {
        const auto layout = composition::photoSlotLayout(c.image, c.slot, c.fits, c.scale);
        EXPECT_EQ(layout.drawnSize, c.drawn) << c.image.width() << " in " << c.slot.width();
        EXPECT_EQ(layout.maximumOffset, c.offset) << c.image.width() << " in " << c.slot.width();
    }
}

TEST(PhotoSlotSnappingTest, ThresholdIsTheSmallerOfAFifthAndTwelvePoints)
{
    struct Case {
        QPointF translation;
        QSizeF maximumOffset;
        FramePhotoPosition position;
        bool vertical, horizontal;
    };
    // With 100 of room a fifth would be 20, so the limit of 12 applies: 12 snaps, while 13 stays
    // at 13 / 100 = 0.13. A move of 110 is clamped to position 1. The vertical guide stands for a
    // centred x and the horizontal one for a centred y.
    const Case cases[] = {
        {{110, 0}, {100, 100}, {1, 0}, false, true},
        {{12, 13}, {100, 100}, {0, 0.13}, true, false},
        {{6, 7}, {30, 30}, {0, 7.0 / 30}, true, false}, // 0.2 × 30 = 6
        {{40, 40}, {0, 75}, {0, 40.0 / 75}, false, false}, // an axis without room never snaps
    };
    for (const Case& c : cases) {
        const auto snapped = composition::snappedOffset({}, c.translation, c.maximumOffset, 12);
        EXPECT_DOUBLE_EQ(snapped.position.x, c.position.x);
        EXPECT_DOUBLE_EQ(snapped.position.y, c.position.y);
        EXPECT_EQ(snapped.guides.vertical, c.vertical);
        EXPECT_EQ(snapped.guides.horizontal, c.horizontal);
    }
}

TEST(PhotoSlotInteractionTest, DragWritesSnapsAndReportsOnce)
{
    Host host;
    host.slot.dragChanged({}, {50, 50}, {100, 100});
    EXPECT_EQ(host.stored, (FramePhotoPosition{0.5, 0.5}));
    EXPECT_EQ(host.slot.alignmentFeedbackTrigger(), 0);
    // Translations count from the start of the drag, not from the last call: y stays at 50 / 100 =
    // 0.5 and does not grow to 1.
    host.slot.dragChanged({}, {5, 50}, {100, 100}); // x snaps: one feedback
    EXPECT_TRUE(host.slot.alignmentGuides().vertical);
    EXPECT_EQ(host.slot.alignmentFeedbackTrigger(), 1);
    host.slot.dragChanged({}, {3, 50}, {100, 100}); // still snapped: no new feedback
    EXPECT_EQ(host.slot.alignmentFeedbackTrigger(), 1);
    host.slot.dragEnded();
    EXPECT_EQ(host.slot.alignmentGuides(), composition::FramePhotoAlignmentGuides{});
    // Three live writes make one edit, and its first value is the empty position from before the
    // drag.
    ASSERT_EQ(host.edits.size(), 1u);
    EXPECT_EQ(host.edits[0].first, std::nullopt);
    EXPECT_EQ(host.edits[0].second, (FramePhotoPosition{0, 0.5}));
}

TEST(PhotoSlotInteractionTest, DragThatEndsWhereItStartedReportsNothing)
{
    Host host;
    host.slot.dragChanged({}, {0, 0}, {0, 0}); // no room: both axes stay 0, none is written
    EXPECT_EQ(host.stored, std::nullopt);
    host.slot.dragEnded();
    EXPECT_TRUE(host.edits.empty());
}

TEST(PhotoSlotInteractionTest, RecentreShowsGuidesForAMoment)
{
    Host host;
    host.slot.recentrePhoto(); // nothing stored: nothing happens
    EXPECT_EQ(host.slot.alignmentFeedbackTrigger(), 0);
    EXPECT_TRUE(host.edits.empty());

    host.stored = FramePhotoPosition{0.3, -0.2};
    host.slot.recentrePhoto();
    EXPECT_EQ(host.stored, std::nullopt);
    EXPECT_EQ(host.slot.alignmentGuides(), (composition::FramePhotoAlignmentGuides{true, true}));
    // Both guides appear together, yet recentring counts as one feedback.
    EXPECT_EQ(host.slot.alignmentFeedbackTrigger(), 1);
    ASSERT_EQ(host.edits.size(), 1u);
    EXPECT_EQ(host.edits[0].second, std::nullopt);
    // The guides stay after the call and are cleared as the clock moves on, at some point between
    // 0.27 and 0.29 seconds.
    host.clock.advance(platform::seconds(0.27));
    EXPECT_TRUE(host.slot.alignmentGuides().vertical);
    host.clock.advance(platform::seconds(0.02));
    EXPECT_EQ(host.slot.alignmentGuides(), composition::FramePhotoAlignmentGuides{});
}

TEST(PhotoSlotInteractionTest, PinchClampsAndReportsChanges)
{
    struct Case {
        double magnification, expected;
        bool reported;
    };
    // The scale is kept between 1 and 4. Pinching to 0.5 is clamped back to 1, which equals the
    // stored scale, so nothing is reported; 5 becomes 4 and is. A NaN magnification leaves the
    // scale alone.
    for (const Case& c : {Case{0.5, 1, false}, Case{5, 4, true}, Case{1.5, 1.5, true}, Case{qQNaN(), 1, false}}) {
        Host host;
        host.slot.pinchChanged(c.magnification, 1);
        host.slot.pinchEnded(1);
        EXPECT_DOUBLE_EQ(host.storedScale, c.expected) << c.magnification;
        EXPECT_EQ(host.scaleEdits.size(), c.reported ? 1u : 0u) << c.magnification;
    }
}

TEST(PhotoSlotInteractionTest, HelpTextsFollowTheBindings)
{
    Host host;
    EXPECT_FALSE(host.slot.helpText(true).isEmpty());
    EXPECT_FALSE(host.slot.recentreActionName().isEmpty());
    // In the language its owner gives, never the process's own.
    host.slot.language = borealith::l10n::AppLanguage::english;
    EXPECT_EQ(host.slot.helpText(true), "Drag to move the photo; pinch to zoom; double-click to centre");
    host.slot.language = borealith::l10n::AppLanguage::simplifiedChinese;
    EXPECT_EQ(host.slot.helpText(true), "拖动调整照片位置；双指或触控板捏合缩放；双击居中");
    const QString zoomable = host.slot.helpText(true);
    // Without the scale binding the help text changes but is still there, because the photo can
    // still be moved.
    host.slot.scale.reset();
    EXPECT_NE(host.slot.helpText(true), zoomable);
    EXPECT_NE(host.slot.helpText(true), host.slot.helpText(false));
    EXPECT_NE(host.slot.accessibilityHint(true), host.slot.accessibilityHint(false));
    // Now neither binding is left, so there is nothing to explain and both texts are empty.
    host.slot.position.reset();
    EXPECT_TRUE(host.slot.helpText(true).isEmpty());
    EXPECT_TRUE(host.slot.accessibilityHint(false).isEmpty());
}

} // namespace

namespace {

// The host finds the slot's handlers under the pointer and feeds them the drag.
TEST(PhotoSlotInteractionTest, CompositionRoutesDragAndDoubleClickToTheSlot)
{
    Position stored;
    std::vector<std::pair<Position, Position>> edits;
    composition::FrameCompositionView view;
    view.image = QImage(1000, 1000, QImage::Format_RGB32);
    view.image.fill(Qt::gray);
    view.configuration.preset = framemodel::FramePreset::original;
    view.configuration.fitsPhoto = false;
    view.editablePhotoPosition =
        composition::PhotoPositionEditing{[&] { return stored; }, [&](Position p) { stored = p; },
                                          [&](Position before, Position after) { edits.emplace_back(before, after); }};
    view.photoInteraction = std::make_shared<PhotoSlotInteraction>();

    const auto layout = view::layout(view.body(), {400, 200}); // fill: maximum offset 0 × 100
    // The predicate picks the handlers that accept a drag, so other handlers under the same point
    // are passed over.
    const auto hit =
        view::hitTest(layout, {200, 100}, [](const view::PointerHandlers& h) { return bool(h.onDragChanged); });
    ASSERT_TRUE(hit);
    view::PointerEvent event;
    event.translation = {30, 50};
    hit->handlers.onDragChanged(event);
    hit->handlers.onDragEnded(event);
    // The square photo fills 400 × 200 as 400 × 400, so there is no room sideways and the 30 is
    // lost, while 50 / 100 gives 0.5.
    EXPECT_EQ(stored, (FramePhotoPosition{0, 0.5}));
    ASSERT_EQ(edits.size(), 1u);

    hit->handlers.onDoubleClick(event);
    EXPECT_EQ(stored, std::nullopt);
    // This one feedback comes from the double click. The drag gave none, as x has no room to snap
    // and y was well past the threshold.
    EXPECT_EQ(view.photoInteraction->alignmentFeedbackTrigger(), 1);
}

// In a real host the slot takes the touch pad pinch, offers its help text, its hint and the
// recentring action to assistive technologies.
TEST(PhotoSlotInteractionTest, HostRoutesPinchHelpAndRecentreActionToTheSlot)
{
    Host host;
    // Recentring does nothing when no position is stored, so the action at the end needs this
    // value to clear.
    host.stored = FramePhotoPosition{0.5, 0};
    // The slot is a member of the local host, so the shared pointer gets a deleter that does
    // nothing and must not outlive the host.
    const auto interaction = std::shared_ptr<PhotoSlotInteraction>(&host.slot, [](PhotoSlotInteraction*) {});
    composition::PositionableFrameImage slot;
    slot.image = QImage(400, 200, QImage::Format_RGB32);
    slot.image.fill(Qt::gray);
    slot.fitsPhoto = false;
    slot.interaction = interaction;

    view::ViewHost view;
    view.resize(200, 200);
    view.setRoot(slot.body());
    view.show();
    const QPointF centre(100, 100);
    // A zoom event carries an increment, not a factor: 1.0 turns scale 1 into 1 × (1 + 1) = 2. The
    // end event is needed too, since the edit is reported only when the pinch ends.
    for (auto [type, value] : {std::pair{Qt::BeginNativeGesture, 0.0}, std::pair{Qt::ZoomNativeGesture, 1.0},
                               std::pair{Qt::EndNativeGesture, 0.0}}) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, centre, centre,
                                  view.mapToGlobal(centre), value, QPointF());
        QApplication::sendEvent(&view, &event);
    }
    EXPECT_DOUBLE_EQ(host.storedScale, 2);
    ASSERT_EQ(host.scaleEdits.size(), 1u);
    EXPECT_EQ(host.scaleEdits[0], (std::pair{1.0, 2.0}));

    const auto elements = view::accessibleElements(view.currentLayout());
    ASSERT_EQ(elements.size(), 1u);
    // The argument false goes with fitsPhoto, which is false on this slot; the other value gives a
    // different text.
    EXPECT_EQ(elements[0].help, host.slot.helpText(false));
    EXPECT_EQ(elements[0].hint, host.slot.accessibilityHint(false));
    ASSERT_EQ(elements[0].actions.size(), 1u);
    EXPECT_EQ(elements[0].actions[0].name, host.slot.recentreActionName());
    // Performing the action takes the same path as a double click and removes the stored position
    // instead of writing a zero one.
    elements[0].actions[0].perform();
    EXPECT_EQ(host.stored, std::nullopt);
}

} // namespace
