// The grid browser on the offscreen platform: remembered settings, zoom anchoring, style and list
// changes that keep the wall steady, passes on scrolling, snapshots for the stage.

#include "browser/grid/GridViewFixture.h"

#include "ui/application/AppNotifications.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::GridLayoutStyle;
namespace GridDefaultsKeys = browser::GridDefaultsKeys;

// The settings are read when the view is made, so each case fills the store first and then calls
// make().
TEST_F(GridViewTest, StoredSettingsAreReadAndBounded)
{
    struct Case {
        std::optional<double> height;
        double expected;
    };
    // Missing, zero and negative heights count as not set and give the default of 200. Other
    // heights are brought into the range 60 to 800: 30 becomes 60 and 1000 becomes 800, while 60
    // itself stays.
    const std::vector<Case> cases = {
        {std::nullopt, 200}, {0, 200}, {-40, 200}, {30, 60}, {60, 60}, {1000, 800}, {250, 250},
    };
    for (const Case& c : cases) {
        // The store is shared by the cases; without clearing it, the case with no stored height
        // would read the one before it.
        defaults->clear();
        if (c.height) defaults->set(GridDefaultsKeys::rowHeight, *c.height);
        make();
        EXPECT_EQ(view->rowHeight(), c.expected) << (c.height ? *c.height : -1);
    }
    // The stored word for the justified style is "grid", not the enumerator's name. Renaming it
    // would lose the choice of people who have it stored.
    const std::vector<std::pair<std::optional<QString>, GridLayoutStyle>> styles = {
        {"waterfall", GridLayoutStyle::waterfall},
        {"grid", GridLayoutStyle::justified},
        {std::nullopt, GridLayoutStyle::justified},
    };
    for (const auto& [stored, expected] : styles) {
        defaults->clear();
        if (stored) defaults->setString(GridDefaultsKeys::layoutStyle, *stored);
        make();
        EXPECT_EQ(view->layoutStyle(), expected);
    }
}

TEST_F(GridViewTest, AStoredRowHeightThatIsNotANumberReadsAsTheDefault)
{
    // A defaults file edited by hand, or written by a faulty version, holds an overflowing number.
    // In a folder of its own: the store sets a damaged file aside next to it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("grid-defaults.json");
    {
        // The braces close the file, and so write it out, before the store opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1e999 is beyond the largest double, about 1.8e308.
        file.write(R"({"borealith.mac.grid.rowHeight.v1": 1e999})");
    }
    // Takes the place of the fixture's store and has to do so before make(), which reads it.
    defaults = platform::UserDefaults::atPath(path);
    make();
    // The default of 200, not 800: an infinite height that was merely brought into range would end
    // at the upper bound.
    EXPECT_EQ(view->rowHeight(), 200);
}

TEST_F(GridViewTest, UITestRunsStartAtTheDefaultsAndStoreNothing)
{
    for (const char* argument : {"-BorealithUITestFixtureLibrary", "-BorealithPerfFixtureCount"}) {
        launchArguments = {"borealith", argument, "20"};
        // Both stored values differ from the defaults, so a view that read them would show 300 and
        // the waterfall.
        defaults->setDouble(GridDefaultsKeys::rowHeight, 300);
        defaults->setString(GridDefaultsKeys::layoutStyle, "waterfall");
        make();
        EXPECT_FALSE(view->persistsSettings());
        EXPECT_EQ(view->rowHeight(), 200);
        EXPECT_EQ(view->layoutStyle(), GridLayoutStyle::justified);
        show(40);
        view->setRowHeight(260);
        view->setLayoutStyle(GridLayoutStyle::waterfall);
        // Well past the 0.4 s after which a normal run writes its settings.
        world.clock.advance(platform::seconds(1));
        // Still the 300 stored before the view was made, not the 260 set on it.
        EXPECT_EQ(defaults->doubleValue(GridDefaultsKeys::rowHeight), 300);
        EXPECT_EQ(defaults->stringValue(GridDefaultsKeys::layoutStyle), "waterfall");
    }
}

// A change restarts the wait of 0.4 s. 220 is set at 0 s and 240 at 0.2 s; nothing is stored at
// 0.59 s, and 240 is stored at 0.6 s. A size passed on the way is not written.
TEST_F(GridViewTest, SettingsAreWrittenOnceTheyHaveSettled)
{
    make();
    show(40);
    view->setRowHeight(220);
    world.clock.advance(platform::seconds(0.2));
    view->setRowHeight(240);
    // 0.59 s after the first change, so a wait that was not restarted would have written already.
    world.clock.advance(platform::seconds(0.39));
    EXPECT_FALSE(defaults->doubleValue(GridDefaultsKeys::rowHeight));
    world.clock.advance(platform::seconds(0.01));
    EXPECT_EQ(defaults->doubleValue(GridDefaultsKeys::rowHeight), 240);
}

TEST_F(GridViewTest, PendingSettingsAreWrittenWhenTheAppQuits)
{
    make();
    show(40);
    view->setRowHeight(320);
    view->setLayoutStyle(GridLayoutStyle::waterfall);
    // What QCoreApplication::quit() announces before the event loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    // The clock has not moved since the changes, so it was the announcement that wrote them and
    // not the end of the wait.
    EXPECT_EQ(defaults->doubleValue(GridDefaultsKeys::rowHeight), 320);
    EXPECT_EQ(defaults->stringValue(GridDefaultsKeys::layoutStyle), "waterfall");

    // A change made after the announcement is pending again, and this time destroying the view
    // writes it.
    view->setRowHeight(330);
    view.reset(); // closing the window
    EXPECT_EQ(defaults->doubleValue(GridDefaultsKeys::rowHeight), 330);
}

// A size chosen before any photo is laid out is the user's choice all the same: kept, written,
// and the size the photos are laid out at once they come. A change of 0.01 point is none.
TEST_F(GridViewTest, RowHeightChangesThatDoNotZoom)
{
    make();
    // Called before show(), so there is no photo yet to zoom about.
    view->setRowHeight(1000);
    EXPECT_EQ(view->rowHeight(), 800);
    world.clock.advance(platform::seconds(1));
    EXPECT_EQ(defaults->doubleValue(GridDefaultsKeys::rowHeight), 800);
    show(30);
    EXPECT_EQ(view->layout().rowHeight, 800);
    // With the store emptied, a write would show as a value. Comparing with the 800 stored before
    // could not tell a second write from none.
    defaults->clear();
    // Differs by 0.005 from the height in force, too little to count as a change: the height stays
    // and no write is scheduled.
    view->setRowHeight(800.005);
    EXPECT_EQ(view->rowHeight(), 800);
    world.clock.advance(platform::seconds(1));
    EXPECT_FALSE(defaults->doubleValue(GridDefaultsKeys::rowHeight));
}

// The wall follows its preferences whoever changes them (a menu, another control), once the
// change has been made, about its middle.
TEST_F(GridViewTest, ARowHeightSetElsewhereIsLaidOutAboutTheMiddle)
{
    make();
    show(300);
    view->scrollToY(1500);
    // The photo under the middle of the wall keeps it within its height.
    const auto middle = [&] { return view->visibleRect().center(); };
    // The middle can fall into a gap between photos, hence the nearest photo and not the one at
    // the point.
    const int index = *view->layout().nearestIndex(middle());
    view->preferences().setRowHeight(300);
    EXPECT_EQ(view->layout().rowHeight, 200) << "laid out once the change is made";
    // Runs the layout that the changed preference put off to the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->layout().rowHeight, 300);
    // Read after the new layout, in which the same index has another frame.
    const QRectF frame = view->layout().frames[std::size_t(index)];
    // Together with the next check: the photo that was in the middle still spans it, so the scroll
    // position moved along with the larger rows.
    EXPECT_LE(frame.top(), middle().y());
    EXPECT_GE(frame.bottom(), middle().y());
    view->preferences().setLayoutStyle(GridLayoutStyle::waterfall);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->layout().style, GridLayoutStyle::waterfall);
}

TEST_F(GridViewTest, ZoomKeepsThePhotoUnderThePointerInPlace)
{
    make();
    show(300, {1.5, 0.75, 1.33});
    view->scrollToY(1500);
    const QPointF pointer(400, 300);
    // The pointer is in the viewport's coordinates and the frames are in the document's, which
    // differ by the distance scrolled.
    const QPointF document = pointer + QPointF(0, view->visibleRect().top());
    const int index = *view->layout().index(document);
    const QRectF before = view->layout().frames[std::size_t(index)];
    // How far down the photo the pointer is, from 0 at its top to 1 at its bottom. The zoom has to
    // keep this share, not the distance in points, because the photo's height changes.
    const double fraction = (document.y() - before.top()) / before.height();

    // A pinch value of 0.1 multiplies the row height by 1 + 0.1, so 200 becomes 220. The wheel, in
    // contrast, zooms by an exponential.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, pointer, pointer,
                              view->viewport()->mapToGlobal(pointer.toPoint()), 0.1, QPointF(), 0);
    QApplication::sendEvent(view.get(), &pinch);
    EXPECT_NEAR(view->rowHeight(), 220, 1e-9);
    const QRectF after = view->layout().frames[std::size_t(index)];
    // Where the same spot of the photo is after the zoom, back in the viewport's coordinates.
    const double offset = after.top() + fraction * after.height() - view->visibleRect().top();
    // A whole point of tolerance, because the scroll bar's values are integers.
    EXPECT_NEAR(offset, pointer.y(), 1.0);
}

TEST_F(GridViewTest, ZoomNearTheTopStopsAtTheTop)
{
    make();
    show(300);
    view->scrollToY(10);
    // The pointer halfway down the first row: at the new height, keeping it there would scroll
    // above the wall's top.
    view->setRowHeight(100, QPointF(500, 100));
    EXPECT_EQ(view->visibleRect().top(), 0);
}

TEST_F(GridViewTest, ControlWheelZoomsByLinesOrByPreciseDeltas)
{
    make();
    show(300);
    struct Case {
        QPoint pixels;
        QPoint angle;
        double factor;
    };
    // A notch of 120 counts as the system's wheel lines at 8 points a line: with 3 lines the
    // factor is exp(24 / 300), about 1.083. A device that reports pixels uses them directly: 3
    // pixels give exp(0.01), about 1.01.
    const std::vector<Case> cases = {
        {QPoint(), QPoint(0, 120), std::exp(QApplication::wheelScrollLines() * 8 / 300.0)},
        {QPoint(0, 3), QPoint(0, 3), std::exp(3 / 300.0)},
    };
    for (const Case& c : cases) {
        // Read anew for each case, since the cases zoom one after the other on the same view.
        const double before = view->rowHeight();
        QWheelEvent wheel(QPointF(300, 300), view->mapToGlobal(QPointF(300, 300)), c.pixels, c.angle, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        EXPECT_NEAR(view->rowHeight(), before * c.factor, 1e-9);
    }
    // Without the key the wheel scrolls.
    const double top = view->visibleRect().top();
    QWheelEvent wheel(QPointF(300, 300), view->mapToGlobal(QPointF(300, 300)), QPoint(0, -50), QPoint(0, -50),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    // A negative delta moves down the wall, here by the very number of pixels reported.
    EXPECT_EQ(view->visibleRect().top(), top + 50);
}

TEST_F(GridViewTest, SwitchingStyleKeepsTheFirstVisiblePhotoNearTheTop)
{
    make();
    show(400, {1.5, 0.8});
    // Sets the style already in force. The second that passes next would be enough for a write.
    view->setLayoutStyle(GridLayoutStyle::justified);
    world.clock.advance(platform::seconds(1));
    EXPECT_FALSE(defaults->stringValue(GridDefaultsKeys::layoutStyle)); // same style: nothing written

    view->scrollToY(3000);
    const QRectF visible = view->visibleRect();
    const browser::IndexRange range = view->layout().indexRange(visible);
    // The first photo in the range may be cut off by the viewport's top. The loop goes on to the
    // first one that starts inside, which is the one the switch holds on to.
    int anchor = range.lower;
    while (view->layout().frames[std::size_t(anchor)].top() < visible.top()) ++anchor;
    view->setLayoutStyle(GridLayoutStyle::waterfall);
    // The anchor does not keep its old distance from the top: it is put 28 points below it.
    EXPECT_NEAR(view->layout().frames[std::size_t(anchor)].top() - view->visibleRect().top(), 28, 1e-9);

    view->scrollToY(10);
    view->setLayoutStyle(GridLayoutStyle::justified);
    EXPECT_EQ(view->visibleRect().top(), 0);
}

TEST_F(GridViewTest, ANewListKeepsTheAnchorOrPutsTheFirstPhotoInItsPlace)
{
    make();
    show(400);
    view->scrollToY(2000);
    const int anchor = view->layout().indexRange(view->visibleRect()).lower;
    // Measured from the viewport's top, and negative for a photo that is partly scrolled out.
    const double offset = view->layout().frames[std::size_t(anchor)].top() - view->visibleRect().top();

    // The anchor stays: the same photos with some removed before it.
    std::vector<photo::PhotoAsset> fewer(photos.begin() + 5, photos.end());
    // false asks to keep the place in the wall; true, used at the end of this test, starts the
    // list at its top.
    view->setPhotos(fewer, false);
    // Five photos before the anchor are gone, so the same photo is now five places further
    // forward.
    const int moved = anchor - 5;
    EXPECT_NEAR(view->layout().frames[std::size_t(moved)].top() - view->visibleRect().top(), offset, 1e-9);

    // The anchor was filtered out: the first photo takes its offset.
    const int first = view->layout().indexRange(view->visibleRect()).lower;
    const double firstOffset = view->layout().frames[std::size_t(first)].top() - view->visibleRect().top();
    // A negative offset can be met only by a scrolled wall. Otherwise the check below could pass
    // for a wall that simply went back to its top.
    ASSERT_LT(firstOffset, 0);
    // Starts one past the first visible photo, so that photo and those before it are missing from
    // the new list.
    std::vector<photo::PhotoAsset> others(fewer.begin() + first + 1, fewer.end());
    view->setPhotos(others, false);
    EXPECT_NEAR(view->layout().frames[0].top() - view->visibleRect().top(), firstOffset, 1e-9);

    view->setPhotos(photos, true);
    EXPECT_EQ(view->visibleRect().top(), 0);
}

// A folder whose photos arrive in batches, each sorting some before the ones on show: a wall left
// at its top shows the first photos, not the one it opened on pushed rows down.
TEST_F(GridViewTest, AWallAtItsTopStaysThereAsItsListGrows)
{
    make();
    show(400);
    // Opens with the later 200 of the 400 photos, so that the batches below can add the earlier
    // ones in front.
    std::vector<photo::PhotoAsset> arrived(photos.begin() + 200, photos.end());
    view->setPhotos(arrived, true);
    ASSERT_EQ(view->visibleRect().top(), 0);
    for (int batch = 1; batch <= 4; ++batch) {
        // The start moves from 150 to 100, 50 and 0, putting 50 photos before the first one shown
        // each time.
        std::vector<photo::PhotoAsset> grown(photos.begin() + 200 - batch * 50, photos.end());
        // The same call that holds the anchor in a scrolled wall. At the top, holding it would
        // push the view down by the height of the new rows.
        view->setPhotos(grown, false);
        EXPECT_EQ(view->visibleRect().top(), 0) << "batch " << batch;
    }
    EXPECT_EQ(view->layout().indexRange(view->visibleRect()).lower, 0);
}

TEST_F(GridViewTest, TinyScrollsAndWidthChangesDoNotWork)
{
    make();
    show(300);
    const auto passes = world.counters.tilePasses;
    view->scrollToY(0.5);
    // A pass decides which tiles to show and load. Half a point cannot change much, so it is
    // skipped.
    EXPECT_EQ(world.counters.tilePasses, passes);
    view->scrollToY(2);
    // Exactly one pass for the larger step, not one for each signal that the scrolling sends.
    EXPECT_EQ(world.counters.tilePasses, passes + 1);

    // A copy, so that it keeps the old width when the view makes a new layout.
    const browser::GridLayout before = view->layout();
    view->resize(1000, 700); // height only
    EXPECT_EQ(view->layout().width, before.width);
    // One point of width is enough for a new layout, since the rows fill the width.
    view->resize(1001, 700);
    EXPECT_EQ(view->layout().width, 1001);
}

TEST_F(GridViewTest, ScrollingFarFillsTheNewScreenInOnePass)
{
    make();
    show(5000);
    // More than can be scrolled, as the last screen starts a viewport's height above the end; the
    // view stops at the bottom.
    view->scrollToY(view->layout().contentHeight); // to the bottom
    const QRectF visible = view->visibleRect();
    int shown = 0;
    for (browser::TileLayer* tile : view->host().liveTiles())
        if (tile->frame().intersects(visible) && tile->loadedTier() > 0) ++shown;
    const browser::IndexRange onScreen = view->layout().indexRange(visible);
    // The number shown has to match the layout's own count. The clock is not advanced, so no later
    // pass could have filled the gaps.
    EXPECT_EQ(shown, onScreen.count());
}

TEST_F(GridViewTest, SnapshotsScrollPhotosNearAnEdgeIntoView)
{
    make();
    show(300);
    // An id that is not in the list has no place to grow from, so there is no snapshot.
    EXPECT_FALSE(view->transitionSnapshot(QUuid::createUuid()));

    // A photo just below the visible area's bottom edge.
    int index = 0;
    while (view->layout().frames[std::size_t(index)].bottom() < 780) ++index;
    // The photo found ends 780 or more below the top, close to the viewport's lower edge or beyond
    // it.
    const auto snapshot = view->transitionSnapshot(photos[std::size_t(index)].id);
    ASSERT_TRUE(snapshot);
    const QRectF frame = view->layout().frames[std::size_t(index)];
    // The photo's centre is now in the middle of the viewport, 400 down: the call scrolls before
    // it takes the snapshot.
    EXPECT_NEAR(frame.center().y() - view->visibleRect().top(), 400, 1.0);
    EXPECT_TRUE(snapshot->image);
    // The size alone is compared, because the snapshot's position need not be in the document's
    // coordinates.
    EXPECT_EQ(snapshot->frame.size(), frame.size());

    // A photo well inside does not scroll.
    const double top = view->visibleRect().top();
    view->transitionSnapshot(photos[std::size_t(index)].id);
    EXPECT_EQ(view->visibleRect().top(), top);
}

TEST_F(GridViewTest, AHiddenGridLoadsNothingUntilShownAtTheWindowsPixelDensity)
{
    make();
    show(10);
    // A tile is loaded for the pixels of the window's screen, so the density of the pass has to be
    // the view's own.
    EXPECT_EQ(view->host().lastPass()->pixelsPerUnit, view->devicePixelRatioF());
    // The second view shares the fixture's store, clock and tile environment but is not shown yet.
    browser::GridBrowserOptions options;
    options.defaults = defaults.get();
    options.clock = &world.clock;
    options.tiles = world.environment();
    browser::GridBrowserView hidden(nullptr, options);
    hidden.resize(800, 600);
    hidden.setPhotos(photos, true);
    hidden.setRowHeight(300);
    hidden.scrollToY(400);
    EXPECT_FALSE(hidden.host().lastPass());
    EXPECT_EQ(hidden.host().liveCount(), 0);
    // The list is held back while the view is hidden. photos() tells what is on the wall, not what
    // was last set.
    EXPECT_TRUE(hidden.photos().empty());
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    EXPECT_EQ(hidden.photos().size(), photos.size());
    // Ends the test if showing the view started no pass, because the next line reads from it.
    ASSERT_TRUE(hidden.host().lastPass());
    EXPECT_EQ(hidden.host().lastPass()->pixelsPerUnit, hidden.devicePixelRatioF());
    EXPECT_GT(hidden.host().liveCount(), 0);
}

TEST_F(GridViewTest, MemoryPressureKeepsWhatIsOnScreen)
{
    make();
    show(600);
    // A direct connection runs its slot inside the emit, so the tiles can be looked at right after
    // it.
    Q_EMIT ui::AppNotifications::shared().memoryPressure();
    const QRectF visible = view->visibleRect();
    // The comparison works both ways: tiles on screen keep their image, and live tiles outside it
    // have given theirs up.
    for (browser::TileLayer* tile : view->host().liveTiles())
        EXPECT_EQ(tile->loadedTier() > 0, tile->frame().intersects(visible));
}

} // namespace
