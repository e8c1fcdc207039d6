/*
 * Drives the widget that shows photos on the free canvas or the endless wall, using simulated
 * mouse and wheel events and a test clock. The fixture's show() sets up the view with a number of
 * photos, at() gives a photo's position in view coordinates, and the results are read from the
 * camera, the canvas placements, the last tile pass, the logged actions and the reported centres.
 * Plane and view coordinates differ by the camera's centre and scale, so many expected values are
 * a view distance divided by the scale. New input reaches the layout through setPersistedCenters
 * followed by setPhotos or setMode.
 */
#include "browser/spatial/CanvasLayout.h"
#include "browser/spatial/SpatialViewFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include <gtest/gtest.h>

namespace borealith::browser {
namespace {

TEST_F(SpatialBrowserViewTest, CanvasPassesAskTheIndexAroundTheView)
{
    show(30);
    ASSERT_EQ(view->canvasPlacements().size(), 30u);
    const auto& pass = view->host().lastPass();
    ASSERT_TRUE(pass);
    // The camera starts at the origin with scale 1, so a view of 800 × 600 sees 400 and 300 plane
    // units to either side.
    EXPECT_EQ(pass->visibleRect, QRectF(-400, -300, 800, 600));
    // On the canvas, tiles are prepared beyond the view by three quarters of its size on each
    // side: 400 + 600 = 1000 and 300 + 450 = 750.
    EXPECT_EQ(pass->materializeRect, QRectF(-1000, -750, 2000, 1500));
    EXPECT_EQ(pass->placements.size(), 30u);
    EXPECT_GT(view->host().liveCount(), 0);

    // At scale 2 without a high-density screen: 2 device pixels per plane unit, radius 3, ring 1.
    view->setCamera(0, 0, 2);
    EXPECT_DOUBLE_EQ(view->host().lastPass()->pixelsPerUnit, 2 * view->devicePixelRatioF());
    EXPECT_DOUBLE_EQ(view->host().lastPass()->cornerRadius, 3);
    EXPECT_DOUBLE_EQ(view->host().lastPass()->ringWidth, 1);
    EXPECT_TRUE(view->host().lastPass()->deferTierChanges);
}

TEST_F(SpatialBrowserViewTest, AspectRatiosComeFromThePixelSize)
{
    struct Case {
        const char* name;
        QSize pixels;
        QSizeF tile;
    };
    // The 10000 × 100 panorama has a ratio of 100. The layout ends at its bound of 5, so the tile
    // is 210 / 5 = 42 high. Without a pixel size the ratio is 1.5.
    const std::vector<Case> cases{
        {"no pixel size", {0, 0}, {210, 140}},
        {"panorama stored as 10, laid out as 5", {10000, 100}, {210, 42}},
        {"portrait", {1000, 2000}, {105, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(1, SpatialBrowserMode::canvas, c.pixels);
        EXPECT_EQ(view->canvasPlacements()[0].frame.size(), c.tile);
    }
}

TEST_F(SpatialBrowserViewTest, TheWallRepeatsPhotosInCellsAndHasNoCanvasPlacements)
{
    show(10, SpatialBrowserMode::infinity);
    EXPECT_TRUE(view->canvasPlacements().empty());
    const auto& pass = view->host().lastPass();
    ASSERT_TRUE(pass);
    EXPECT_LE(pass->placements.size(), 220u);
    // The wall prepares less around the view than the canvas, half the view's size on each side:
    // 400 + 400 = 800 and 300 + 300 = 600.
    EXPECT_EQ(pass->materializeRect, QRectF(-800, -600, 1600, 1200));
    // The key joins the mode's name and the collection text given with it, so the two modes never
    // share a camera.
    EXPECT_EQ(view->cameraScopeKey(), "infinity|all|");

    // The canvas comes back from the stored centres.
    view->setPersistedCenters({{photos[0].id, {1000, 1000}}});
    view->setMode(SpatialBrowserMode::canvas, QStringLiteral("all|"));
    ASSERT_EQ(view->canvasPlacements().size(), 10u);
    EXPECT_EQ(planeCentre(0), QPointF(1000, 1000));
}

// New centres for a large library on show (the stored ones arriving) are laid out on a worker:
// the canvas keeps its places until the new ones land, then shows them.
TEST_F(SpatialBrowserViewTest, NewCentresForALargeLibraryAreLaidOutOffTheMainThread)
{
    show(2500);
    auto list = std::make_shared<const std::vector<photo::PhotoAsset>>(photos);
    // Handing over this shared list first makes it the one on show, so the later call with the
    // same pointer counts as the same list.
    view->setPhotos(list);
    ASSERT_EQ(view->canvasPlacements().size(), 2500u);
    const QPointF before = planeCentre(0);
    // Makes sure that the photo isn't already at the target, or the wait below would prove
    // nothing.
    ASSERT_NE(before, QPointF(5000, 5000));

    view->setPersistedCenters({{photos[0].id, {5000, 5000}}});
    view->setPhotos(list);
    EXPECT_EQ(planeCentre(0), before);
    // Runs the event loop while it waits, as the worker's result needs the main thread to take it
    // in. The wait ends as soon as the photo has moved, or fails after ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return planeCentre(0) == QPointF(5000, 5000); }, 10000));
    EXPECT_EQ(view->canvasPlacements().size(), 2500u);

    // Another list is laid out at once, whatever its size.
    view->setPersistedCenters({{photos[0].id, {7000, 7000}}});
    // A copy with equal contents is another list to the view, which tells lists apart by their
    // shared pointer.
    view->setPhotos(std::make_shared<const std::vector<photo::PhotoAsset>>(photos));
    EXPECT_EQ(planeCentre(0), QPointF(7000, 7000));
}

// Handed the list it has laid out (the shell does so to bring the tiles back after a change of
// mode), the view makes its pass without laying twenty thousand photos out again; new centres
// still lay it out.
TEST_F(SpatialBrowserViewTest, TheSameListAgainMakesAPassButNoNewLayout)
{
    show(5);
    auto list = std::make_shared<const std::vector<photo::PhotoAsset>>(photos);
    view->setPhotos(list);
    // A new layout would put another vector in place, so an unchanged data pointer shows that the
    // old one was kept.
    const SpatialPhotoPlacement* laidOut = view->canvasPlacements().data();
    const qint64 passes = world.counters.tilePasses;
    view->setPhotos(list);
    EXPECT_EQ(view->canvasPlacements().data(), laidOut);
    EXPECT_EQ(world.counters.tilePasses, passes + 1);

    view->setPersistedCenters({{photos[0].id, {4000, 4000}}});
    view->setPhotos(list);
    // With five photos the new layout is there when setPhotos returns. A worker comes in for large
    // libraries.
    EXPECT_EQ(planeCentre(0), QPointF(4000, 4000));
}

TEST_F(SpatialBrowserViewTest, AResizeMakesAPassAndAnUnchangedLayoutNone)
{
    show(5);
    const qint64 passes = world.counters.tilePasses;
    // The view already has this size, so Qt sends no resize event and no pass is due.
    view->resize(800, 600);
    EXPECT_EQ(world.counters.tilePasses, passes);
    view->resize(900, 600);
    EXPECT_EQ(world.counters.tilePasses, passes + 1);
    EXPECT_EQ(view->host().lastPass()->visibleRect.width(), 900);
}

TEST_F(SpatialBrowserViewTest, ClicksOpenOrSelectByModifier)
{
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool selecting;
        const char* action;
    };
    // Without a modifier the action depends on the selection mode: a plain click opens outside it
    // and toggles inside it. Control toggles and Shift extends.
    const std::vector<Case> cases{
        {"plain", {}, false, "open"},
        {"control", Qt::ControlModifier, false, "toggle"},
        {"shift", Qt::ShiftModifier, false, "extend"},
        {"in selection mode", {}, true, "toggle"},
    };
    show(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        log.selecting = c.selecting;
        QTest::mouseClick(view.get(), Qt::LeftButton, c.modifiers, at(2));
        // Exactly one action per click. A second entry would mean that press and release had both
        // acted.
        ASSERT_EQ(log.calls.size(), 1u);
        EXPECT_EQ(log.calls[0].first, c.action);
        EXPECT_EQ(log.calls[0].second, photos[2].id);
    }
    // Opening animates from the tile's rectangle in window coordinates, with its image.
    EXPECT_EQ(log.openedFrom.back().center().toPoint(), at(2));
    EXPECT_TRUE(log.openedWithImage.back());
}

TEST_F(SpatialBrowserViewTest, ALongPressBeginsSelectingAndSwallowsTheClick)
{
    show(5);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, at(1));
    // Half a second on the test clock is enough for the long press. Posted events are then
    // delivered by hand, since no event loop runs between press and release.
    world.clock.advance(platform::seconds(0.5));
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at(1));
    // A single entry shows that the release did not open or toggle the photo as well.
    EXPECT_EQ(callNames(), std::vector<QString>{"begin"});
    EXPECT_EQ(log.calls[0].second, photos[1].id);

    log.calls.clear();
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ShiftModifier, at(1));
    world.clock.advance(platform::seconds(1));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ShiftModifier, at(1));
    EXPECT_EQ(callNames(), std::vector<QString>{"extend"}); // shift never starts a long press
}

TEST_F(SpatialBrowserViewTest, DraggingAPhotoMovesItByThePlaneDistanceAndReportsItsCentre)
{
    show(5);
    view->setCamera(0, 0, 2);
    const QPointF before = planeCentre(3);
    // The pointer moves 20 and 10 view points. At scale 2 that is 10 and 5 plane units.
    drag(at(3), at(3) + QPoint(20, 10));
    EXPECT_EQ(planeCentre(3), before + QPointF(10, 5)); // 20 view points at zoom 2
    // The centres are reported once for the whole drag, not at each mouse move, and hold just the
    // photo that moved.
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(reported[0].size(), 1);
    EXPECT_EQ(reported[0].value(photos[3].id), (SpatialPhotoCenter{before.x() + 10, before.y() + 5}));
    // The view updates its own stored centres too, so a later layout doesn't put the photo back.
    EXPECT_EQ(view->persistedCenters().value(photos[3].id), reported[0].value(photos[3].id));
    EXPECT_TRUE(log.calls.empty()); // a drag opens nothing
    const TileLayer* tile = view->host().tileForPhotoID(photos[3].id);
    ASSERT_TRUE(tile);
    // The visible tile and the placement must agree after the drop, or clicks would hit a place
    // where the photo isn't drawn.
    EXPECT_EQ(tile->frame(), view->canvasPlacements()[3].frame);
    EXPECT_EQ(tile->zPosition(), 2);
}

TEST_F(SpatialBrowserViewTest, DraggingASelectedPhotoMovesTheWholeSelection)
{
    show(5);
    // The drag starts on photo 1, which is selected, so photos 0 and 4 move with it by the same
    // distance.
    log.selected = {photos[0].id, photos[1].id, photos[4].id};
    std::vector<QPointF> before;
    for (int i = 0; i < 5; ++i) before.push_back(planeCentre(i));
    drag(at(1), at(1) + QPoint(-30, 40));
    for (int i : {0, 1, 4}) EXPECT_EQ(planeCentre(i), before[std::size_t(i)] + QPointF(-30, 40)) << i;
    for (int i : {2, 3}) EXPECT_EQ(planeCentre(i), before[std::size_t(i)]) << i;
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].size(), 3);

    // An unselected photo moves alone.
    reported.clear();
    // The selection still holds photos 0, 1 and 4. Dragging a photo outside it must not move them.
    drag(at(2), at(2) + QPoint(15, 0));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].keys(), QList<QUuid>{photos[2].id});
}

TEST_F(SpatialBrowserViewTest, TheMarqueeSelectsWhatItTouchesAndAPlainClickOnEmptyCanvasClears)
{
    show(5); // three in the top row, two below, centred on the origin
    log.selected = {photos[4].id};
    // The block of photos reaches at most 258 + 105 = 363 from the middle, so in a view 800 wide
    // its left edge lies at 37 or more and this corner is free.
    const QPoint empty(5, 5);
    // A shift-marquee over the first two photos of the top row keeps the old one first.
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ShiftModifier, empty);
    QTest::mouseMove(view.get(), at(1) + QPoint(0, 10));
    EXPECT_EQ(log.selected, (QList<QUuid>{photos[4].id, photos[0].id, photos[1].id}));
    // Shrinking it drops what it no longer touches.
    QTest::mouseMove(view.get(), at(0) + QPoint(0, 10));
    // The selection is worked out afresh at each move, from the one held at the press plus the
    // photos touched now. That is why photo 1 goes while photo 4, selected before, stays.
    EXPECT_EQ(log.selected, (QList<QUuid>{photos[4].id, photos[0].id}));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ShiftModifier, at(0));
    EXPECT_EQ(log.selected.size(), 2);

    // With Shift, a click on empty canvas keeps the selection. Without it, the click below clears
    // it.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, empty);
    EXPECT_EQ(log.selected.size(), 2);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(log.selected.isEmpty());
}

TEST_F(SpatialBrowserViewTest, OnTheWallEveryDragPans)
{
    show(10, SpatialBrowserMode::infinity);
    const QPoint start(400, 300);
    drag(start, start + QPoint(40, -20));
    // The content follows the pointer, so the camera's centre moves the other way: 40 to the right
    // gives -40, and 20 up gives +20.
    EXPECT_EQ(view->camera().centerX, -40);
    EXPECT_EQ(view->camera().centerY, 20);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(SpatialBrowserViewTest, TheWheelPansAndWithControlZoomsAboutThePointer)
{
    show(5);
    QWheelEvent pan(QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)), QPoint(0, 30), QPoint(0, 0), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &pan);
    EXPECT_DOUBLE_EQ(view->camera().centerY, -30);

    // The corner is far from the view's middle, so keeping the point under it in place forces the
    // camera's centre to move along with the scale.
    const QPointF anchor(0, 0);
    const QPointF plane = view->planePoint(anchor);
    QWheelEvent zoom(anchor, view->mapToGlobal(anchor), QPoint(0, 0), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &zoom);
    // With three scroll lines per notch the factor is e^(24 / 300), about 1.083.
    EXPECT_NEAR(view->camera().scale, std::exp(QApplication::wheelScrollLines() * 8.0 / 300), 1e-12);
    EXPECT_NEAR(view->planePoint(anchor).x(), plane.x(), 1e-9);
    EXPECT_NEAR(view->planePoint(anchor).y(), plane.y(), 1e-9);

    // The argument is the relative change, so 0.25 multiplies the present scale by 1.25.
    view->probeMagnify(0.25);
    EXPECT_NEAR(view->camera().scale, std::exp(QApplication::wheelScrollLines() * 8.0 / 300) * 1.25, 1e-12);
}

TEST_F(SpatialBrowserViewTest, ASnapshotBringsAFarCanvasPhotoToTheMiddle)
{
    show(5);
    view->setPersistedCenters({{photos[4].id, {50000, 40000}}});
    view->setPhotos(photos);
    // The photo lies far outside the area for which tiles are prepared, so it has no tile to take
    // a snapshot from yet.
    ASSERT_FALSE(view->host().tileForPhotoID(photos[4].id));
    const auto snapshot = view->transitionSnapshot(photos[4].id);
    ASSERT_TRUE(snapshot);
    // The request itself moved the camera to the photo, which now sits in the middle of the 800 ×
    // 600 view.
    EXPECT_EQ(snapshot->frame.center(), QPointF(400, 300));
    EXPECT_EQ(view->camera().centerX, 50000);

    // On the wall a photo without a tile has none.
    view->setMode(SpatialBrowserMode::infinity, QStringLiteral("all|"));
    EXPECT_FALSE(view->transitionSnapshot(QUuid::createUuid()));
}

TEST_F(SpatialBrowserViewTest, TilesAreAccessibleUnlessTheStageCoversThem)
{
    show(5);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->childCount(), 5);
    EXPECT_EQ(group->child(0)->text(QAccessible::Name), "P0.jpg");
    view->setCoveredByStage(true);
    // While the view is covered, its tiles are withheld from assistive tools as well. They come
    // back without a new layout.
    EXPECT_EQ(group->childCount(), 0);
    view->setCoveredByStage(false);
    EXPECT_EQ(group->childCount(), 5);
}

TEST_F(SpatialBrowserViewTest, CamerasAreKeptPerModeAndCollection)
{
    show(5);
    view->setCamera(120, 40, 2);
    view->setMode(SpatialBrowserMode::infinity, QStringLiteral("all|"));
    // A mode and collection without a stored camera start at the origin with scale 1, not where
    // the other mode was left.
    EXPECT_EQ(view->camera(), (SpatialCamera{0, 0, 1}));
    view->setMode(SpatialBrowserMode::canvas, QStringLiteral("all|"));
    EXPECT_EQ(view->camera(), (SpatialCamera{120, 40, 2}));
    // The camera is also written to the defaults, under a key made from the mode and the
    // collection.
    EXPECT_TRUE(defaults->dataValue(spatialCameraDefaultsKey("canvas|all|")).has_value());
}

// The wheel moves the canvas and the wall as far as it scrolls the grid: 40 points per scroll
// line (three lines a notch by default), the device's pixels where it gives them, and with Ctrl
// a zoom of e^(8 points per line, or the pixels, / 300).
struct WheelCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* name;
    // Empty for a wheel that reports just its angle. Where both are given the pixels decide: the
    // touchpad case moves by 12 and -30 points, whatever its angle says.
    QPoint pixels;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    QPointF travelNotches; // notches the content moves (positive: down, right)
    QPointF travelPoints; // and view points
    double zoomNotches; // notches zoomed in
    double zoomPoints; // and points
};

// Runs the same body for each pair of mode and wheel case, so canvas and wall are held to the same
// distances.
class SpatialWheel : public SpatialBrowserViewTest,
                     public ::testing::WithParamInterface<std::tuple<SpatialBrowserMode, WheelCase>> {};

TEST_P(SpatialWheel, MovesAsFarAsTheGridScrolls)
{
    const auto& [mode, wheel] = GetParam();
    show(40, mode);
    const double lines = QApplication::wheelScrollLines();
    // One notch down at three lines gives -1 × 3 × 40 = -120 view points, meaning that the content
    // moves up.
    const QPointF travel = wheel.travelNotches * lines * 40 + wheel.travelPoints;
    // Both zoom terms are 0 in the cases without Control, and e^0 is exactly 1, which the
    // comparison further down depends on.
    const double zoom = std::exp((wheel.zoomNotches * lines * 8 + wheel.zoomPoints) / 300);
    const SpatialCamera before = view->camera();
    QWheelEvent event(QPointF(400, 300), view->mapToGlobal(QPointF(400, 300)), wheel.pixels, wheel.angle,
                      Qt::NoButton, wheel.modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &event);
    const SpatialCamera after = view->camera();
    EXPECT_NEAR(after.scale / before.scale, zoom, 1e-9);
    // The travel is checked just for the cases that pan. A zoom changes the scale, so one factor
    // would no longer turn plane units into view points.
    if (zoom == 1) {
        // The content moves against the camera, hence before minus after. Multiplying by the scale
        // turns plane units into view points.
        EXPECT_NEAR((before.centerX - after.centerX) * before.scale, travel.x(), 1e-9);
        EXPECT_NEAR((before.centerY - after.centerY) * before.scale, travel.y(), 1e-9);
    }
}

// Two modes and five wheel cases give ten tests.
INSTANTIATE_TEST_SUITE_P(
    SpatialBrowserViewTest, SpatialWheel,
    ::testing::Combine(::testing::Values(SpatialBrowserMode::canvas, SpatialBrowserMode::infinity),
                       ::testing::Values(WheelCase{"NotchDown", {}, {0, -120}, {}, {0, -1}, {}, 0, 0},
                                         WheelCase{"NotchSideways", {}, {120, 0}, {}, {1, 0}, {}, 0, 0},
                                         WheelCase{"TouchpadPixels", {12, -30}, {12, -30}, {}, {}, {12, -30}, 0, 0},
                                         WheelCase{"ControlNotchUp", {}, {0, 120}, Qt::ControlModifier, {}, {}, 1, 0},
                                         WheelCase{"ControlTouchpadPixels", {0, 60}, {0, 60}, Qt::ControlModifier, {},
                                                   {}, 0, 60})),
    [](const auto& info) {
        // Gives names such as CanvasNotchDown and WallNotchDown. The prefix keeps them unique, as
        // GoogleTest requires, because each wheel case occurs once per mode.
        return std::string(std::get<0>(info.param) == SpatialBrowserMode::canvas ? "Canvas" : "Wall") +
            std::get<1>(info.param).name;
    });

} // namespace
} // namespace borealith::browser
