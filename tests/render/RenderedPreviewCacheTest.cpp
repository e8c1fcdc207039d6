/*
 * Exercises the two tiers of the preview cache, memory in front of a folder of JPEG files: lookup
 * order, failed writes, limits, trimming and odd things found at a cache path. Where memory alone
 * is under test, a plain file takes the place of the folder so that nothing can come back from
 * disk. A second cache object on the same folder, or evictMemory, leaves the disk as the one
 * remaining source.
 */
#include "render/RenderedPreviewCache.h"

#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

// The photo identity is the one part that varies, so equal strings give equal keys and different
// strings give separate entries and files.
RenderedPreviewCacheKey keyFor(const QString& photo)
{
    RenderPlan plan;
    plan.photoIdentity = photo;
    plan.sourceRevision = "0";
    plan.presetID = plan.templateID = "just_frame";
    plan.optionsFingerprint = QString(64, 'b');
    plan.canvasSize = {48, 32};
    plan.output = {RenderPlanOutputKind::draft, "JPEG", 0.92, "removeLocation"};
    return RenderedPreviewCacheKey::fromPlan(plan);
}

// 48 x 32 pixels at 4 bytes each make 6144 bytes, the number the cost limit test builds on.
QImage picture(QColor color)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A sparse file of `size` bytes written `ageSeconds` ago: large sizes cost no disk space.
void sparseFile(const QString& path, qint64 size, qint64 ageSeconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

TEST(RenderedPreviewCache, MemoryThenDiskThenMemoryAgain)
{
    TempFolder folder;
    RenderedPreviewCache cache(folder.file("previews"));
    const auto key = keyFor("file:/a.jpg");
    EXPECT_FALSE(testing::awaitTask(cache.image(key)).has_value());
    testing::awaitTask(cache.store(picture(Qt::red), key));
    const auto fromMemory = testing::awaitTask(cache.image(key));
    ASSERT_TRUE(fromMemory.has_value());
    // The memory tier returns the stored pixels unchanged, so the colour can be compared exactly.
    EXPECT_EQ(fromMemory->pixelColor(10, 10), QColor(Qt::red));
    EXPECT_TRUE(QFileInfo::exists(folder.file("previews/" + key.fileStem() + ".jpg")));

    // A new run: only the disk tier is left.
    RenderedPreviewCache restarted(folder.file("previews"));
    const auto fromDisk = restarted.imageNow(key);
    ASSERT_TRUE(fromDisk.has_value());
    EXPECT_EQ(fromDisk->size(), QSize(48, 32));
    // JPEG is lossy, so the red read back from disk is only required to be close to 255.
    EXPECT_GT(fromDisk->pixelColor(10, 10).red(), 240);
    // With the file gone, a second hit proves that the disk read put the picture into memory.
    QFile::remove(restarted.filePath(key));
    EXPECT_TRUE(restarted.imageNow(key).has_value()); // now held in memory
}

// A write that fails is not reported to the caller, and the picture stays available in memory. The
// store does not count towards the next trim either, and after the eviction the lookup misses
// because nothing reached the disk.
TEST(RenderedPreviewCache, AFailedDiskWriteStillServesFromMemory)
{
    TempFolder folder;
    QFile blocker(folder.file("previews"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    RenderedPreviewCache cache(folder.file("previews"));
    const auto key = keyFor("file:/b.jpg");
    cache.storeNow(picture(Qt::blue), key);
    EXPECT_TRUE(cache.imageNow(key).has_value());
    EXPECT_EQ(cache.storesSinceTrim(), 0);
    cache.evictMemory();
    EXPECT_FALSE(cache.imageNow(key).has_value());
}

TEST(RenderedPreviewCache, AFileThatIsNotAnImageIsAMissAndStays)
{
    TempFolder folder;
    RenderedPreviewCache cache(folder.path());
    const auto key = keyFor("file:/c.jpg");
    QFile file(cache.filePath(key));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a jpeg");
    file.close();
    EXPECT_FALSE(cache.imageNow(key).has_value());
    // A lookup does not delete what it cannot decode; the file is left in place.
    EXPECT_TRUE(QFileInfo::exists(cache.filePath(key)));
}

TEST(RenderedPreviewCache, MemoryIsBoundedByCountAndCost)
{
    TempFolder folder;
    QFile blocker(folder.file("previews"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // memory only: the folder cannot be made
    blocker.close();
    RenderedPreviewCacheLimits limits;
    // With room for two, the third store pushes out the oldest picture, "1".
    limits.countLimit = 2;
    RenderedPreviewCache counted(folder.file("previews"), limits);
    for (const char* name : {"1", "2", "3"}) counted.storeNow(picture(Qt::green), keyFor(name));
    EXPECT_FALSE(counted.imageNow(keyFor("1")).has_value());
    EXPECT_TRUE(counted.imageNow(keyFor("3")).has_value());

    // The count limit is raised well above three so that the cost limit is what evicts: 2 * 6144 =
    // 12288 bytes hold two pictures, and the third drops "1" but keeps "2".
    limits.countLimit = 96;
    limits.costLimit = qint64(48 * 4 * 32) * 2; // two pictures
    RenderedPreviewCache costed(folder.file("previews"), limits);
    for (const char* name : {"1", "2", "3"}) costed.storeNow(picture(Qt::green), keyFor(name));
    EXPECT_FALSE(costed.imageNow(keyFor("1")).has_value());
    EXPECT_TRUE(costed.imageNow(keyFor("2")).has_value());
}

// Trimming runs on every 24th store, not as soon as the folder is too large. The 20 MB file is
// over the 10 MB threshold from the start, yet survives 23 stores; the next one trims and sets the
// counter back to 0.
TEST(RenderedPreviewCache, TheTwentyFourthStoreTrims)
{
    TempFolder folder;
    RenderedPreviewCacheLimits limits;
    limits.trimThreshold = 10'000'000;
    limits.trimTarget = 5'000'000;
    RenderedPreviewCache cache(folder.path(), limits);
    sparseFile(folder.file("old.jpg"), 20'000'000, 3600);
    for (int i = 0; i < 23; ++i) cache.storeNow(picture(Qt::gray), keyFor(QString::number(i)));
    EXPECT_EQ(cache.storesSinceTrim(), 23);
    EXPECT_TRUE(QFileInfo::exists(folder.file("old.jpg")));
    // The loop used the names 0 to 22, so "24" is a new key and a new file. That makes 24
    // previews, which together are small enough to remain once old.jpg is gone.
    cache.storeNow(picture(Qt::gray), keyFor("24"));
    EXPECT_EQ(cache.storesSinceTrim(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file("old.jpg")));
    EXPECT_EQ(QDir(folder.path()).entryList({"*.jpg"}).size(), 24);
}

// Runs with the default limits: trimming starts above 2 GiB and stops once at most 1.6 GiB is
// left. The ages fix the order of deletion, a.jpg first.
TEST(RenderedPreviewCache, TrimDeletesOldestJpgFilesDownToTheTarget)
{
    constexpr qint64 gib = qint64(1) << 30;
    TempFolder folder;
    RenderedPreviewCache cache(folder.path());
    // Exactly 2 GiB: nothing is deleted.
    sparseFile(folder.file("a.jpg"), gib, 300);
    sparseFile(folder.file("b.jpg"), gib, 200);
    // Neither this file nor the hidden one is counted or deleted. If they were, the total would be
    // 4 GiB and, being the oldest, they would go first.
    sparseFile(folder.file("other.png"), gib, 900);
    sparseFile(folder.file(".hidden.jpg"), gib, 900);
    cache.trimNow();
    EXPECT_TRUE(QFileInfo::exists(folder.file("a.jpg")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("b.jpg")));

    // One byte more: the oldest goes, until at most 1.6 GiB remain.
    sparseFile(folder.file("c.jpg"), 1, 100);
    // The total is now 2 GiB + 1 byte. Removing a.jpg leaves 1 GiB + 1 byte, which is below the
    // target, so b.jpg stays.
    cache.trimNow();
    EXPECT_FALSE(QFileInfo::exists(folder.file("a.jpg")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("b.jpg")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("c.jpg")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("other.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.file(".hidden.jpg")));
}

// A FIFO, a folder or a link to an endless device where a preview file should be: each is a miss,
// and the read ends instead of waiting for a writer or reading for ever.
TEST(RenderedPreviewCache, WhatIsNotARegularFileAtACachePathIsAMissThatNeverBlocks)
{
    enum class Kind { fifo, folder, endlessDevice, linkToPreview };
    for (const Kind kind : {Kind::fifo, Kind::folder, Kind::endlessDevice, Kind::linkToPreview}) {
        // A fresh folder per kind, since they would all claim the same path.
        TempFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.file("previews")));
        RenderedPreviewCache cache(folder.file("previews"));
        const auto key = keyFor("file:/hostile.jpg");
        const QByteArray path = QFile::encodeName(cache.filePath(key));
        switch (kind) {
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); break;
        case Kind::folder: ASSERT_EQ(::mkdir(path.constData(), 0700), 0); break;
        case Kind::endlessDevice: ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); break;
        case Kind::linkToPreview: {
            // A real preview, reached through a link the cache never writes.
            RenderedPreviewCache other(folder.file("elsewhere"));
            // The target is a picture that decodes, so a miss can only come from the path being a
            // link.
            other.storeNow(picture(Qt::blue), key);
            ASSERT_EQ(::symlink(QFile::encodeName(other.filePath(key)).constData(), path.constData()), 0);
            break;
        }
        }
        // The lookup runs on a thread of its own so that a read that hangs becomes a test failure
        // after 20 seconds instead of a test run that does not end.
        std::promise<bool> found;
        std::future<bool> done = found.get_future();
        std::thread reader([&] { found.set_value(cache.imageNow(key).has_value()); });
        const bool finished = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (!finished) {
            // Free the reader so the test can end: a writer opening the FIFO releases its open().
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK, opening a FIFO that has no reader fails at once with -1, and then
            // there is nothing to close.
            if (writer >= 0) ::close(writer);
        }
        // Joined before the assertion: ASSERT_TRUE returns on failure, and destroying a thread
        // that is still joinable ends the process. The thread also uses cache, key and found by
        // reference.
        reader.join();
        ASSERT_TRUE(finished) << "the read blocked, case " << int(kind);
        EXPECT_FALSE(done.get()) << "case " << int(kind);
    }
}

} // namespace
} // namespace borealith::render
