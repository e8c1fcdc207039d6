/*
 * Runs the watcher on real temporary folders and checks that changes below the root arrive as
 * coalesced callbacks, and that destroying the watcher stops them. Callbacks arrive on another
 * thread while the test thread blocks, so tests count them in a CallCounter and wait with a time
 * limit instead of turning an event loop.
 */
#include "platform/fswatch/RecursiveDirectoryWatcher.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace borealith::platform;
using borealith::testing::TempFolder;
using namespace std::chrono_literals;

namespace {

// Short timings keep the tests fast; the coalescing itself is tested with exact times in
// ChangeCoalescerTest.
const RecursiveDirectoryWatcher::Timing kFast{5ms, 60ms};

// The mutex guards calls, which the callback's thread writes and the test thread reads.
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
        // The condition is checked before sleeping, so a call that came earlier is not missed.
        // After a timeout the real count is returned, and the caller's comparison then fails with
        // that number.
        changed.wait_for(lock, limit, [&] { return calls >= count; });
        return calls;
    }
    int now()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

// Waits, at most 5 s, for something another thread does.
bool waitUntil(const std::function<bool()>& done)
{
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        // Checked only after done() has failed, so the condition is tried at least once.
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
    }
    return true;
}

// A failed ASSERT leaves only this function, which must return void for it; the calling test is
// marked failed but goes on. Append mode creates a missing file, and the byte is flushed when the
// file closes at the end of the scope.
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
    // The root, a and a/b.
    EXPECT_EQ(watcher.watchedFolderCount(), 3);

    // Twenty writes go to four files, five each, so the burst mixes new files with changes to
    // existing ones.
    for (int i = 0; i < 20; ++i) touch(root.file(QStringLiteral("a/b/photo%1.jpg").arg(i % 4)));
    EXPECT_EQ(counter.waitFor(1), 1);
    // The whole burst was in that call: nothing of it waits to be reported.
    EXPECT_FALSE(watcher.hasPendingChange());
    EXPECT_EQ(counter.now(), 1);
}

TEST(RecursiveDirectoryWatcherTest, NewSubfoldersAreWatched)
{
    TempFolder root;
    CallCounter counter;
    RecursiveDirectoryWatcher watcher(
        root.path(), [&] { counter.hit(); }, kFast);
    // Two levels appear at once, so "deeper" may already exist by the time the watcher learns of
    // "new".
    QDir().mkpath(root.file(QStringLiteral("new/deeper")));
    // Waiting for the first call keeps the late file out of the same burst; it must then cause a
    // second one.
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
        // The block destroys the watcher before the plain bool is read.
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
        // The five-second quiet period keeps the change pending well past the end of this block.
        RecursiveDirectoryWatcher watcher(root.path(), [&] { counter.hit(); }, {5ms, 5000ms});
        touch(root.file(QStringLiteral("x.jpg")));
        ASSERT_TRUE(waitUntil([&] { return watcher.hasPendingChange(); }));
    }
    // No call starts once the watcher is gone.
    EXPECT_EQ(counter.now(), 0);
}

TEST(RecursiveDirectoryWatcherTest, DestroyingFromInsideTheCallbackReturns)
{
    TempFolder root;
    CallCounter counter;
    std::unique_ptr<RecursiveDirectoryWatcher> watcher;
    std::mutex ownerMutex;
    {
        // Held until the pointer is assigned, so an early callback cannot reset it before that.
        std::lock_guard lock(ownerMutex);
        watcher = std::make_unique<RecursiveDirectoryWatcher>(
            root.path(),
            [&] {
                {
                    std::lock_guard lock(ownerMutex);
                    watcher.reset();
                }
                // Counted only after reset() has returned, so seeing this call proves that the
                // destructor did not wait for its own callback.
                counter.hit();
            },
            kFast);
    }
    touch(root.file(QStringLiteral("x.jpg")));
    EXPECT_EQ(counter.waitFor(1), 1);
    std::lock_guard lock(ownerMutex);
    EXPECT_FALSE(watcher);
}
