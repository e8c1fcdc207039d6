// The tile face queue: every drawing runs once, a pass of many drawings starts no more than a few
// drain jobs, and the results come back to the main thread in one event.

#include "browser/tiles/TileFaceQueue.h"
#include "platform/tasks/MainThread.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace {

using namespace borealith;
using browser::TileFaceQueue;
using Job = TileFaceQueue::Job;

// Drain jobs and posted batches held until the test runs them.
struct HeldRunners {
    std::vector<Job> jobs;
    std::vector<Job> posts;

    TileFaceQueue queue(int drainJobs)
    {
        return TileFaceQueue([this](Job job) { jobs.push_back(std::move(job)); }, drainJobs,
                             [this](Job job) { posts.push_back(std::move(job)); });
    }
};

TEST(TileFaceQueue, StartsNoMoreDrainJobsThanItsLimitAndRunsTheNewestDrawingFirst)
{
    HeldRunners held;
    TileFaceQueue queue = held.queue(2);
    std::vector<int> order;
    for (int i = 0; i < 10; ++i) queue.start([&order, i] { order.push_back(i); });
    ASSERT_EQ(held.jobs.size(), 2u);

    held.jobs[0]();
    EXPECT_EQ(order, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    held.jobs[1](); // finds the queue empty
    EXPECT_EQ(order.size(), 10u);

    // Both jobs have ended: the next drawing starts a job again.
    queue.start([&order] { order.push_back(10); });
    ASSERT_EQ(held.jobs.size(), 3u);
    held.jobs[2]();
    EXPECT_EQ(order.back(), 10);
}

TEST(TileFaceQueue, RunsEveryDrawingOnceOnAPoolWithinItsLimit)
{
    constexpr int kDrawings = 400;
    constexpr int kLimit = 2;
    QThreadPool pool;
    pool.setMaxThreadCount(6);
    TileFaceQueue queue([&pool](Job job) { pool.start(std::move(job)); }, kLimit,
                        [](Job job) { platform::postToMainThread(std::move(job)); });

    std::array<std::atomic<int>, kDrawings> runs{};
    std::atomic<int> running{0};
    std::atomic<int> mostRunning{0};
    for (int i = 0; i < kDrawings; ++i) {
        queue.start([&, i] {
            const int now = ++running;
            int most = mostRunning.load();
            while (now > most && !mostRunning.compare_exchange_weak(most, now)) {
            }
            ++runs[i];
            --running;
        });
    }
    pool.waitForDone();

    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_GE(mostRunning.load(), 1);
    EXPECT_LE(mostRunning.load(), kLimit);
}

TEST(TileFaceQueue, HandsResultsLandedOnWorkersToTheMainThreadInOneEvent)
{
    constexpr int kDrawings = 100;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    std::atomic<int> posts{0};
    TileFaceQueue queue([&pool](Job job) { pool.start(std::move(job)); }, 3, [&posts](Job job) {
        ++posts;
        platform::postToMainThread(std::move(job));
    });

    int applied = 0;
    int appliedOffTheMainThread = 0;
    const auto apply = [&] {
        ++applied;
        if (!platform::isMainThread()) ++appliedOffTheMainThread;
    };
    for (int i = 0; i < kDrawings; ++i) queue.start([&] { queue.land(apply); });
    pool.waitForDone();
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(posts, 1);

    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(applied, kDrawings);
    EXPECT_EQ(appliedOffTheMainThread, 0);

    // A result landing after the batch ran posts a batch of its own.
    queue.land(apply);
    EXPECT_EQ(posts, 2);
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(applied, kDrawings + 1);
}

} // namespace
