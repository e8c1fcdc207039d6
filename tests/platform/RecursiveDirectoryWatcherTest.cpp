#include "platform/fswatch/RecursiveDirectoryWatcher.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace borealith::platform;
using borealith::testing::TempFolder;
using namespace std::chrono_literals;

namespace {

// Short timings keep the tests fast; the coalescing itself is tested with exact times in
// ChangeCoalescerTest.
const RecursiveDirectoryWatcher::Timing kFast{5ms, 60ms};

struct CallCounter {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;

    void hit()
    {
        std::lock_guard lock(mutex);
        ++calls;
        changed.notify_all();
    }
    // Waits until at least `count` calls were seen, or gives up after `limit`.
    int waitFor(int count, std::chrono::milliseconds limit = 3000ms)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, limit, [&] { return calls >= count; });
        return calls;
    }
    int now()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("x");
}

} // namespace

TEST(RecursiveDirectoryWatcherTest, ABurstAnywhereBelowGivesOneCall)
{
    TempFolder root;
    QDir().mkpath(root.file(QStringLiteral("a/b")));
    CallCounter counter;
    // A quiet period long enough that a loaded machine cannot split the burst.
    RecursiveDirectoryWatcher watcher(root.path(), [&] { counter.hit(); }, {5ms, 300ms});
    ASSERT_TRUE(watcher.isWatching());
    EXPECT_EQ(watcher.watchedFolderCount(), 3);

    for (int i = 0; i < 20; ++i) touch(root.file(QStringLiteral("a/b/photo%1.jpg").arg(i % 4)));
    EXPECT_EQ(counter.waitFor(1), 1);
    std::this_thread::sleep_for(400ms); // longer than one quiet period: no second call comes
    EXPECT_EQ(counter.now(), 1);
}

TEST(RecursiveDirectoryWatcherTest, NewSubfoldersAreWatched)
{
    TempFolder root;
    CallCounter counter;
    RecursiveDirectoryWatcher watcher(
        root.path(), [&] { counter.hit(); }, kFast);
    QDir().mkpath(root.file(QStringLiteral("new/deeper")));
    ASSERT_EQ(counter.waitFor(1), 1);
    touch(root.file(QStringLiteral("new/deeper/late.jpg")));
    EXPECT_EQ(counter.waitFor(2), 2);
    EXPECT_GE(watcher.watchedFolderCount(), 2);
}

TEST(RecursiveDirectoryWatcherTest, AnUnwatchableFolderNeverCalls)
{
    TempFolder root;
    bool called = false;
    {
        RecursiveDirectoryWatcher watcher(
            root.file(QStringLiteral("missing")), [&] { called = true; }, kFast);
        EXPECT_FALSE(watcher.isWatching());
    }
    EXPECT_FALSE(called);
}

TEST(RecursiveDirectoryWatcherTest, DestroyingWithAPendingChangeCancelsIt)
{
    TempFolder root;
    CallCounter counter;
    {
        RecursiveDirectoryWatcher watcher(root.path(), [&] { counter.hit(); }, {5ms, 5000ms});
        touch(root.file(QStringLiteral("x.jpg")));
        std::this_thread::sleep_for(30ms); // the batch is delivered, the quiet period runs
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(counter.now(), 0);
}

TEST(RecursiveDirectoryWatcherTest, DestroyingFromInsideTheCallbackReturns)
{
    TempFolder root;
    CallCounter counter;
    std::unique_ptr<RecursiveDirectoryWatcher> watcher;
    std::mutex ownerMutex;
    {
        std::lock_guard lock(ownerMutex);
        watcher = std::make_unique<RecursiveDirectoryWatcher>(
            root.path(),
            [&] {
                {
                    std::lock_guard lock(ownerMutex);
                    watcher.reset();
                }
                counter.hit();
            },
            kFast);
    }
    touch(root.file(QStringLiteral("x.jpg")));
    EXPECT_EQ(counter.waitFor(1), 1);
    std::lock_guard lock(ownerMutex);
    EXPECT_FALSE(watcher);
}
