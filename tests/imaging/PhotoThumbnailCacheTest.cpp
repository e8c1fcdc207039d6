/*
 * Runs the thumbnail cache against a real temporary folder, covering queued JPEG writes, memory
 * entries charged to a ledger, clearing and trimming by size. Tests that depend on the queue's
 * contents pause disk writes, fill the queue, then resume and wait before they look at the folder.
 * Coroutine results are fetched through await(). The trim tests put files of chosen size and age
 * straight into the folder, bypassing the queue.
 */
#include "imaging/PhotoThumbnailCache.h"

#include "AsyncTestSupport.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace borealith::imaging;
using borealith::testing::TempFolder;

namespace {

// Four bytes a pixel and no row padding, so an image costs width * height * 4 bytes in the
// expectations below.
QImage filled(int width, int height, QColor colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGBX8888);
    image.fill(colour);
    return image;
}

// Lets a plain test body use a coroutine: it spins until the captured outcome is marked done, then
// copies the value out.
template <class T>
T await(QCoro::Task<T> task)
{
    auto outcome = borealith::testing::capture(std::move(task));
    EXPECT_TRUE(borealith::testing::spinUntil([&] { return outcome->done; }));
    return *outcome->value;
}

class PhotoThumbnailCacheTest : public ::testing::Test {
protected:
    // The order of these members matters: root is derived from folder, and cache is built from
    // ledger and root. Destruction runs in reverse, so the cache goes before the ledger it refers
    // to and the folder it writes in.
    TempFolder folder;
    QString root = folder.file(QStringLiteral("Thumbnails"));
    CacheCostLedger ledger{QStringLiteral("Thumbnails-test")};
    PhotoThumbnailCache cache{ledger, root};

    QString fileOf(const QString& key) const { return root + QLatin1Char('/') + thumbnailCacheName(key) + ".jpg"; }
};

TEST_F(PhotoThumbnailCacheTest, QueuedWritesOfOneKeyCoalesceIntoTheLatestImage)
{
    // Paused, so the first image is still queued when the second arrives for the same key.
    cache.setDiskWritesPaused(true);
    cache.enqueueDiskWrite(filled(10, 10, Qt::red), QStringLiteral("k"));
    cache.enqueueDiskWrite(filled(20, 10, Qt::blue), QStringLiteral("k"));
    // The second image replaces the first in the count: 800 bytes, not 400 + 800.
    EXPECT_EQ(cache.pendingDiskWriteBytes(), 20 * 10 * 4);
    EXPECT_FALSE(cache.diskPath(QStringLiteral("k"))); // queued is not on disk
    cache.setDiskWritesPaused(false);
    cache.waitForDiskWrites();
    ASSERT_TRUE(cache.diskPath(QStringLiteral("k")));
    const QImage written(*cache.diskPath(QStringLiteral("k")));
    // The width identifies the later image exactly, which colours after lossy JPEG would not.
    EXPECT_EQ(written.width(), 20);
    EXPECT_EQ(QDir(root).entryList(QDir::Files).size(), 1);
}

TEST_F(PhotoThumbnailCacheTest, TheQueueDropsItsOldestBeyond64ButKeepsAnOversizedNewest)
{
    cache.setDiskWritesPaused(true);
    // Keys "0" to "64" make 65 entries, one too many, so "0" is dropped.
    for (int i = 0; i < 65; ++i) cache.enqueueDiskWrite(filled(8, 8), QString::number(i));
    EXPECT_EQ(cache.pendingDiskWriteCount(), 64);
    // 4000 * 3200 * 4 is 51,200,000 bytes. That pushes out all 64 waiting entries, yet the newest
    // stays although it is over the limit by itself.
    cache.enqueueDiskWrite(filled(4000, 3200), QStringLiteral("huge")); // 51.2 MB alone
    EXPECT_EQ(cache.pendingDiskWriteCount(), 1);
    cache.setDiskWritesPaused(false);
    cache.waitForDiskWrites();
    EXPECT_TRUE(cache.diskPath(QStringLiteral("huge")));
    EXPECT_FALSE(cache.diskPath(QStringLiteral("0")));
}

TEST_F(PhotoThumbnailCacheTest, AClearDropsEverythingQueuedAndOnlyRemovesThumbnails)
{
    cache.enqueueDiskWrite(filled(8, 8), QStringLiteral("written"));
    cache.waitForDiskWrites();
    QFile other(root + "/notes.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    cache.setDiskWritesPaused(true);
    cache.enqueueDiskWrite(filled(8, 8), QStringLiteral("queued"));
    cache.cacheInMemory(filled(8, 8), QStringLiteral("name"));
    EXPECT_EQ(await(cache.removeAll()), std::nullopt);
    cache.setDiskWritesPaused(false);
    // Gives a write that had outlived the clear the chance to land, so the listing below would
    // show it.
    cache.waitForDiskWrites();
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{"notes.txt"});
    EXPECT_FALSE(cache.memoryImage(QStringLiteral("name")));
    EXPECT_EQ(cache.ledger().state(), (CacheCostLedger::State{0, 0}));
}

// The fixture only names the root folder and does not create it. A missing folder counts as empty,
// and clearing it reports no error.
TEST_F(PhotoThumbnailCacheTest, AMissingFolderHasNoFilesAndClearsCleanly)
{
    EXPECT_EQ(await(cache.diskStats()), (PhotoThumbnailCacheStats{0, 0}));
    EXPECT_EQ(await(cache.removeAll()), std::nullopt);
}

TEST_F(PhotoThumbnailCacheTest, PurgingMemoryKeepsTheFiles)
{
    cache.cacheInMemory(filled(16, 16), thumbnailCacheName(QStringLiteral("k")));
    cache.enqueueDiskWrite(filled(16, 16), QStringLiteral("k"));
    cache.waitForDiskWrites();
    // 16 * 16 * 4 = 1024 bytes for one entry: the disk write of the same image adds no second
    // charge.
    EXPECT_EQ(cache.ledger().state(), (CacheCostLedger::State{16 * 16 * 4, 1}));
    cache.purgeMemory();
    EXPECT_EQ(cache.ledger().state(), (CacheCostLedger::State{0, 0}));
    EXPECT_TRUE(cache.diskPath(QStringLiteral("k")));
    EXPECT_EQ(await(cache.diskStats()).fileCount, 1);
    // The shared ledger stays at zero because this cache was given its own.
    EXPECT_EQ(CacheCostLedger::thumbnails().state(), (CacheCostLedger::State{0, 0}));
}

TEST_F(PhotoThumbnailCacheTest, TransparentThumbnailsAreFlattenedOntoTheTileBackground)
{
    QImage alpha(10, 10, QImage::Format_RGBA8888);
    alpha.fill(Qt::transparent);
    const QImage flat = PhotoThumbnailCache::flattenedForCaching(alpha);
    EXPECT_FALSE(flat.hasAlphaChannel());
    // Before encoding the colour must match exactly; after the JPEG round trip below, red may be
    // off by up to 3.
    EXPECT_EQ(flat.pixelColor(5, 5).rgb(), PhotoThumbnailCache::tileBackground().rgb());
    const std::optional<QByteArray> jpeg = PhotoThumbnailCache::jpegThumbnailData(alpha);
    ASSERT_TRUE(jpeg);
    const QImage decoded = QImage::fromData(*jpeg);
    EXPECT_LE(std::abs(decoded.pixelColor(5, 5).red() - PhotoThumbnailCache::tileBackground().red()), 3);
}

// Sparse files: sizes past 2 GiB without using the disk.
class PhotoThumbnailCacheTrimTest : public PhotoThumbnailCacheTest {
protected:
    // Makes the folder first, as no queued write has done so. The time is set after the resize,
    // because changing the size would itself update the modification time.
    void makeFile(const QString& name, qint64 size, qint64 ageSeconds)
    {
        QDir().mkpath(root);
        QFile file(root + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    QStringList remaining() const { return QDir(root).entryList(QDir::Files, QDir::Name); }
};

TEST_F(PhotoThumbnailCacheTrimTest, ExactlyTwoGibibytesIsKept)
{
    // Two files of 2^30 bytes make exactly 2^31, and trimming starts only above that.
    makeFile("a.jpg", 1LL << 30, 300);
    makeFile("b.jpg", 1LL << 30, 200);
    makeFile("c.JPG", 1LL << 30, 900); // not ours: neither counted nor removed
    cache.trimDiskIfNeeded();
    EXPECT_EQ(remaining(), (QStringList{"a.jpg", "b.jpg", "c.JPG"}));
}

// The .jpg files add up to 2^31 + 1 bytes. Removing a.jpg, the oldest of them, leaves 2^30 + 1,
// which is low enough for b.jpg to stay. d.png is older still but is neither counted nor removed,
// and diskStats leaves it out too.
TEST_F(PhotoThumbnailCacheTrimTest, OneByteMoreRemovesTheOldestDownToTheMark)
{
    makeFile("a.jpg", 1LL << 30, 300);
    makeFile("b.jpg", 1LL << 30, 200);
    makeFile("c.jpg", 1, 100);
    makeFile("d.png", 1LL << 30, 900);
    cache.trimDiskIfNeeded();
    EXPECT_EQ(remaining(), (QStringList{"b.jpg", "c.jpg", "d.png"}));
    EXPECT_EQ(await(cache.diskStats()), (PhotoThumbnailCacheStats{2, (1LL << 30) + 1}));
}

} // namespace
