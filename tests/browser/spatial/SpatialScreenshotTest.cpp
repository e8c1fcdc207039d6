// Real photos on disk through the real image loader onto the canvas and the endless wall: every
// visible canvas tile shows its own photo. BOREALITH_GRID_PHOTOS and BOREALITH_SHOT_DIR work as
// in the grid's screenshot test (panned, zoomed, dragged, marquee-selected).

#include "browser/tiles/ScreenshotPhotos.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/defaults/UserDefaults.h"
#include "support/TempFolder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;

// False while no tile is in view, so a wait on it cannot end before the first layout has made
// tiles. Live tiles outside the visible rectangle are left out, since they may still be loading.
bool visibleTilesLoaded(browser::SpatialBrowserView& view)
{
    const QRectF visible = view.camera().visibleRect(view.size());
    int wanted = 0;
    int loaded = 0;
    for (browser::TileLayer* tile : view.host().liveTiles()) {
        if (!tile->frame().intersects(visible)) continue;
        ++wanted;
        if (tile->loadedTier() > 0) ++loaded;
    }
    return wanted > 0 && loaded == wanted;
}

// Every visible tile loaded and at rest: the clock moves on while it waits, so the fades end and
// the settle pass raises the tiers.
bool settled(browser::SpatialBrowserView& view, borealith::testing::TestClock& clock)
{
    return spinUntil(
        [&] {
            // The test clock stands still unless it is advanced, so each poll has to move it. A
            // settle pass may start a new load and that load a new fade, which is why one advance
            // before the wait would not do.
            runAnimationsToTheirEnd(clock);
            // A loaded tile may still have a sharper image on its way or a face not yet drawn;
            // tilesAtRest rules those out, so the grabbed picture shows finished tiles.
            return visibleTilesLoaded(view) &&
                tilesAtRest(view.host(), view.camera().visibleRect(view.size()), clock.now());
        },
        30000);
}

TEST(SpatialScreenshot, CanvasAndWallShowTheirPhotos)
{
    TempFolder temp;
    // Decides whether the colours can be checked: only the generated photos have a colour known
    // from their index.
    const bool generated = qEnvironmentVariable("BOREALITH_GRID_PHOTOS").isEmpty();
    const std::vector<photo::PhotoAsset> photos = screenshotPhotos(temp.path(), 60);
    ASSERT_FALSE(photos.empty());
    const QString keepIn = qEnvironmentVariable("BOREALITH_SHOT_DIR");
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    browser::SpatialCameraMemory memory;
    // The view holds this clock by address, so the clock is declared first and destroyed after it.
    borealith::testing::TestClock clock;
    browser::SpatialBrowserView view(
        nullptr,
        {&clock, tilesOn(clock),
         browser::SpatialCameraPersistence(*defaults, platform::LaunchArguments({"borealith"}), memory)});
    // Without a target folder nothing is written, and the test still runs its checks.
    const auto save = [&](const QString& name) {
        if (!keepIn.isEmpty()) view.grab().save(QDir(keepIn).filePath(name));
    };
    view.resize(1280, 860);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setMode(browser::SpatialBrowserMode::canvas, QStringLiteral("all|"));
    view.setPhotos(photos);
    ASSERT_TRUE(settled(view, clock)); // the first images' fade
    save("canvas.png");

    if (generated) {
        const QImage picture = view.grab().toImage();
        for (const browser::SpatialPhotoPlacement& placement : view.canvasPlacements()) {
            const QPoint centre = view.planeRectToView(placement.frame).center().toPoint();
            // A centre outside the view has no pixel in the grabbed picture.
            if (!view.rect().contains(centre)) continue;
            const QColor seen = picture.pixelColor(centre);
            const QColor expected = colourOf(placement.photoIndex);
            // The tolerance absorbs JPEG and scaling losses but not a neighbour's photo: the next
            // index is 47 degrees of hue away, which moves at least one channel by more than 60.
            EXPECT_NEAR(seen.red(), expected.red(), 12) << "photo " << placement.photoIndex;
            EXPECT_NEAR(seen.green(), expected.green(), 12) << "photo " << placement.photoIndex;
            EXPECT_NEAR(seen.blue(), expected.blue(), 12) << "photo " << placement.photoIndex;
        }
    }

    // Zoomed in about a corner photo, one photo dragged aside, two marquee-selected.
    const QPointF first = view.planeRectToView(view.canvasPlacements()[0].frame).center();
    view.setCamera(view.canvasPlacements()[0].frame.center().x() + 200,
                   view.canvasPlacements()[0].frame.center().y() + 100, 1.6);
    // Worked out again after the camera moved, since the tile is now elsewhere in the view. Six
    // moves of (-20, 25) then end at (-120, 150), where the button is released.
    const QPoint grab = view.planeRectToView(view.canvasPlacements()[0].frame).center().toPoint();
    QTest::mousePress(&view, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 6; ++step) QTest::mouseMove(&view, grab + QPoint(-20 * step, 25 * step));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, grab + QPoint(-120, 150));
    EXPECT_NE(view.planeRectToView(view.canvasPlacements()[0].frame).center(), first);
    ASSERT_TRUE(settled(view, clock)); // the settle pass raises the tiers
    QList<QUuid> selected;
    browser::BrowserActions actions;
    // The two actions close the loop a real owner would: the view reports the marquee's ids, they
    // are kept, and they are handed back to the view as its selection. The other actions stay at
    // their defaults, which do nothing.
    actions.setSelection = [&](const QList<QUuid>& ids) {
        selected = ids;
        view.setSelection(QSet<QUuid>(ids.begin(), ids.end()), false);
    };
    actions.selectedIDs = [&] { return selected; };
    view.setActions(actions);
    // From empty canvas towards the middle.
    QPoint empty(1270, 850);
    while (empty.x() > 700 && view.host().tileAtPoint(view.planePoint(empty))) empty -= QPoint(10, 6);
    QTest::mousePress(&view, Qt::LeftButton, {}, empty);
    QTest::mouseMove(&view, empty - QPoint(150, 150));
    QTest::mouseMove(&view, empty - QPoint(380, 330));
    // Saved before the release, while the marquee is still being drawn.
    save("canvas-zoomed-dragged-marquee.png");
    QTest::mouseRelease(&view, Qt::LeftButton, {}, empty - QPoint(380, 330));
    EXPECT_FALSE(selected.isEmpty());

    view.setMode(browser::SpatialBrowserMode::infinity, QStringLiteral("all|"));
    ASSERT_TRUE(settled(view, clock));
    save("wall.png");
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(600, 400));
    for (int step = 1; step <= 8; ++step) QTest::mouseMove(&view, QPoint(600 - 40 * step, 400 - 10 * step));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(280, 320));
    // Panning 320 left and 80 up brings other tiles into view, which must load before the picture
    // is taken.
    ASSERT_TRUE(settled(view, clock));
    save("wall-panned.png");
}

} // namespace
