// The canvas and the endless wall used with the keyboard alone: an arrow goes to the next photo
// in its direction, the camera follows the current photo into view, Space and Return act on it,
// its focus ring shows while the keyboard is in use, and a reader hears the current tile take the
// focus.

#include "browser/spatial/SpatialViewFixture.h"

#include <QAccessible>
#include <QApplication>

#include <cmath>

namespace borealith::browser {
namespace {

// Sends key events to the view itself and identifies the current photo by its id, so the tests
// depend on what the view reports and not on its inner state.
class SpatialKeyboardTest : public SpatialBrowserViewTest {
protected:
    // The window has to be active first, because a widget in an inactive window does not report
    // focus. A failed assertion leaves only this helper, and the test calling it goes on.
    void focus()
    {
        QApplication::setActiveWindow(view.get());
        view->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(view->hasFocus());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), key, modifiers);
    }
    // Gives nullopt when no photo is current, which is why the tests assert a value before they
    // dereference it.
    std::optional<int> currentIndex() const
    {
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (view->currentPhoto() == photos[i].id) return int(i);
        return std::nullopt;
    }
    // Relies on the placements standing in the order of photos. The index must be below their
    // number, as it is not checked here.
    QRectF planeFrame(int index) const { return view->canvasPlacements()[std::size_t(index)].frame; }
};

// The canvas's photos without stored places stand in a block, row by row: the arrows walk it.
TEST_F(SpatialKeyboardTest, OnTheCanvasArrowsGoToTheNextPhotoInTheirDirection)
{
    show(30);
    focus();
    // Photo 7 has a neighbour on all four sides of the block, so no arrow runs into an edge.
    view->setCurrentPhoto(photos[7].id);
    const QRectF from = planeFrame(7);
    struct Case {
        Qt::Key key;
        std::function<bool(const QRectF&)> lies;
    };
    // The new frame must lie wholly past the old one and share its row or column exactly; a
    // diagonal neighbour would fail the second condition.
    const Case cases[] = {
        {Qt::Key_Right, [&](const QRectF& to) { return to.left() >= from.right() && to.top() == from.top(); }},
        {Qt::Key_Left, [&](const QRectF& to) { return to.right() <= from.left() && to.top() == from.top(); }},
        {Qt::Key_Down, [&](const QRectF& to) { return to.top() >= from.bottom() && to.left() == from.left(); }},
        {Qt::Key_Up, [&](const QRectF& to) { return to.bottom() <= from.top() && to.left() == from.left(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each arrow starts from photo 7 again, or the cases would depend on where the one before
        // had landed.
        view->setCurrentPhoto(photos[7].id);
        press(c.key);
        ASSERT_TRUE(currentIndex());
        EXPECT_NE(*currentIndex(), 7);
        EXPECT_TRUE(c.lies(planeFrame(*currentIndex())));
    }
    press(Qt::Key_Home);
    EXPECT_EQ(currentIndex(), 0);
    press(Qt::Key_End);
    EXPECT_EQ(currentIndex(), 29);
    EXPECT_TRUE(QRectF(view->rect()).contains(view->planeRectToView(planeFrame(29)))) << "the camera followed";
}

TEST_F(SpatialKeyboardTest, SpaceReturnAndTheFirstKeyActAsOnTheGrid)
{
    show(12);
    focus();
    press(Qt::Key_Right);
    ASSERT_TRUE(currentIndex()) << "the first key lands on a photo in view";
    const int first = *currentIndex();
    // Moving to a photo does not act on it; the calls come from Space and Return.
    EXPECT_TRUE(log.calls.empty());
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[0], std::pair(QString("begin"), photos[std::size_t(first)].id));
    EXPECT_EQ(log.calls[1], std::pair(QString("open"), photos[std::size_t(first)].id));
    // The same key now toggles the photo: outside a selection Space was logged as "begin", during
    // one it is "toggle".
    log.selecting = true;
    press(Qt::Key_Space);
    EXPECT_EQ(log.calls.back(), std::pair(QString("toggle"), photos[std::size_t(first)].id));
    EXPECT_EQ(log.current.front(), photos[std::size_t(first)].id);
}

TEST_F(SpatialKeyboardTest, OnTheWallTheKeysWalkItsCellsAndTheFocusGoesWithThem)
{
    show(5, SpatialBrowserMode::infinity);
    focus();
    press(Qt::Key_Right);
    ASSERT_TRUE(view->currentFrame());
    // The wall is followed by its current frame, since planeFrame() looks up the canvas's
    // placements.
    const QRectF start = *view->currentFrame();
    for (int i = 0; i < 12; ++i) press(Qt::Key_Down);
    ASSERT_TRUE(view->currentFrame());
    const QRectF reached = *view->currentFrame();
    EXPECT_GT(reached.top(), start.bottom()) << "the wall goes on below";
    EXPECT_TRUE(QRectF(view->rect()).contains(view->planeRectToView(reached))) << "the camera followed";

    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(view.get());
    QAccessibleInterface* tile = surface->focusChild();
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->state().focused);
    // The accessible rectangle is in whole screen pixels, while planeRectToView() gives fractional
    // view coordinates. So the sizes alone are compared, after rounding.
    EXPECT_EQ(QRectF(tile->rect()).size(), view->planeRectToView(reached).size().toSize());
    EXPECT_TRUE(view->showsKeyboardFocus());
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(view->showsKeyboardFocus()) << "a click hides the keyboard's ring";
}

TEST_F(SpatialKeyboardTest, APhotoSetFromOutsideIsBroughtIntoViewOnTheCanvas)
{
    show(200);
    // Photo 190 of 200 stands far down the block, so the camera has to move to show it. Unlike a
    // move by key, which is logged in log.current, a photo set by the caller is not announced to
    // it again.
    view->setCurrentPhoto(photos[190].id);
    EXPECT_TRUE(QRectF(view->rect()).contains(view->planeRectToView(planeFrame(190))));
    EXPECT_TRUE(log.current.empty()) << "not reported back";
}

} // namespace
} // namespace borealith::browser
