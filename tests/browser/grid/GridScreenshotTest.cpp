// Real photos on disk through the real image loader into the real grid: every visible tile shows
// its own photo. Set BOREALITH_GRID_PHOTOS to a folder of photos to use those instead of the
// generated ones, and BOREALITH_SHOT_DIR to keep the screenshots (scrolled, zoomed, selected).

#include "browser/tiles/ScreenshotPhotos.h"
#include "browser/grid/GridBrowserView.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/launch/LaunchArguments.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;

struct Shot {
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    borealith::testing::TestClock clock;
    std::unique_ptr<browser::GridBrowserView> view;
    QString keepIn = qEnvironmentVariable("BOREALITH_SHOT_DIR");

    void save(const QString& name) const
    {
        if (keepIn.isEmpty()) return;
        view->grab().save(QDir(keepIn).filePath(name));
    }
};

bool visibleTilesLoaded(browser::GridBrowserView& view)
{
    const QRectF visible = view.visibleRect();
    const browser::IndexRange range = view.layout().indexRange(visible);
    int wanted = 0;
    for (int i = range.lower; i < range.upper; ++i)
        if (view.layout().frames[std::size_t(i)].intersects(visible)) ++wanted;
    int loaded = 0;
    for (browser::TileLayer* tile : view.host().liveTiles())
        if (tile->frame().intersects(visible) && tile->loadedTier() > 0) ++loaded;
    return loaded == wanted;
}

// Every visible tile loaded and at rest: the clock moves on while it waits, so the fades end and
// the settle pass raises the tiers.
bool settled(browser::GridBrowserView& view, borealith::testing::TestClock& clock)
{
    return spinUntil(
        [&] {
            runAnimationsToTheirEnd(clock);
            return visibleTilesLoaded(view) && tilesAtRest(view.host(), view.visibleRect(), clock.now());
        },
        30000);
}

TEST(GridScreenshot, EveryVisibleTileShowsItsOwnPhoto)
{
    TempFolder temp;
    const QString given = qEnvironmentVariable("BOREALITH_GRID_PHOTOS");
    const bool generated = given.isEmpty();
    std::vector<photo::PhotoAsset> photos = generated ? generatedPhotos(temp.path(), 80) : photosIn(given);
    ASSERT_FALSE(photos.empty());

    Shot shot;
    browser::GridBrowserOptions options;
    options.defaults = shot.defaults.get();
    options.clock = &shot.clock;
    options.tiles = tilesOn(shot.clock);
    options.launchArguments = platform::LaunchArguments({"borealith"});
    shot.view = std::make_unique<browser::GridBrowserView>(nullptr, options);
    browser::GridBrowserView& view = *shot.view;
    view.resize(1280, 860);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setPhotos(photos, true);
    ASSERT_TRUE(settled(view, shot.clock)); // the first images' fade
    shot.save("grid-top.png");

    if (generated) {
        const QImage picture = view.grab().toImage();
        const browser::IndexRange range = view.layout().indexRange(view.visibleRect());
        for (int i = range.lower; i < range.upper; ++i) {
            const QRectF frame = view.layout().frames[std::size_t(i)];
            if (frame.bottom() > view.visibleRect().bottom()) continue;
            const QColor seen = picture.pixelColor(frame.center().toPoint());
            const QColor expected = colourOf(i);
            EXPECT_NEAR(seen.red(), expected.red(), 12) << "photo " << i;
            EXPECT_NEAR(seen.green(), expected.green(), 12) << "photo " << i;
            EXPECT_NEAR(seen.blue(), expected.blue(), 12) << "photo " << i;
        }
    }

    // Scrolled, zoomed, with a selection and the hover, as a person would leave it.
    view.scrollToY(view.layout().contentHeight / 2);
    ASSERT_TRUE(settled(view, shot.clock));
    shot.save("grid-middle.png");
    view.setRowHeight(320);
    ASSERT_TRUE(settled(view, shot.clock)); // the settle pass raises the tiers
    const browser::IndexRange range = view.layout().indexRange(view.visibleRect());
    const auto key = [&](int offset) {
        return photos[std::size_t(range.lower + offset)].id.toString(QUuid::WithoutBraces);
    };
    view.setSelection({photos[std::size_t(range.lower + 6)].id, photos[std::size_t(range.lower + 7)].id}, true);
    view.host().setHoveredKey(key(9));
    ASSERT_TRUE(settled(view, shot.clock)); // the hovered tile's scale
    shot.save("grid-zoomed-selected.png");
    view.setLayoutStyle(browser::GridLayoutStyle::waterfall);
    ASSERT_TRUE(settled(view, shot.clock));
    shot.save("grid-waterfall.png");
}

} // namespace
