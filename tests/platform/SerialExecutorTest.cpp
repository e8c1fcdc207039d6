/*
 * Drives SerialExecutor through its three ways in: awaiting a job from a coroutine, posting
 * without waiting, and blocking the caller. The awaited path hands results, exceptions and
 * cancellation back to the coroutine, while posted jobs report through captured locals that are
 * read after waitForIdle. Together the tests pin down order, thread of resumption, lifetime of
 * captures, and independence of one strand from another.
 */
#include "platform/tasks/SerialExecutor.h"

#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/MainThread.h"
#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace borealith::platform;
using borealith::testing::awaitTask;

namespace {

QCoro::Task<int> addOnExecutor(SerialExecutor& executor, int a, int b)
{
    // The lambda is a named local, so it sits in the coroutine frame and outlives the co_await
    // that uses it.
    auto add = [a, b] { return a + b; };
    const int sum = co_await awaitJob(executor, add);
    // The awaiting coroutine continues on its own (main) thread.
    if (!isMainThread()) throw std::logic_error("resumed off the main thread");
    co_return sum;
}

} // namespace

TEST(SerialExecutor, RunReturnsValueAndResumesOnMainThread)
{
    SerialExecutor executor(QStringLiteral("test"));
    EXPECT_EQ(awaitTask(addOnExecutor(executor, 2, 40)), 42);
}

// Captures that own memory are released exactly once, on the strand or the pool.
TEST(SerialExecutor, JobCapturesAreReleasedExactlyOnce)
{
    SerialExecutor executor;
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    // Both lambdas are locals of one round, so once it ends only a copy kept by an executor could
    // hold the count above 1. The pool job captures `owned` without using it, purely so that its
    // captures are counted as well.
    for (int i = 0; i < 50; ++i) {
        const QString text = QStringLiteral("a text long enough to live on the heap %1").arg(i);
        auto onStrand = [text, owned] { return int(text.size()) + *owned; };
        EXPECT_EQ(awaitTask(awaitJob(executor, onStrand)), int(text.size()) + 7);
        auto onPool = [text, owned] { return int(text.size()); };
        EXPECT_EQ(awaitTask(awaitJob(SerialExecutor::sharedPool(), onPool)), int(text.size()));
    }
    EXPECT_EQ(owned.use_count(), 1);
    owned.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(SerialExecutor, RunRethrowsTheJobsException)
{
    SerialExecutor executor;
    // The return type is spelled out because a body that only throws would be deduced as void, and
    // the int path would go untested.
    auto fail = []() -> int { throw std::runtime_error("broken file"); };
    auto task = awaitJob(executor, fail);
    try {
        awaitTask(std::move(task));
        FAIL() << "expected the job's exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "broken file");
    }
}

TEST(SerialExecutor, VoidJobsRunAndCancelledTokenSkipsTheJob)
{
    SerialExecutor executor;
    std::atomic<int> ran = 0;
    auto count = [&] { ++ran; };
    awaitTask(awaitJob(executor, count));
    EXPECT_EQ(ran.load(), 1);

    // The token is cancelled before the job is handed over, so the counter must stay at the 1 left
    // by the first job.
    CancellationToken token;
    token.cancel();
    auto skipped = [&] { ++ran; };
    EXPECT_THROW(awaitTask(awaitJob(executor, skipped, token)), CancellationError);
    EXPECT_EQ(ran.load(), 1);
}

TEST(SerialExecutor, JobsRunOneAtATimeInOrder)
{
    SerialExecutor executor;
    // A plain vector without a lock: it relies on the strand running jobs one after another, and
    // on waitForIdle before the test reads it.
    std::vector<int> order;
    std::atomic<int> inside = 0;
    std::atomic<bool> overlapped = false;
    constexpr int kJobs = 200; // more than one turn on a pool thread
    for (int i = 0; i < kJobs; ++i) {
        executor.post([&, i] {
            if (++inside > 1) overlapped = true;
            order.push_back(i);
            --inside;
        });
    }
    executor.waitForIdle();
    EXPECT_FALSE(overlapped.load());
    ASSERT_EQ(order.size(), size_t(kJobs));
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(order[i], i);
}

TEST(SerialExecutor, RunBlockingReturnsValueAndRunsInlineOnItsOwnStrand)
{
    SerialExecutor executor;
    EXPECT_FALSE(executor.isCurrent());
    // The inner call comes from the strand itself. Queued behind the outer job it would wait for a
    // job that is waiting for it, so it has to run inline: 7 * 6 = 42.
    const int nested = executor.runBlocking([&] {
        EXPECT_TRUE(executor.isCurrent());
        return executor.runBlocking([] { return 7; }) * 6;
    });
    EXPECT_EQ(nested, 42);
    EXPECT_THROW(executor.runBlocking([]() -> int { throw std::invalid_argument("x"); }), std::invalid_argument);
}

TEST(SerialExecutor, SeparateExecutorsRunInParallel)
{
    SerialExecutor first;
    SerialExecutor second;
    std::atomic<bool> secondRan = false;
    // The first strand waits for the second: this deadlocks if strands shared one thread.
    first.post([&] {
        while (!secondRan) QThread::yieldCurrentThread();
    });
    second.post([&] { secondRan = true; });
    // Waiting for the first strand is enough, as its job ends only after it has seen secondRan
    // become true.
    first.waitForIdle();
    EXPECT_TRUE(secondRan.load());
}
