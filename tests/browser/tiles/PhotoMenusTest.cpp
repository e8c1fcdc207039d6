// What the photo menus need of the browser side: reloading a thumbnail that failed.

#include "browser/tiles/TileFakes.h"
#include "browser/tiles/PhotoMenus.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;

TEST(PhotoMenusTest, ReloadingAFailedThumbnailAsksForItsImageAgain)
{
    TileWorld world;
    browser::TileHost host(world.environment());
    host.setPhotos(tilePhotos(1));
    browser::TilePass pass;
    pass.placements = {columnPlacement(0)};
    pass.visibleRect = pass.materializeRect = QRectF(0, 0, 100, 100);
    host.applyPass(pass);
    // Fails the first request, which leaves the tile live but marked as failed.
    world.thumbnails.answer(0, false);
    browser::TileLayer* tile = host.liveTile("0");
    ASSERT_TRUE(tile->failed());

    browser::reloadThumbnail(*tile->photo(), tile);
    host.applyPass(pass);
    // One request from the first pass and one after the reload. The unchanged pass keeps the tile
    // live, so the same pointer shows the new state: tier 256 loaded and the failure cleared.
    EXPECT_EQ(world.thumbnails.requests.size(), 2u);
    world.thumbnails.answer(1);
    EXPECT_EQ(tile->loadedTier(), 256);
    EXPECT_FALSE(tile->failed());
}

} // namespace
