// One tile: its pixel tiers, the loads it starts and drops, its fade and its decorations.

#include "browser/tiles/TileFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::TileLayer;
using imaging::PhotoImageLoadPriority;

// Every request in these tests uses this one priority, so none of them depends on how priorities
// are ranked.
constexpr auto kVisible = PhotoImageLoadPriority::userInitiated;

// Members are destroyed in reverse order, so the fixture lets go of its tile before the container
// that was given its raw pointer, and before the world whose environment it was built with. Keep
// the three declarations in this order.
class TileLayerTest : public ::testing::Test {
protected:
    TileWorld world;
    browser::TileContainer container;
    std::shared_ptr<TileLayer> tile = std::make_shared<TileLayer>(world.environment());

    // The link is made from both ends: the tile is told its container, and the container gets the
    // tile as a sublayer.
    void SetUp() override
    {
        tile->setContainer(&container);
        container.addSublayer(tile.get());
        tile->setFrame(QRectF(0, 0, 200, 150));
    }
    void bind(const photo::PhotoAsset& photo) { tile->configure("k", photo, Qt::gray); }
    // Binds photo 1 and shows an image of `tier`.
    void showing(int tier)
    {
        bind(tilePhoto(1));
        tile->requestTier(tier, kVisible, false);
        // Answers are addressed by position in the list of requests, so the last index is the load
        // that was just started.
        world.thumbnails.answer(world.thumbnails.requests.size() - 1);
        ASSERT_EQ(tile->loadedTier(), tier);
    }
};

TEST(PixelTier, SizesMapToFourTiers)
{
    // Upper bounds are inclusive: 256 stays in tier 256, while 256.01 already needs 512. Zero,
    // negative sizes and NaN fall to the smallest tier, and anything above 1024, infinity
    // included, gets 1536.
    const std::vector<std::pair<double, int>> cases = {
        {0, 256},     {-5, 256},      {256, 256},   {256.01, 512}, {512, 512},          {513, 1024},
        {1024, 1024}, {1024.5, 1536}, {1025, 1536}, {10000, 1536}, {std::nan(""), 256}, {INFINITY, 1536},
    };
    for (const auto& [size, tier] : cases) EXPECT_EQ(browser::pixelTier(size), tier) << size;
}

TEST_F(TileLayerTest, ARequestStartsOneLoadAndALargerOneReplacesIt)
{
    bind(tilePhoto(1));
    tile->requestTier(512, kVisible, false);
    ASSERT_EQ(world.thumbnails.requests.size(), 1u);
    EXPECT_EQ(tile->requestedTier(), 512);
    // The same tier is already on its way, so asking again must not start a second load.
    tile->requestTier(512, kVisible, false);
    EXPECT_EQ(world.thumbnails.requests.size(), 1u);
    tile->requestTier(1024, kVisible, false);
    ASSERT_EQ(world.thumbnails.requests.size(), 2u);
    EXPECT_TRUE(world.thumbnails.requests[0].token.isCancelled());
    EXPECT_EQ(world.thumbnails.requests[1].tier, 1024);
    // The cancelled load's late answer changes nothing.
    world.thumbnails.answer(0);
    EXPECT_EQ(tile->loadedTier(), 0);
    world.thumbnails.answer(1);
    EXPECT_EQ(tile->loadedTier(), 1024);
    // Zero means that no load is outstanding.
    EXPECT_EQ(tile->requestedTier(), 0);
}

TEST_F(TileLayerTest, DowngradesOnlyWhenAllowed)
{
    showing(1024);
    // With the last argument false, a tier below the one shown is ignored, and the request count
    // stays at the single load made by showing().
    tile->requestTier(512, kVisible, false);
    EXPECT_EQ(world.thumbnails.requests.size(), 1u);
    tile->requestTier(512, kVisible, true);
    ASSERT_EQ(world.thumbnails.requests.size(), 2u);
    EXPECT_EQ(tile->currentImage()->width(), 1024); // the old image stays while the new one loads
    world.thumbnails.answer(1);
    EXPECT_EQ(tile->loadedTier(), 512);
    // Going up from 512 to 1536 needs no permission, unlike the step down before it.
    tile->requestTier(1536, kVisible, false);
    EXPECT_EQ(world.thumbnails.requests.back().tier, 1536);
}

TEST_F(TileLayerTest, RebindingKeepsTheImageOnlyForTheSameVersion)
{
    showing(512);
    photo::PhotoAsset same = tilePhoto(1);
    tile->configure("k", same, Qt::gray);
    EXPECT_EQ(tile->loadedTier(), 512);
    // Only the modification date changes here, while the key and the photo stay the same. That is
    // enough to drop the old pixels at once, before any new load is asked for.
    same.sourceModifiedAt = platform::Date{800000000.0};
    tile->configure("k", same, Qt::gray);
    EXPECT_EQ(tile->loadedTier(), 0);
    EXPECT_FALSE(tile->currentImage());
}

TEST_F(TileLayerTest, AResultForAnotherPhotoIsDropped)
{
    bind(tilePhoto(1));
    tile->requestTier(256, kVisible, false);
    bind(tilePhoto(2)); // cancels the first load
    // Both photos ask for the same tier, so the tier alone cannot tell the late answer from the
    // awaited one. The second request must still be pending after the first is answered.
    tile->requestTier(256, kVisible, false);
    world.thumbnails.answer(0);
    EXPECT_EQ(tile->loadedTier(), 0);
    EXPECT_EQ(tile->requestedTier(), 256);
}

TEST_F(TileLayerTest, AFailedLoadLeavesThePlaceholderAndAsksAgainLater)
{
    int arrivals = 0;
    tile->onImageArrived = [&] { ++arrivals; };
    bind(tilePhoto(1));
    tile->requestTier(256, kVisible, false);
    world.thumbnails.answer(0, false);
    EXPECT_TRUE(tile->failed());
    // The arrival callback also runs for a failed load, so it reports that a load has ended, not
    // that there is an image.
    EXPECT_EQ(arrivals, 1);
    // Back at zero, the tile accepts the same tier again, which is what makes the retry below
    // possible.
    EXPECT_EQ(tile->requestedTier(), 0);
    tile->requestTier(256, kVisible, false);
    EXPECT_EQ(world.thumbnails.requests.size(), 2u);
    // Discarding keeps the failure; showing an image clears it.
    tile->discardImage();
    EXPECT_TRUE(tile->failed());
    world.thumbnails.answer(1);
    EXPECT_EQ(tile->loadedTier(), 0); // the discard cancelled that load
    tile->requestTier(256, kVisible, false);
    world.thumbnails.answer(2);
    EXPECT_FALSE(tile->failed());
}

TEST_F(TileLayerTest, AFirstImageOnScreenFadesIn)
{
    struct Case {
        const char* name;
        bool onScreen;
        bool reduceMotion;
        bool alreadyShown;
        bool fades;
    };
    const std::vector<Case> cases = {
        {"on screen", true, false, false, true},
        {"reduced motion", true, true, false, false},
        {"in the margin", false, false, false, false},
        {"a replacement tier", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One tile serves all the rows. Without this reset the image of the previous row would
        // make the next one a replacement, and nothing would fade.
        tile->prepareForReuse();
        world.reduceMotion = c.reduceMotion;
        tile->isOnScreen = [&c] { return c.onScreen; };
        bind(tilePhoto(1));
        if (c.alreadyShown) {
            tile->requestTier(256, kVisible, false);
            world.thumbnails.answer(world.thumbnails.requests.size() - 1);
            // The first image of this row fades in as well, and a second is ample for that to
            // finish before the larger tier replaces it.
            world.clock.advance(platform::seconds(1));
        }
        tile->requestTier(512, kVisible, false);
        world.thumbnails.answer(world.thumbnails.requests.size() - 1);
        const auto shown = world.clock.now();
        if (c.fades) {
            EXPECT_EQ(tile->presentedImageOpacity(shown), 0);
            // Halfway through the 0.14 seconds the opacity only has to lie between 0.4 and 1,
            // which leaves the exact easing curve open.
            EXPECT_GT(tile->presentedImageOpacity(shown + platform::seconds(0.07)), 0.4);
            EXPECT_LT(tile->presentedImageOpacity(shown + platform::seconds(0.07)), 1);
            EXPECT_TRUE(tile->isAnimating(shown));
        }
        EXPECT_EQ(tile->presentedImageOpacity(shown + platform::seconds(0.14)), 1);
        if (!c.fades) {
            EXPECT_EQ(tile->presentedImageOpacity(shown), 1);
        }
    }
}

TEST_F(TileLayerTest, HeartAndCheckDecorations)
{
    tile->configure("k", tilePhoto(1, true), Qt::gray);
    EXPECT_FALSE(tile->parts().heartHidden);
    // In these two calls the ring follows the first argument and the check the second. The heart
    // gives way to the check and returns when the check goes.
    tile->applySelection(true, true); // selection mode, selected
    EXPECT_TRUE(tile->parts().heartHidden);
    EXPECT_FALSE(tile->parts().checkHidden);
    EXPECT_FALSE(tile->parts().ringHidden);
    tile->applySelection(true, false); // selection mode left
    EXPECT_FALSE(tile->parts().heartHidden);
    EXPECT_TRUE(tile->parts().checkHidden);
    EXPECT_FALSE(tile->parts().ringHidden);
    tile->configure("k", tilePhoto(2, false), Qt::gray);
    EXPECT_TRUE(tile->parts().heartHidden);
}

TEST_F(TileLayerTest, BadgesScaleWithTheRingAndTheTile)
{
    struct Case {
        double width;
        QRectF ring;
        QRectF check;
        QRectF heart;
    };
    // The ring reaches 3 beyond each edge, so 200 × 150 becomes 206 × 156 and radius 6 becomes 9.
    // The check keeps 6 from the right edge (200 - 172 - 22) and the heart 9 (200 - 179 - 12). On
    // the tile 30 wide both shrink, to 10 and 7.5, but keep those distances: 30 - 14 - 10 = 6 and
    // 30 - 13.5 - 7.5 = 9.
    const std::vector<Case> cases = {
        {200, QRectF(-3, -3, 206, 156), QRectF(172, 6, 22, 22), QRectF(179, 9, 12, 12)},
        {30, QRectF(-3, -3, 36, 156), QRectF(14, 6, 10, 10), QRectF(13.5, 9, 7.5, 7.5)},
    };
    for (const Case& c : cases) {
        tile->setFrame(QRectF(0, 0, c.width, 150));
        tile->applyGeometry(6, 2);
        EXPECT_EQ(tile->parts().ringFrame, c.ring);
        EXPECT_EQ(tile->parts().ringRadius, 9);
        EXPECT_EQ(tile->parts().checkFrame, c.check);
        EXPECT_EQ(tile->parts().heartFrame, c.heart);
    }
    // The same size and radius lay out nothing again.
    const auto before = container.changeCount();
    // The last row left width 30 and radius 6 in place, so only the second argument differs, and
    // it must not cause a change in the container.
    tile->applyGeometry(6, 3);
    EXPECT_EQ(container.changeCount(), before);
}

TEST_F(TileLayerTest, ReuseForgetsEverythingButTheBadgesOwner)
{
    showing(512);
    tile->setZPosition(1);
    tile->setScale(1.02, {});
    tile->applySelection(true, true);
    tile->prepareForReuse();
    // A reused tile must carry nothing over to its next photo: the binding, the image, the scale,
    // the stacking order and the selection marks all return to their defaults.
    EXPECT_FALSE(tile->photo());
    EXPECT_TRUE(tile->key().isEmpty());
    EXPECT_EQ(tile->loadedTier(), 0);
    EXPECT_FALSE(tile->currentImage());
    EXPECT_EQ(tile->scale(), 1);
    EXPECT_EQ(tile->zPosition(), 0);
    EXPECT_TRUE(tile->parts().ringHidden);
    EXPECT_TRUE(tile->parts().checkHidden);
    EXPECT_FALSE(tile->onImageArrived);
}

} // namespace
