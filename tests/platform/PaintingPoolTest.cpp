#include "platform/tasks/PaintingPool.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace borealith::platform;

namespace {

// Runs `count` jobs and waits for them (at most 10 s): the threads they ran on, none when
// they did not all run.
std::set<QThread*> threadsOf(int count)
{
    struct Seen {
        std::mutex mutex;
        std::set<QThread*> threads;
        QSemaphore done;
    };
    const auto seen = std::make_shared<Seen>();
    for (int job = 0; job < count; ++job) {
        paintingPool().start([seen] {
            QThread::usleep(500);
            const std::lock_guard lock(seen->mutex);
            seen->threads.insert(QThread::currentThread());
            seen->done.release();
        });
    }
    if (!seen->done.tryAcquire(count, 10000)) return {};
    const std::lock_guard lock(seen->mutex);
    return seen->threads;
}

} // namespace

// Font engines and glyph caches are per thread: painting keeps to the same few threads, each
// one of Qt's pool (whose raster engine then paints a fill in one piece, on the thread itself).
TEST(PaintingPoolTest, JobsRunOnTheSameFewThreadsOfQtsPool)
{
    std::set<QThread*> threads = threadsOf(60);
    ASSERT_FALSE(threads.empty());
    const std::set<QThread*> later = threadsOf(60);
    ASSERT_FALSE(later.empty());
    threads.insert(later.begin(), later.end());
    EXPECT_LE(int(threads.size()), paintingPool().threadCount());
    EXPECT_GE(paintingPool().threadCount(), 2);
    for (QThread* thread : threads) {
        EXPECT_TRUE(QThreadPool::globalInstance()->contains(thread));
        EXPECT_TRUE(paintingPool().contains(thread));
    }
    EXPECT_FALSE(paintingPool().contains(QThread::currentThread()));
}

// With every thread busy, a queued job of a higher priority goes first; one priority keeps its order.
TEST(PaintingPoolTest, HigherPriorityJobsGoFirst)
{
    const int threads = paintingPool().threadCount();
    std::vector<std::unique_ptr<QSemaphore>> held;
    QSemaphore holding;
    QSemaphore left;
    for (int thread = 0; thread < threads; ++thread) {
        held.push_back(std::make_unique<QSemaphore>());
        paintingPool().start([&holding, &left, gate = held.back().get()] {
            holding.release();
            gate->acquire();
            left.release();
        });
    }
    holding.acquire(threads); // every thread is held

    std::mutex mutex;
    std::vector<int> order;
    QSemaphore done;
    const int priorities[] = {0, 5, 0, 5, 1};
    for (int index = 0; index < 5; ++index) {
        paintingPool().start(
            [&, index] {
                {
                    const std::lock_guard lock(mutex);
                    order.push_back(index);
                }
                // Released only once the mutex is free: the test's locals end when the last job is done.
                done.release();
            },
            priorities[index]);
    }
    held.front()->release(); // one thread works through the queue alone
    done.acquire(5);
    for (std::size_t thread = 1; thread < held.size(); ++thread) held[thread]->release();
    left.acquire(threads);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 0, 2}));
}

// Released threads go back to Qt's pool, so waiting for it ends; the next job takes threads again.
TEST(PaintingPoolTest, ReleasedThreadsReturnToQtsPoolAndComeBackForTheNextJob)
{
    QSemaphore ran;
    paintingPool().start([&] { ran.release(); });
    ran.acquire();
    paintingPool().releaseThreads();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));

    paintingPool().start([&] { ran.release(); });
    EXPECT_TRUE(ran.tryAcquire(1, 5000));
}

// A job queued while the threads are being released (by work still running) runs, and the
// release still hands every thread back: had one stayed, waiting for Qt's pool would never end.
TEST(PaintingPoolTest, AJobQueuedDuringAReleaseRunsAndItsThreadIsReleasedToo)
{
    QSemaphore gate;
    QSemaphore ran;
    paintingPool().start([&] {
        gate.acquire();
        paintingPool().start([&] { ran.release(); });
    });
    std::thread opener([&] {
        while (!paintingPool().isReleasing()) std::this_thread::yield(); // the release below has begun
        gate.release();
    });
    paintingPool().releaseThreads();
    opener.join();
    EXPECT_TRUE(ran.tryAcquire(1, 5000));
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}

// Once released for good, as the process ends, a job that other work queues later still runs,
// and Qt's pool, which the end of the process waits for, ends after it.
TEST(PaintingPoolDeathTest, AfterTheReleaseForGoodALaterJobRunsAndQtsPoolEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QSemaphore ran;
            paintingPool().start([] {});
            paintingPool().releaseThreadsForGood();
            QThreadPool::globalInstance()->start([&] { paintingPool().start([&] { ran.release(); }); });
            const bool jobRan = ran.tryAcquire(1, 5000);
            std::exit(jobRan && QThreadPool::globalInstance()->waitForDone(5000) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A job that throws ends there; the thread goes on with the next one.
TEST(PaintingPoolTest, AThrowingJobLeavesItsThreadWorking)
{
    for (int job = 0; job < paintingPool().threadCount(); ++job)
        paintingPool().start([] { throw std::runtime_error("no such font"); });
    EXPECT_FALSE(threadsOf(8).empty());
}
