#include "platform/tasks/PaintingPool.h"
#include "render/PaintingWarmUp.h"

#include "support/EveryPaintingThread.h"

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <set>

using namespace borealith;

namespace {

struct ThreadReport {
    std::set<QThread*> threads;
    int cold = 0;
};

// Each painting thread, on a thread of its own: whether that thread has been warmed.
ThreadReport reportEveryPoolThread()
{
    std::mutex mutex;
    ThreadReport report;
    borealith::testing::runOnEveryPaintingThread([&] {
        const std::lock_guard lock(mutex);
        report.threads.insert(QThread::currentThread());
        if (!render::isThreadWarmedUp()) ++report.cold;
    });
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
