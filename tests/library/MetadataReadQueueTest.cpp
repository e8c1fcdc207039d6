// The scan's metadata reads on every core: each file read once, records handed over in the order
// they finished, a take that waits for as many as it asked for, and a dropped queue that stops
// reading.
#include "library/store/MetadataReadQueue.h"

#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using borealith::library::MetadataReadQueue;
using borealith::library::PhotoFileFingerprint;
using borealith::library::PhotoIndexRecord;
using borealith::photo::PhotoAsset;
using borealith::testing::awaitTask;

namespace {

std::vector<PhotoFileFingerprint> files(int count)
{
    std::vector<PhotoFileFingerprint> result;
    for (int i = 0; i < count; ++i)
        result.push_back({QStringLiteral("sub/IMG_%1.jpg").arg(i), 100 + i, borealith::platform::Date{7e8 + i}});
    return result;
}

// Counts reads from any thread; a read of `slowPath` waits until it is released.
struct Reads {
    std::atomic<int> count{0};
    std::atomic<bool> released{true};
    QString slowPath;

    MetadataReadQueue::ReadAsset reader(std::shared_ptr<Reads> self)
    {
        return [self](const QString& path) {
            if (path == self->slowPath)
                while (!self->released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++self->count;
            PhotoAsset photo;
            photo.filename = path.section(QLatin1Char('/'), -1);
            return photo;
        };
    }
};

std::vector<PhotoIndexRecord> takeAll(MetadataReadQueue& queue, std::size_t step)
{
    std::vector<PhotoIndexRecord> all;
    while (all.size() < queue.total()) {
        auto taken = awaitTask(queue.take(step));
        EXPECT_GE(taken.size(), std::min(step, queue.total() - all.size()));
        for (auto& record : taken) all.push_back(std::move(record));
    }
    return all;
}

} // namespace

TEST(MetadataReadQueueTest, EveryFileIsReadOnceWithItsFingerprintAndFileURL)
{
    auto reads = std::make_shared<Reads>();
    const auto listed = files(200);
    MetadataReadQueue queue(listed, QStringLiteral("/photos"), reads->reader(reads), 4);
    ASSERT_EQ(queue.total(), 200u);

    auto all = takeAll(queue, 24);
    ASSERT_EQ(all.size(), 200u);
    EXPECT_EQ(reads->count, 200);
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.fingerprint.fileSize < b.fingerprint.fileSize; });
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].fingerprint, listed[i]);
        EXPECT_EQ(all[i].asset.filename, listed[i].relativePath.section(QLatin1Char('/'), -1));
        EXPECT_EQ(all[i].asset.fileURL, QUrl::fromLocalFile(QStringLiteral("/photos/") + listed[i].relativePath));
    }
}

TEST(MetadataReadQueueTest, RecordsComeInTheOrderTheirReadsFinished)
{
    auto reads = std::make_shared<Reads>();
    reads->slowPath = QStringLiteral("/photos/sub/IMG_0.jpg");
    reads->released = false;
    MetadataReadQueue queue(files(30), QStringLiteral("/photos"), reads->reader(reads), 2);

    // The first file holds one worker; the other reads every other file meanwhile.
    auto first = awaitTask(queue.take(29));
    ASSERT_EQ(first.size(), 29u);
    for (const auto& record : first) EXPECT_NE(record.fingerprint.relativePath, QStringLiteral("sub/IMG_0.jpg"));
    reads->released = true;
    auto last = awaitTask(queue.take(1));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last.front().fingerprint.relativePath, QStringLiteral("sub/IMG_0.jpg"));
}

TEST(MetadataReadQueueTest, ATakeBeyondTheEndHandsOverWhatRemains)
{
    auto reads = std::make_shared<Reads>();
    MetadataReadQueue queue(files(5), QStringLiteral("/photos"), reads->reader(reads));
    EXPECT_EQ(awaitTask(queue.take(100)).size(), 5u);
    EXPECT_TRUE(awaitTask(queue.take(100)).empty());

    MetadataReadQueue none({}, QStringLiteral("/photos"), reads->reader(reads));
    EXPECT_TRUE(awaitTask(none.take(24)).empty());
}

TEST(MetadataReadQueueTest, ADroppedQueueStopsReadingAfterTheFileInHand)
{
    auto reads = std::make_shared<Reads>();
    reads->slowPath = QStringLiteral("/photos/sub/IMG_0.jpg");
    reads->released = false;
    {
        MetadataReadQueue queue(files(1000), QStringLiteral("/photos"), reads->reader(reads), 1);
    } // dropped while its one worker is held by the first file
    reads->released = true;
    // The worker lets go of the reader (and so of `reads`) when it ends.
    for (int i = 0; i < 10000 && reads.use_count() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(reads.use_count(), 1);
    EXPECT_LE(reads->count, 1); // none when the worker only started once the queue was gone
}
