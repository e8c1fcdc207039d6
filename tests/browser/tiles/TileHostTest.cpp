// The tile renderer with a fake thumbnail source and a test clock: live tiles and the pool,
// visible-first creation, tiers and the settle pass, hover, lookups and the memory purge.

#include "browser/tiles/TileFakes.h"

#include "ui/application/AppNotifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::TileHost;
using browser::TileLayer;
using browser::TilePass;

// Drives the renderer through passes and reads the outcome from its live tiles, the recorded
// thumbnail requests and the counters. Photo i sits in row i, at y = i × 110, under the key "i",
// so a row range also tells which photos it covers.
class TileHostTest : public ::testing::Test {
protected:
    TileWorld world;
    std::unique_ptr<TileHost> host = std::make_unique<TileHost>(world.environment());

    void SetUp() override { host->setPhotos(tilePhotos(1000)); }

    // A pass over photos [from, to) in a column, with the visible and materialise areas given as
    // row ranges of that column.
    static TilePass column(int from, int to, QRectF visible, QRectF materialize)
    {
        TilePass pass;
        for (int i = from; i < to; ++i) pass.placements.push_back(columnPlacement(i));
        pass.visibleRect = visible;
        pass.materializeRect = materialize;
        return pass;
    }
    // Rows [first, last] of the column as a rectangle.
    static QRectF rows(int first, int last) { return QRectF(0, first * 110, 100, (last - first) * 110 + 100); }

    std::set<int> liveIndexes() const
    {
        std::set<int> indexes;
        // Keys made by `column` are plain numbers and can be turned back into photo indexes. The
        // set sorts them, so its first element is the lowest live row.
        for (TileLayer* tile : host->liveTiles()) indexes.insert(tile->key().toInt());
        return indexes;
    }
};

TEST_F(TileHostTest, SevenHundredPlacementsGiveSixHundredFortyTilesVisibleFirst)
{
    // Visible: rows 600 to 699; everything is inside the materialise area.
    host->applyPass(column(0, 700, rows(600, 699), rows(0, 699)));
    // 640 is the most tiles that may be live. The 100 visible rows are served first and the other
    // 540 places go to rows 0 to 539, which makes row 540 the first one left out.
    EXPECT_EQ(host->liveCount(), 640);
    const std::set<int> live = liveIndexes();
    for (int i = 600; i < 700; ++i) EXPECT_TRUE(live.count(i)) << i;
    for (int i = 0; i < 540; ++i) EXPECT_TRUE(live.count(i)) << i;
    EXPECT_FALSE(live.count(540));
    // Loads start in the same order: the visible ones first, asking with the higher priority.
    ASSERT_EQ(world.thumbnails.requests.size(), 640u);
    EXPECT_EQ(world.thumbnails.requests.front().photo, tilePhoto(600).id);
    EXPECT_EQ(world.thumbnails.requests.front().priority, imaging::PhotoImageLoadPriority::userInitiated);
    // Requests 0 to 99 belong to the visible rows, so request 100 is the first for a tile outside
    // the view and starts again from row 0.
    EXPECT_EQ(world.thumbnails.requests[100].photo, tilePhoto(0).id);
    EXPECT_EQ(world.thumbnails.requests[100].priority, imaging::PhotoImageLoadPriority::utility);
    EXPECT_EQ(world.counters.liveTiles, 640);
    EXPECT_EQ(world.counters.maxLiveTiles, 640);
}

TEST_F(TileHostTest, AJumpWithAFullLiveTableFillsTheNewAreaAtOnce)
{
    host->applyPass(column(0, 640, rows(0, 9), rows(0, 639)));
    ASSERT_EQ(host->liveCount(), 640);
    // Scrolled far down: none of the old placements is named any more.
    host->applyPass(column(900, 1000, rows(950, 959), rows(900, 999)));
    // With 640 tiles live there is no room for new ones, so the old tiles have to be recycled
    // before the new rows are filled. In the other order the jump would leave the area empty.
    EXPECT_EQ(liveIndexes().size(), 100u);
    EXPECT_EQ(*liveIndexes().begin(), 900);
    // Of the 640 recycled tiles the pool keeps 160, and the 100 new rows then take theirs from it,
    // leaving 60.
    EXPECT_EQ(host->pooledCount(), 160 - 100); // recycled first, then taken again
    EXPECT_EQ(world.counters.visibleTiles, 10);
}

TEST_F(TileHostTest, InvalidIndexesGetNoTile)
{
    host->setPhotos(tilePhotos(3));
    TilePass pass = column(0, 3, rows(0, 5), rows(0, 5));
    // With 3 photos the valid indexes are 0 to 2, so -1 and 3 are the nearest invalid ones on
    // either side. Both frames lie inside the materialise area, which ends at y = 650, so the
    // index alone rules them out.
    pass.placements.push_back({"minus", -1, QRectF(0, 400, 100, 100)});
    pass.placements.push_back({"count", 3, QRectF(0, 500, 100, 100)});
    host->applyPass(pass);
    EXPECT_EQ(host->liveCount(), 3);
    EXPECT_FALSE(host->liveTile("minus"));
    EXPECT_FALSE(host->liveTile("count"));
}

TEST_F(TileHostTest, AnEmptyPassRecyclesEveryTileIntoAPoolOfAtMost160)
{
    host->applyPass(column(0, 300, rows(0, 9), rows(0, 299)));
    host->setHoveredKey(QString("5"));
    // Pooled tiles remain sublayers of the container, so the drop in this count is the number of
    // tiles really let go: 300 live minus 160 pooled gives 140.
    const auto sublayersBefore = host->container().sublayers().size();
    host->applyPass(TilePass{});
    EXPECT_EQ(host->liveCount(), 0);
    EXPECT_EQ(host->pooledCount(), 160);
    EXPECT_EQ(sublayersBefore - host->container().sublayers().size(), 140u); // released
    // The hovered tile was recycled with the rest, and its key must not outlive it.
    EXPECT_FALSE(host->hoveredKey());
    for (TileLayer* tile : host->container().sublayers()) {
        // A pooled tile is still in the container, so it must be hidden and hold no photo, or it
        // would show up where it last stood.
        EXPECT_TRUE(tile->isHidden());
        EXPECT_FALSE(tile->photo());
    }
}

TEST_F(TileHostTest, TheSamePassTwiceChangesNothingButRetriesFailures)
{
    const TilePass pass = column(0, 20, rows(0, 9), rows(0, 19));
    host->applyPass(pass);
    world.thumbnails.answer(0, false); // the first tile fails
    for (std::size_t i = 1; i < world.thumbnails.requests.size(); ++i) world.thumbnails.answer(i);
    // Taken after all answers have landed, since loading images may itself change the container.
    const auto changes = host->container().changeCount();
    const auto requests = world.thumbnails.requests.size();
    host->applyPass(pass);
    EXPECT_EQ(host->container().changeCount(), changes);
    // The 19 tiles with images ask for nothing; the extra request is the failed tile's retry.
    ASSERT_EQ(world.thumbnails.requests.size(), requests + 1);
    EXPECT_EQ(world.thumbnails.requests.back().photo, tilePhoto(0).id);
}

TEST_F(TileHostTest, OutsideTheMaterialiseAreaTilesAreKeptButNeverMadeOrLoaded)
{
    host->applyPass(column(0, 10, rows(0, 4), rows(0, 9)));
    world.thumbnails.answerAll();
    const auto requests = world.thumbnails.requests.size();
    // Rows 5 to 14 are named but only 0 to 4 can materialise; row 9 moved by 5 points.
    TilePass pass = column(0, 15, rows(0, 4), rows(0, 4));
    // Row 9 is live from the first pass but now outside the materialise area. Moving it shows that
    // such a tile is kept and still follows its placement.
    pass.placements[9].frame.translate(5, 0);
    host->applyPass(pass);
    // Rows 0 to 9 stay, while rows 10 to 14 are named for the first time outside the area and get
    // no tile.
    EXPECT_EQ(host->liveCount(), 10);
    EXPECT_FALSE(host->liveTile("12"));
    EXPECT_EQ(host->liveTile("9")->frame().x(), 5);
    EXPECT_EQ(world.thumbnails.requests.size(), requests);
}

TEST_F(TileHostTest, ZoomingDefersTierChangesToTheSettlePass)
{
    TilePass pass = column(0, 2, rows(0, 1), rows(0, 1));
    pass.pixelsPerUnit = 4; // 400 pixels: tier 512
    host->applyPass(pass);
    world.thumbnails.answer(0); // tile 0 shows 512; tile 1 still loading
    ASSERT_EQ(host->liveTile("0")->loadedTier(), 512);

    pass.pixelsPerUnit = 8; // 800 pixels: tier 1024
    pass.deferTierChanges = true;
    pass.placements.push_back(columnPlacement(2));
    pass.materializeRect = rows(0, 2);
    host->applyPass(pass);
    // Two requests come from the first pass and two from this one. Tile 0 already shows an image,
    // so its step from 512 to 1024 waits for the settle pass.
    ASSERT_EQ(world.thumbnails.requests.size(), 4u);
    EXPECT_EQ(world.thumbnails.requests[2].photo, tilePhoto(1).id); // no image yet: asks at once
    EXPECT_EQ(world.thumbnails.requests[3].photo, tilePhoto(2).id);

    // The settle pass comes 0.4 seconds after the last pass: at 0.39 nothing has happened, at 0.41
    // it has run.
    world.clock.advance(platform::seconds(0.39));
    EXPECT_EQ(world.thumbnails.requests.size(), 4u);
    world.clock.advance(platform::seconds(0.02));
    // One more request is enough, because tiles 1 and 2 asked during the zoom pass and do not ask
    // again.
    ASSERT_EQ(world.thumbnails.requests.size(), 5u);
    EXPECT_EQ(world.thumbnails.requests[4].photo, tilePhoto(0).id);
    EXPECT_EQ(world.thumbnails.requests[4].tier, 1024);
}

TEST_F(TileHostTest, ZoomingOutLowersATierOnlyInTheSettlePass)
{
    TilePass pass = column(0, 1, rows(0, 0), rows(0, 0));
    pass.pixelsPerUnit = 15; // 1500 pixels
    host->applyPass(pass);
    world.thumbnails.answer(0);
    ASSERT_EQ(host->liveTile("0")->loadedTier(), 1536);
    pass.pixelsPerUnit = 4; // 400 pixels
    // `deferTierChanges` is not set here, yet the loaded 1536 image is kept for now: going down a
    // tier waits for the settle pass even in an ordinary pass.
    host->applyPass(pass);
    EXPECT_EQ(world.thumbnails.requests.size(), 1u);
    world.clock.advance(platform::seconds(0.4));
    ASSERT_EQ(world.thumbnails.requests.size(), 2u);
    world.thumbnails.answer(1);
    // 400 pixels need tier 512, so the smaller image replaces the larger one once it arrives.
    EXPECT_EQ(host->liveTile("0")->loadedTier(), 512);
}

TEST_F(TileHostTest, PassesCloseTogetherGiveOneSettlePass)
{
    TilePass pass = column(0, 1, rows(0, 0), rows(0, 0));
    host->applyPass(pass);
    world.thumbnails.answer(0);
    pass.pixelsPerUnit = 8;
    pass.deferTierChanges = true;
    for (int i = 0; i < 3; ++i) {
        host->applyPass(pass);
        // The passes run at 0, 0.1 and 0.2 seconds, and the clock stands at 0.3 after the loop.
        // Each pass replaces the pending settle pass, so the one left is due at 0.6.
        world.clock.advance(platform::seconds(0.1));
    }
    EXPECT_EQ(world.clock.pendingCount(), 1);
    // This brings the clock to 0.59, just short of the settle pass; the last 0.01 reaches it. Had
    // the first pass's timer survived, the request would have gone out at 0.4.
    world.clock.advance(platform::seconds(0.29));
    EXPECT_EQ(world.thumbnails.requests.size(), 1u);
    world.clock.advance(platform::seconds(0.01));
    EXPECT_EQ(world.thumbnails.requests.size(), 2u);
}

// Once scrolling pauses, tiles far from the visible area give up their drawn faces (not their
// images): faces cost about two screens of tiles however far the view has scrolled.
TEST_F(TileHostTest, TheSettlePassDropsFacesFarFromTheVisibleArea)
{
    world.queuesFaceDrawings = true;
    // The host from the fixture took its environment while the flag was off, so its tiles would
    // not queue drawings in `world`. The new host needs its photos set again too.
    host = std::make_unique<TileHost>(world.environment());
    host->setPhotos(tilePhotos(1000));
    host->applyPass(column(0, 20, rows(0, 3), rows(0, 19)));
    world.thumbnails.answerAll();
    // This first call returns no face but queues its drawing, which `drawFaces` then runs for all
    // the tiles together.
    for (TileLayer* tile : host->liveTiles()) (void)tile->face(QSize(100, 100), 4);
    world.drawFaces();
    ASSERT_NE(host->liveTile("0")->latestFace(), nullptr);

    // Rows 16 to 19 cover y = 1760 to 2190, a height of 430. Half of that reaches up to y = 1545,
    // so row 15 (1650 to 1750) keeps its face and row 13 (1430 to 1530) loses it.
    host->applyPass(column(0, 20, rows(16, 19), rows(0, 19)));
    EXPECT_NE(host->liveTile("0")->latestFace(), nullptr); // kept while scrolling
    world.clock.advance(platform::seconds(TileHost::settleSeconds));
    EXPECT_EQ(host->liveTile("0")->latestFace(), nullptr);
    EXPECT_EQ(host->liveTile("13")->latestFace(), nullptr);
    // The image stays, so a tile scrolled back into view can redraw its face without loading
    // again.
    EXPECT_FALSE(host->liveTile("0")->image().isNull());
    EXPECT_NE(host->liveTile("15")->latestFace(), nullptr); // within half a screen
    EXPECT_NE(host->liveTile("18")->latestFace(), nullptr);
}

TEST_F(TileHostTest, HoverMovesScaleAndDepth)
{
    host->applyPass(column(0, 3, rows(0, 2), rows(0, 2)));
    TileLayer* a = host->liveTile("0");
    TileLayer* b = host->liveTile("1");
    host->setHoveredKey(QString("0"));
    host->setHoveredKey(QString("1"));
    // Hover belongs to one tile at a time: moving it to "1" must bring "0" back to its normal
    // scale and depth.
    EXPECT_EQ(a->scale(), 1);
    EXPECT_EQ(a->zPosition(), 0);
    EXPECT_EQ(b->scale(), TileHost::hoverScale);
    EXPECT_EQ(b->zPosition(), 1);
    const auto now = world.clock.now();
    // The growth is animated: halfway, at 0.08 seconds, the tile is still smaller than its final
    // scale, which it has reached by 0.16.
    EXPECT_LT(b->presentedScale(now + platform::seconds(0.08)), TileHost::hoverScale);
    EXPECT_EQ(b->presentedScale(now + platform::seconds(0.16)), TileHost::hoverScale);

    const auto changes = host->container().changeCount();
    host->setHoveredKey(QString("1"));
    // Setting the same key again must leave the container untouched, or each mouse move within a
    // tile could cost a repaint.
    EXPECT_EQ(host->container().changeCount(), changes);

    // The environment reads this flag through a function, so changing it affects the existing
    // host. The new scale then shows at once, with no time passing on the clock.
    world.reduceMotion = true;
    host->setHoveredKey(QString("2"));
    EXPECT_EQ(host->liveTile("2")->presentedScale(world.clock.now()), TileHost::hoverScale);

    // The hovered tile sits on top for hit tests; its scaled frame counts.
    EXPECT_EQ(host->tileAtPoint(QPointF(50, 2 * 110 - 0.5)), host->liveTile("2"));
    // Tile 0 ends at y = 100 and tile 1 starts at 110. Tile 1 is no longer hovered, so its frame
    // does not reach into the gap.
    EXPECT_EQ(host->tileAtPoint(QPointF(50, 105)), nullptr); // the gap
    host->applyPass(column(0, 2, rows(0, 1), rows(0, 1))); // recycles the hovered tile
    EXPECT_FALSE(host->hoveredKey());
}

TEST_F(TileHostTest, APhotoShownTwiceIsFoundNearestTheCentre)
{
    TilePass pass;
    // Tiles are told apart by key, so one photo may have two of them. The visible area is centred
    // on y = 450, as is "near", while "far" is centred on y = 50.
    pass.placements = {{"far", 7, QRectF(0, 0, 100, 100)}, {"near", 7, QRectF(0, 400, 100, 100)}};
    pass.visibleRect = QRectF(0, 300, 100, 300);
    pass.materializeRect = QRectF(0, 0, 100, 700);
    host->applyPass(pass);
    EXPECT_EQ(host->tileForPhotoID(tilePhoto(7).id), host->liveTile("near"));
    // Photo 8 exists in the list but has no tile, so the lookup returns null.
    EXPECT_EQ(host->tileForPhotoID(tilePhoto(8).id), nullptr);
}

TEST_F(TileHostTest, MemoryPressureEmptiesImagesOutsideTheVisibleAreaAndThePool)
{
    Q_EMIT ui::AppNotifications::shared().memoryPressure(); // before any pass: nothing to do, nothing breaks
    host->applyPass(column(0, 200, rows(0, 199), rows(0, 199)));
    // Going from 200 rows to 20 recycles 180 tiles, enough to fill the pool to its cap of 160
    // before the memory warning.
    host->applyPass(column(0, 20, rows(0, 4), rows(0, 19)));
    world.thumbnails.answerAll();
    ASSERT_EQ(host->pooledCount(), 160);
    Q_EMIT ui::AppNotifications::shared().memoryPressure();
    EXPECT_EQ(host->pooledCount(), 0);
    // The emptied pool also leaves the container, so just the 20 live tiles remain as sublayers.
    EXPECT_EQ(host->container().sublayers().size(), 20u);
    EXPECT_EQ(host->liveTile("0")->loadedTier(), 256);
    // Row 10 lies outside the visible rows 0 to 4 and gives up its image, but the tile itself
    // stays live.
    EXPECT_EQ(host->liveTile("10")->loadedTier(), 0);
    EXPECT_EQ(host->liveCount(), 20);
    // The next pass asks again for what was given up.
    const auto requests = world.thumbnails.requests.size();
    host->applyPass(column(0, 20, rows(0, 4), rows(0, 19)));
    // The 5 visible tiles kept their images, so 20 - 5 = 15 ask again.
    EXPECT_EQ(world.thumbnails.requests.size(), requests + 15);
}

TEST_F(TileHostTest, AFailedTileCountsAsLoaded)
{
    host->applyPass(column(0, 1, rows(0, 0), rows(0, 0)));
    EXPECT_EQ(world.counters.visibleTiles, 1);
    EXPECT_EQ(world.counters.loadedVisibleTiles, 0);
    world.thumbnails.answer(0, false);
    // A failed load counts as finished, so one unreadable photo cannot keep the first viewport
    // from being reported as filled.
    EXPECT_EQ(world.counters.loadedVisibleTiles, 1);
    EXPECT_TRUE(world.counters.firstViewportFilled);
}

TEST_F(TileHostTest, SelectionDecoratesLiveTiles)
{
    host->applyPass(column(0, 3, rows(0, 2), rows(0, 2)));
    host->setSelectedIDs({tilePhoto(1).id});
    // The setters are followed by `applySelectionState`, which brings the live tiles in line:
    // photo 1 gets the ring, and its check shows after the second call.
    host->applySelectionState();
    host->setShowsSelectionChecks(true);
    host->applySelectionState();
    EXPECT_FALSE(host->liveTile("1")->parts().ringHidden);
    EXPECT_FALSE(host->liveTile("1")->parts().checkHidden);
    EXPECT_TRUE(host->liveTile("0")->parts().ringHidden);
}

TEST_F(TileHostTest, RecyclingEverythingKeepsThePoolCap)
{
    host->applyPass(column(0, 170, rows(0, 9), rows(0, 169)));
    host->recycleAllTiles();
    EXPECT_EQ(host->liveCount(), 0);
    // Recycling outside a pass obeys the same cap: 160 of the 170 tiles are pooled and the other
    // 10 are not kept.
    EXPECT_EQ(host->pooledCount(), 160);
    EXPECT_EQ(world.counters.liveTiles, 0);
}

} // namespace
