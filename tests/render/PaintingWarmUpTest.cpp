#include "platform/tasks/PaintingPool.h"
#include "render/PaintingWarmUp.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

using namespace borealith;

namespace {

struct ThreadReport {
    std::set<QThread*> threads;
    int cold = 0;
};

// Runs one job per pool thread, all held until every one has started, so that each reports a
// different thread: whether that thread has been warmed.
ThreadReport reportEveryPoolThread()
{
    platform::PaintingPool& pool = platform::paintingPool();
    const int jobs = pool.threadCount();
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int finished = 0;
    ThreadReport report;
    for (int job = 0; job < jobs; ++job) {
        pool.start([&] {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return started == jobs; });
            report.threads.insert(QThread::currentThread());
            if (!render::isThreadWarmedUp()) ++report.cold;
            ++finished;
            changed.notify_all();
        });
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return finished == jobs; });
    return report;
}

} // namespace

// Qt's font engines and glyph caches belong to one thread: a preview painted on a thread the
// warm-up missed would pay for them again.
TEST(PaintingWarmUpTest, warmsEveryThreadOfThePaintingPool)
{
    render::paintingWarmUp().waitForFinished();
    const ThreadReport report = reportEveryPoolThread();
    EXPECT_EQ(int(report.threads.size()), platform::paintingPool().threadCount());
    EXPECT_EQ(report.cold, 0);
}
