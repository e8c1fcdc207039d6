/*
 * Checks the limits, replacement and emptying of PhotoPreviewCache by storing small images and
 * reading back the count and the ledger, which holds total cost and number of entries. Each test
 * has its own ledger and pressure source, so no cost carries over between tests.
 */
#include "imaging/PhotoPreviewCache.h"

#include <gtest/gtest.h>

using namespace borealith::imaging;
using borealith::platform::MemoryPressureLevel;
using borealith::platform::MemoryPressureSource;
using State = CacheCostLedger::State;

namespace {

// Uses four bytes a pixel, which makes costs easy to work out: 10x10 costs 400 and 30x10 costs
// 1200.
QImage filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBX8888);
    image.fill(Qt::gray);
    return image;
}

TEST(PhotoPreviewCacheTest, ASeventhPreviewEvictsDownToSix)
{
    MemoryPressureSource pressure;
    CacheCostLedger ledger{QStringLiteral("previews-test")};
    PhotoPreviewCache cache(ledger, 6, PhotoPreviewCache::defaultCostLimit, pressure);
    for (int i = 0; i < 7; ++i) cache.store(filled(10, 10), QString::number(i));
    EXPECT_EQ(cache.count(), 6);
    EXPECT_EQ(cache.ledger().state(), (State{6 * 400, 6}));
    EXPECT_EQ(cache.ledger().name(), QStringLiteral("previews-test"));
    // The shared ledger must stay at zero, since this cache was given another one.
    EXPECT_EQ(CacheCostLedger::previews().state(), (State{0, 0}));
}

TEST(PhotoPreviewCacheTest, StoringUnderAnExistingKeyReplacesIt)
{
    MemoryPressureSource pressure;
    CacheCostLedger ledger{QStringLiteral("previews-test")};
    PhotoPreviewCache cache(ledger, PhotoPreviewCache::defaultCountLimit, 1 << 20, pressure);
    cache.store(filled(10, 10), QStringLiteral("k"));
    cache.store(filled(30, 10), QStringLiteral("k"));
    EXPECT_EQ(cache.image(QStringLiteral("k"))->width(), 30);
    // Only the new image is charged: 1200 and one entry, not 1600 and two.
    EXPECT_EQ(cache.ledger().state(), (State{1200, 1}));
}

TEST(PhotoPreviewCacheTest, APressureEventEmptiesTheCacheThroughOneHandler)
{
    MemoryPressureSource pressure;
    CacheCostLedger ledger{QStringLiteral("previews-test")};
    PhotoPreviewCache cache(ledger, 6, PhotoPreviewCache::defaultCostLimit, pressure);
    cache.installMemoryPressureHandler();
    cache.installMemoryPressureHandler();
    EXPECT_TRUE(cache.hasMemoryPressureHandler());
    cache.store(filled(10, 10), QStringLiteral("k"));
    int calls = 0;
    pressure.addHandler([&](MemoryPressureLevel) { ++calls; });
    // Handlers have run when this returns, so the results are read at once.
    pressure.simulate(MemoryPressureLevel::critical);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cache.image(QStringLiteral("k")));
    EXPECT_EQ(cache.ledger().state(), (State{0, 0}));
}

} // namespace
