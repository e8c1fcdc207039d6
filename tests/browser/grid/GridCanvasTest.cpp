// The grid's canvas as a person and a screen reader use it: clicks with and without modifier
// keys, long presses, the context menus and the accessible tiles.

#include "browser/grid/GridViewFixture.h"

#include "l10n/AppL10n.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using namespace borealith;
using namespace borealith::testing;

// The base class prepares the store, the clock and the log; this one adds a view with 60 photos,
// so the tests start on a wall that is laid out and shown.
class GridCanvasTest : public GridViewTest {
protected:
    void SetUp() override
    {
        // Has to come first, since make() uses what the base class sets up.
        GridViewTest::SetUp();
        make();
        show(60);
    }
    // The actions without their photo ids, in the order they were called, for tests in which the
    // order and number matter more than the photo.
    std::vector<QString> calledNames() const
    {
        std::vector<QString> names;
        for (const auto& [name, id] : log.calls) names.push_back(name);
        return names;
    }
};

TEST_F(GridCanvasTest, ClicksByModifier)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool selecting;
        QString action;
    };
    // Shift and Control act without selection mode. A plain click toggles while selecting and
    // opens otherwise, and Alt changes nothing about that.
    const std::vector<Case> cases = {
        {Qt::ShiftModifier, false, "extend"}, {Qt::ControlModifier, false, "toggle"}, {Qt::NoModifier, true, "toggle"},
        {Qt::NoModifier, false, "open"},      {Qt::AltModifier, false, "open"},
    };
    for (const Case& c : cases) {
        log.calls.clear();
        log.selecting = c.selecting;
        QTest::mouseClick(canvas(), Qt::LeftButton, c.modifiers, at(7));
        // One click gives one action: a toggle must not open the photo as well.
        ASSERT_EQ(log.calls.size(), 1u);
        EXPECT_EQ(log.calls[0].first, c.action);
        EXPECT_EQ(log.calls[0].second, photos[7].id);
    }
    // The photo opens from its tile's place in the window, with the tile's image.
    EXPECT_EQ(log.openedFrom.back().size(), view->layout().frames[7].size());
    EXPECT_TRUE(log.openedWithImage.back());
}

TEST_F(GridCanvasTest, TheHoverFollowsTheWallScrollingBeneathAStillPointer)
{
    view->activateWindow();
    // Activation comes from the window system some time after the request, so the test waits for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const QPoint point = at(0);
    QTest::mouseMove(canvas(), point);
    ASSERT_EQ(view->host().hoveredKey(), photos[0].id.toString(QUuid::WithoutBraces));

    // A wheel step where the pointer rests moves another photo beneath it.
    const auto wheel = [&] {
        // The step carries the old position and no mouse move follows, so the hover has to be
        // worked out again from the scrolling alone.
        QWheelEvent step(point, canvas()->mapToGlobal(point), QPoint(0, -300), QPoint(0, -360), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas(), &step);
    };
    wheel();
    const browser::TileLayer* beneath = view->host().tileAtPoint(view->canvasPoint(point));
    ASSERT_NE(beneath, nullptr);
    // Makes sure that the step did bring another photo under the pointer. With the same photo
    // there, a hover that was not updated would pass too.
    ASSERT_NE(beneath->key(), photos[0].id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(view->host().hoveredKey(), beneath->key());

    // Once the pointer left, scrolling hovers nothing.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas(), &leave);
    // Moves the wall without an event that has a position, so a remembered one from before the
    // pointer left would show up as a hover.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 200);
    EXPECT_FALSE(view->host().hoveredKey());
}

TEST_F(GridCanvasTest, AClickInAGapDoesNothing)
{
    const QRectF first = view->layout().frames[0];
    // 7 points right of the first photo is between two photos, and the second click at (5, 5) is
    // in the margin before the first.
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(first.right()) + 7, int(first.center().y())));
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(GridCanvasTest, AHeldPressSelectsAndSwallowsTheClick)
{
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, at(3));
    // The press is held for 0.49 s here and for 0.5 s after the next step, which is when it
    // becomes a long press.
    world.clock.advance(platform::seconds(0.49));
    EXPECT_TRUE(log.calls.empty());
    world.clock.advance(platform::seconds(0.01));
    ASSERT_EQ(calledNames(), std::vector<QString>{"begin"});
    EXPECT_EQ(log.calls[0].second, photos[3].id);
    world.clock.advance(platform::seconds(2)); // held on: it fires once
    // A release on the same photo would normally open it. After the long press it must not, or the
    // selection just begun would be left at once.
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, at(3));
    EXPECT_EQ(calledNames(), std::vector<QString>{"begin"});
}

TEST_F(GridCanvasTest, MovingCancelsTheLongPress)
{
    struct Case {
        QPoint moveBy;
        QPoint releaseBy;
        std::vector<QString> expected;
    };
    // Moves of up to 3 keep the long press alive and a move of 4 ends it for good. Whether there
    // is a click is decided separately, by where the button is released.
    const std::vector<Case> cases = {
        {QPoint(3, 0), QPoint(3, 0), {"open"}}, // within the tolerance: still a press, then a click
        {QPoint(4, 0), QPoint(4, 0), {}}, // moved away: neither
        {QPoint(0, 4), QPoint(1, 0), {"open"}}, // moved away and back: a click, no long press
    };
    for (const Case& c : cases) {
        log.calls.clear();
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, at(3));
        // Built by hand to state that the left button is held during the move: button() is none
        // for a move, and buttons() has the left one.
        QMouseEvent move(QEvent::MouseMove, QPointF(at(3) + c.moveBy), canvas()->mapToGlobal(QPointF(at(3) + c.moveBy)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
        world.clock.advance(platform::seconds(0.3));
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, at(3) + c.releaseBy);
        // Past the half second, so a long press that was left running after the release would be
        // logged.
        world.clock.advance(platform::seconds(1));
        EXPECT_EQ(calledNames(), c.expected) << c.moveBy.x() << "," << c.moveBy.y();
    }
}

TEST_F(GridCanvasTest, ModifierPressesNeverStartALongPress)
{
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QTest::mousePress(canvas(), Qt::LeftButton, modifier, at(2));
        // Twice the time of a long press, yet no "begin" is logged: the release still acts as a
        // click with its modifier.
        world.clock.advance(platform::seconds(1));
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifier, at(2));
    }
    EXPECT_EQ(calledNames(), (std::vector<QString>{"extend", "toggle"}));
}

// A right click on a photo asks for the menu of the selection it belongs to, else of the photo.
TEST_F(GridCanvasTest, WhichPhotosAContextMenuActsOn)
{
    struct Case {
        QList<QUuid> selected;
        int clicked;
        QList<QUuid> target;
    };
    // The menu acts on the selection if the clicked photo is part of it. A click on photo 9,
    // outside the selection of 4 and 5, acts on photo 9 alone.
    const std::vector<Case> cases = {
        {{photos[4].id}, 4, {photos[4].id}},
        {{photos[4].id, photos[5].id}, 4, {photos[4].id, photos[5].id}},
        {{photos[4].id, photos[5].id, QUuid::createUuid()}, 5, {photos[4].id, photos[5].id}}, // unknown ids dropped
        {{photos[4].id, photos[5].id}, 9, {photos[9].id}},
    };
    for (const Case& c : cases) {
        log.selected = c.selected;
        EXPECT_TRUE(view->menu(centreOf(c.clicked)));
        ASSERT_FALSE(log.menuTargets.empty());
        EXPECT_EQ(log.menuTargets.back(), c.target);
    }
    const QRectF first = view->layout().frames[0];
    const std::size_t asked = log.menuTargets.size();
    // In a gap there is no menu, and the count below shows that the owner was not even asked for
    // one.
    EXPECT_FALSE(view->menu(QPointF(first.right() + 7, first.center().y())));
    EXPECT_EQ(log.menuTargets.size(), asked);
}

TEST_F(GridCanvasTest, TheTilesAreAccessibleButtonsThatOpenTheirPhoto)
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->text(QAccessible::Name), l10n::AppL10n::string("照片", l10n::AppLanguage::simplifiedChinese));
    EXPECT_EQ(canvas()->objectName(), "photo-grid");
    const int count = grid->childCount();
    // The accessible children are the photos in the visible range, not the 60 of the list, so the
    // count changes with scrolling.
    EXPECT_EQ(count, view->layout().indexRange(view->visibleRect()).count());
    QAccessibleInterface* first = grid->child(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->role(), QAccessible::Button);
    EXPECT_EQ(first->text(QAccessible::Name), photos[0].filename);
    // Together with child(0) this checks both directions of the lookup, which a screen reader uses
    // to move among siblings.
    EXPECT_EQ(grid->indexOfChild(first), 0);
    // rect() and childAt() both use screen coordinates, so the point needs no conversion.
    EXPECT_EQ(grid->childAt(first->rect().center().x(), first->rect().center().y()), first);

    QAccessibleActionInterface* actions = first->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // A press opens the photo within the call, with no animation to wait for.
    ASSERT_EQ(calledNames(), std::vector<QString>{"open"});
    EXPECT_EQ(log.calls[0].second, photos[0].id);
    log.selecting = true;
    // The same press follows the selection mode as a mouse click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(calledNames().back(), "toggle");

    // Under the stage the tiles cannot be reached by index or by point, so a screen reader does
    // not wander into what is hidden. Uncovering brings back the same number.
    view->setCoveredByStage(true);
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_EQ(grid->childAt(first->rect().center().x(), first->rect().center().y()), nullptr);
    view->setCoveredByStage(false);
    EXPECT_EQ(grid->childCount(), count);
}

} // namespace
