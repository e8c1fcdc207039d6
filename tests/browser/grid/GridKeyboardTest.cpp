// The grid used with the keyboard alone: the keys that move the current photo and act on it, the
// wall scrolling to keep it in view, its focus ring (only while the keyboard is in use), and what
// a screen reader hears: the current tile takes the focus, with its place among the photos.

#include "browser/grid/GridViewFixture.h"

#include "l10n/AppL10n.h"
#include "support/FocusRingProbe.h"
#include "ui/look/Colors.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using namespace borealith;
using namespace borealith::testing;

class GridKeyboardTest : public GridViewTest {
protected:
    void SetUp() override
    {
        // The base setup comes first so that the thumbnail source already answers at once when
        // make() builds a view on it.
        GridViewTest::SetUp();
        make();
        // Three widths, so rows hold different numbers of photos.
        show(60, {1.5, 0.75, 1.0});
        QApplication::setActiveWindow(view.get());
        // Focus given for this reason makes no photo current, unlike TabFocusReason, so each test
        // picks its own start.
        view->setFocus(Qt::OtherFocusReason);
    }
    const QRectF& frame(int index) const { return view->layout().frames[std::size_t(index)]; }
    std::optional<int> currentIndex() const
    {
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (view->currentPhoto() == photos[i].id) return int(i);
        // Reached when nothing is current, or when the current id is not one of the photos shown.
        return std::nullopt;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), key, modifiers);
    }
    void makeCurrent(int index)
    {
        view->setCurrentPhoto(photos[std::size_t(index)].id);
        // A failed ASSERT here leaves only this helper; the calling test records the failure and
        // runs on.
        ASSERT_EQ(currentIndex(), index);
    }
    // The photo of the next row down (or up) whose middle lies closest to the index's.
    int below(int index, int rowsDown) const
    {
        const QRectF from = frame(index);
        std::vector<double> tops;
        for (const QRectF& f : view->layout().frames) tops.push_back(f.top());
        std::sort(tops.begin(), tops.end());
        // Photos of one row share exactly the same top, so once duplicates are gone a position in
        // tops is a row number.
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        // A negative rowsDown looks upwards. The target row has to exist, since nothing bounds the
        // result.
        const auto row = std::find(tops.begin(), tops.end(), from.top()) - tops.begin() + rowsDown;
        int best = -1;
        for (std::size_t i = 0; i < photos.size(); ++i) {
            if (frame(int(i)).top() != tops[std::size_t(row)]) continue;
            // The strict comparison keeps the lower index when two middles are equally far away.
            if (best < 0 || std::abs(frame(int(i)).center().x() - from.center().x()) <
                                std::abs(frame(best).center().x() - from.center().x()))
                best = int(i);
        }
        return best;
    }
    QAccessibleInterface* focusedTile() const
    {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(canvas());
        // Null also stands for "no tile has the focus", so tests assert on the result before
        // reading from it.
        return grid ? grid->focusChild() : nullptr;
    }
};

TEST_F(GridKeyboardTest, KeysMoveTheCurrentPhotoInReadingOrder)
{
    struct Case {
        const char* what;
        int from;
        Qt::Key key;
        // A function rather than a number, so that below() reads the frames inside the loop, when
        // the result is compared.
        std::function<int()> expected;
    };
    const int last = int(photos.size()) - 1;
    const std::vector<Case> cases = {
        {"right", 7, Qt::Key_Right, [] { return 8; }},
        {"left", 7, Qt::Key_Left, [] { return 6; }},
        {"left at the first", 0, Qt::Key_Left, [] { return 0; }},
        {"right at the last", last, Qt::Key_Right, [last] { return last; }},
        {"down", 7, Qt::Key_Down, [this] { return below(7, 1); }},
        {"up", 12, Qt::Key_Up, [this] { return below(12, -1); }},
        {"up in the first row", 1, Qt::Key_Up, [] { return 1; }},
        {"home", 30, Qt::Key_Home, [] { return 0; }},
        {"end", 3, Qt::Key_End, [last] { return last; }},
        {"page up in the first screen", 2, Qt::Key_PageUp, [] { return 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case because the previous key may have moved it.
        makeCurrent(c.from);
        press(c.key);
        EXPECT_EQ(currentIndex(), c.expected());
    }
    makeCurrent(2);
    press(Qt::Key_PageDown);
    ASSERT_TRUE(currentIndex());
    // Only the distance is checked, not the exact photo: the new top must lie more than half a
    // screen below photo 2, which a step to the next row would not reach.
    EXPECT_GT(frame(*currentIndex()).top(), frame(2).bottom() + view->visibleRect().height() / 2);
}

TEST_F(GridKeyboardTest, TheFirstKeyLandsOnTheFirstPhotoInViewAndTheLibraryHearsOfEveryMove)
{
    // Puts the top of photo 30's row 10 points below the view's upper edge, so the first photo in
    // view is not photo 0.
    view->scrollToY(frame(30).top() - 10);
    ASSERT_FALSE(view->currentPhoto());
    press(Qt::Key_Right);
    ASSERT_TRUE(currentIndex());
    const int first = *currentIndex();
    // A photo cut off by the upper edge does not qualify; the chosen one must start inside the
    // view.
    EXPECT_GE(frame(first).top(), view->visibleRect().top());
    EXPECT_LT(first, 40);
    press(Qt::Key_Right);
    EXPECT_EQ(currentIndex(), first + 1);
    // Exactly two entries: the first key reports the photo it lands on, the second the step from
    // there.
    EXPECT_EQ(log.current, (std::vector<QUuid>{photos[std::size_t(first)].id, photos[std::size_t(first) + 1].id}));
    EXPECT_TRUE(log.calls.empty()) << "moving acts on nothing";
}

TEST_F(GridKeyboardTest, TheWallScrollsToKeepTheCurrentPhotoInView)
{
    const int last = int(photos.size()) - 1;
    makeCurrent(0);
    press(Qt::Key_End);
    EXPECT_TRUE(view->visibleRect().contains(frame(last)));
    press(Qt::Key_Home);
    // Home goes back to the very top, inset included, not merely far enough to show photo 0.
    EXPECT_EQ(view->visibleRect().top(), 0);
    // The stage stepped to a photo far down: the wall closes back onto it.
    view->setCurrentPhoto(photos[45].id);
    EXPECT_TRUE(view->visibleRect().contains(frame(45)));
    // The two entries come from End and Home; neither makeCurrent(0) nor the jump to photo 45 adds
    // one.
    EXPECT_TRUE(log.current.size() == 2) << "a photo set from outside is not reported back";
}

TEST_F(GridKeyboardTest, SpaceReturnAndTheMenuKeyActOnTheCurrentPhoto)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool selecting;
        QString action;
    };
    const std::vector<Case> cases = {
        {"space starts selecting with it", Qt::Key_Space, Qt::NoModifier, false, "begin"},
        {"space in selection mode toggles it", Qt::Key_Space, Qt::NoModifier, true, "toggle"},
        {"ctrl+space toggles it", Qt::Key_Space, Qt::ControlModifier, false, "toggle"},
        {"return opens it", Qt::Key_Return, Qt::NoModifier, false, "open"},
        {"enter opens it", Qt::Key_Enter, Qt::KeypadModifier, true, "open"},
    };
    // Once is enough for the whole table, as none of these keys moves the current photo.
    makeCurrent(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that a size of 1 proves one key press makes one call.
        log.calls.clear();
        log.selecting = c.selecting;
        press(c.key, c.modifiers);
        ASSERT_EQ(log.calls.size(), 1u);
        EXPECT_EQ(log.calls[0].first, c.action);
        EXPECT_EQ(log.calls[0].second, photos[5].id);
    }
    EXPECT_EQ(log.openedFrom.back().size(), frame(5).size());

    // The menu key and Shift+F10 open the photo's menu over its tile.
    for (const auto& [key, modifiers] : {std::pair(Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)),
                                         std::pair(Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier))}) {
        log.menuTargets.clear();
        std::optional<QPoint> shownAt;
        // Queued before the key press: if the menu runs its own event loop, press() does not
        // return until the menu closes, and this timer fires inside that loop to close it.
        QTimer::singleShot(0, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                shownAt = menu->pos();
                menu->close();
            }
        });
        press(key, modifiers);
        ASSERT_EQ(log.menuTargets.size(), 1u);
        EXPECT_EQ(log.menuTargets[0], QList<QUuid>{photos[5].id});
    }
}

TEST_F(GridKeyboardTest, TheFocusRingShowsWhileTheKeyboardIsInUseAndAClickHidesIt)
{
    makeCurrent(3);
    const auto accentPixels = [this] {
        const QImage shot = canvas()->grab().toImage();
        const QColor accent = ui::Colors::accent.resolvedFor(canvas());
        // Outside the selection ring: the gap between the tile and its neighbours.
        const QRectF ring = frame(3).translated(0, -view->visibleRect().top()).adjusted(-7, -7, 7, 7);
        int count = 0;
        for (int x = int(ring.left()) + 12; x < int(ring.right()) - 12; ++x)
            count += closeTo(shot.pixelColor(x, int(ring.top()) + 1), accent);
        return count;
    };
    // Right then left ends on photo 3 again, but with the keyboard now in use, which makeCurrent()
    // alone does not establish.
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_TRUE(view->showsKeyboardFocus());
    EXPECT_GT(accentPixels(), int(frame(3).width()) / 2);

    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ControlModifier, at(3));
    EXPECT_FALSE(view->showsKeyboardFocus());
    EXPECT_EQ(accentPixels(), 0);
    EXPECT_EQ(currentIndex(), 3) << "the click's photo is the current one";
    // The step starts from the clicked photo, 3 to 4, and one key is enough to bring the ring
    // back.
    press(Qt::Key_Right);
    EXPECT_TRUE(view->showsKeyboardFocus());
    EXPECT_EQ(currentIndex(), 4);
}

TEST_F(GridKeyboardTest, AReaderHearsTheCurrentTileTakeTheFocusWithItsPlace)
{
    makeCurrent(6);
    QAccessibleInterface* tile = focusedTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->text(QAccessible::Name), photos[6].filename);
    EXPECT_TRUE(tile->state().focused);
    EXPECT_TRUE(tile->state().focusable);
    // Places count from 1, so index 6 is announced as 7 of 60. The %lld fields take 64-bit values,
    // hence the qint64 casts.
    const QString place = l10n::AppL10n::format("第 %lld 张，共 %lld 张", l10n::AppLanguage::simplifiedChinese,
                                                qint64(7), qint64(60));
    EXPECT_TRUE(tile->text(QAccessible::Description).startsWith(place)) << tile->text(QAccessible::Description).toStdString();
    EXPECT_EQ(tile->object()->objectName(), "photo-card-" + photos[6].filename);
    press(Qt::Key_Right);
    QAccessibleInterface* next = focusedTile();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text(QAccessible::Name), photos[7].filename);
    // Asks the interface fetched before the key press, so the old tile itself must have given up
    // the focus.
    EXPECT_FALSE(tile->state().focused);

    // Without the keyboard no tile is focused.
    view->clearFocus();
    EXPECT_EQ(focusedTile(), nullptr);
}

TEST_F(GridKeyboardTest, TabbingInLandsOnTheFirstPhotoInView)
{
    // Setup already focused the view, and focusing a focused widget again sends no focus event, so
    // the focus has to be dropped first.
    view->clearFocus();
    ASSERT_FALSE(view->currentPhoto());
    view->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(currentIndex(), 0);
    EXPECT_TRUE(view->showsKeyboardFocus());
    ASSERT_TRUE(focusedTile());
    EXPECT_EQ(focusedTile()->text(QAccessible::Name), photos[0].filename);
}

} // namespace
