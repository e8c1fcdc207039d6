/*
 * Checks that work given to a worker pool leaves the main thread, and that its result, exception
 * or cancellation reaches the coroutine awaiting it. The small coroutines report which thread they
 * are on, and awaitTask lets an ordinary test body wait for them.
 */
#include "platform/tasks/MainThread.h"

#include "platform/tasks/AwaitJob.h"
#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <stdexcept>
#include <thread>

using namespace borealith::platform;
using borealith::testing::awaitTask;

namespace {

QCoro::Task<bool> hopThere()
{
    auto job = [] { return !isMainThread(); };
    const bool ranOffMain = co_await awaitJob(SerialExecutor::sharedPool(), job);
    // True needs both halves: the job ran on a worker, and the coroutine went on afterwards on the
    // main thread.
    co_return ranOffMain&& isMainThread();
}

QCoro::Task<bool> hopBackFromWorker()
{
    // A coroutine that finds itself on a worker comes back with resumeOnMainThread.
    auto job = [] {};
    co_await awaitJob(SerialExecutor::sharedPool(), job);
    co_await resumeOnMainThread();
    co_return isMainThread();
}

} // namespace

TEST(MainThread, KnowsWhichThreadIsMain)
{
    EXPECT_TRUE(isMainThread());
    // Starts as true so that false can only come from the worker's own write.
    bool workerIsMain = true;
    std::thread worker([&] { workerIsMain = isMainThread(); });
    worker.join();
    EXPECT_FALSE(workerIsMain);
}

TEST(MainThread, BackgroundWorkRunsOffMainAndResumesOnMain)
{
    EXPECT_TRUE(awaitTask(hopThere()));
    EXPECT_TRUE(awaitTask(hopBackFromWorker()));
}

TEST(MainThread, BackgroundExceptionAndCancellationReachTheAwaiter)
{
    auto fail = []() -> int { throw std::out_of_range("x"); };
    EXPECT_THROW(awaitTask(awaitJob(SerialExecutor::sharedPool(), fail)), std::out_of_range);
    CancellationToken token;
    // Cancelled before the job is handed over, so its body must not run at all.
    token.cancel();
    bool ran = false;
    auto skipped = [&] { ran = true; };
    EXPECT_THROW(awaitTask(awaitJob(SerialExecutor::sharedPool(), skipped, token)), CancellationError);
    EXPECT_FALSE(ran);
}

TEST(MainThread, PostedJobsRunLaterOnMain)
{
    bool ranOnMain = false;
    std::thread worker([&] { postToMainThread([&] { ranOnMain = isMainThread(); }); });
    worker.join();
    // The join guarantees the job is already posted; it stays unrun until the main thread
    // processes events.
    EXPECT_FALSE(ranOnMain);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ranOnMain);
}
