/*
 * Checks that a ledger's byte total and entry count stay equal to what its images really occupy,
 * first by calling the ledger directly and then through a cache built on it. Inserts,
 * replacements, evictions and clearing in the cache must all show up in the ledger's state,
 * written as {bytes, entries}. Images are kept tiny so that the sums can be done by hand. The last
 * test is separate and pins down how cache keys become digest names.
 */
#include "imaging/CacheCostLedger.h"
#include "imaging/MemoryImageCache.h"

#include <gtest/gtest.h>

using namespace borealith::imaging;
using State = CacheCostLedger::State;

namespace {

QImage image(int width, int height)
{
    // Four bytes a pixel leave no row padding, so the cost is width × height × 4: a 10 × 10 image
    // costs 400.
    QImage result(width, height, QImage::Format_RGBX8888);
    result.fill(Qt::gray);
    return result;
}

TEST(CacheCostLedgerTest, EachEntryIsCountedAndUncountedAtMostOnce)
{
    CacheCostLedger ledger(QStringLiteral("test"));
    CachedImage entry(image(10, 10));
    // Removing an entry that was never added must not subtract its 400 bytes.
    ledger.remove(entry);
    EXPECT_EQ(ledger.state(), (State{0, 0}));
    ledger.add(entry);
    ledger.add(entry);
    EXPECT_EQ(ledger.state(), (State{400, 1}));
    ledger.remove(entry);
    ledger.remove(entry);
    EXPECT_EQ(ledger.state(), (State{0, 0}));
}

TEST(CacheCostLedgerTest, TotalsNeverDropBelowZeroAfterAReset)
{
    CacheCostLedger ledger(QStringLiteral("test"));
    CachedImage entry(image(4, 4));
    ledger.add(entry);
    ledger.reset();
    // The entry was added before the reset, so a plain subtraction would take the total to 0 - 64.
    ledger.remove(entry);
    EXPECT_EQ(ledger.state(), (State{0, 0}));
}

TEST(CacheCostLedgerTest, ReplacingUnderAKeyCountsOnlyTheNewImage)
{
    CacheCostLedger ledger(QStringLiteral("previews-test"));
    // Declared after the ledger, so the cache is destroyed first, while the ledger it reports to
    // still exists.
    MemoryImageCache cache(ledger, 6, 1 << 20);
    insertCachedImage(image(10, 10), QStringLiteral("k"), cache);
    insertCachedImage(image(20, 10), QStringLiteral("k"), cache);
    // 20 × 10 × 4 = 800; had the replaced image stayed counted, this would be {1200, 2}.
    EXPECT_EQ(ledger.state(), (State{800, 1}));
    EXPECT_EQ(cache.object(QStringLiteral("k"))->image().width(), 20);
    EXPECT_EQ(CacheCostLedger::previews().state(), (State{0, 0}));
}

TEST(CacheCostLedgerTest, EvictionsFollowTheCountAndCostLimits)
{
    CacheCostLedger ledger(QStringLiteral("test"));
    // The cost limit is far out of reach here, so only the count of 6 can evict: seven inserts
    // leave 6 × 400 = 2400.
    MemoryImageCache byCount(ledger, 6, 1 << 30);
    for (int i = 0; i < 7; ++i) insertCachedImage(image(10, 10), QString::number(i), byCount);
    EXPECT_EQ(byCount.count(), 6);
    EXPECT_EQ(ledger.state(), (State{2400, 6}));
    EXPECT_FALSE(byCount.object(QStringLiteral("0"))); // the least recently used left first

    CacheCostLedger costLedger(QStringLiteral("test"));
    MemoryImageCache byCost(costLedger, 100, 1000);
    insertCachedImage(image(10, 10), QStringLiteral("a"), byCost);
    insertCachedImage(image(10, 10), QStringLiteral("b"), byCost);
    // The lookup itself matters: it makes "a" more recent than "b". Inserting "c" would bring the
    // cost to 1200, over 1000, so "b" is the one to go.
    byCost.object(QStringLiteral("a"));
    insertCachedImage(image(10, 10), QStringLiteral("c"), byCost);
    EXPECT_TRUE(byCost.object(QStringLiteral("a")));
    EXPECT_FALSE(byCost.object(QStringLiteral("b")));
    EXPECT_EQ(costLedger.state(), (State{800, 2}));

    byCost.removeAllObjects();
    EXPECT_EQ(costLedger.state(), (State{0, 0}));
}

TEST(CacheCostLedgerTest, DigestNamesAreLowerCaseSha256OfTheExactBytes)
{
    EXPECT_EQ(thumbnailCacheName(QString()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(thumbnailCacheName(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Composed and decomposed "é" are different bytes, hence different names.
    EXPECT_NE(thumbnailCacheName(QStringLiteral("caf\u00e9")), thumbnailCacheName(QStringLiteral("cafe\u0301")));
    // SHA-256 gives 32 bytes, so 64 hex digits however long the key is, and the key's slashes and
    // colons never reach the name.
    const QString name = thumbnailCacheName(QStringLiteral("thumbnail:file:/a.jpg:0:pixels-256"));
    EXPECT_EQ(name.size(), 64);
    EXPECT_EQ(name, name.toLower());
}

} // namespace
