#pragma once

// Where a batch the user started runs (an export's decodes and encodes): worker threads of their
// own, at a lower scheduling priority than the window's thread. A batch keeps every core busy;
// at the same priority its threads would keep the window's thread waiting for a processor, and
// the window would stutter for as long as the batch runs. Lowered, they take whatever the
// window leaves, so the batch is as fast as before whenever the window is idle.

#include "platform/tasks/AwaitJob.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace borealith::platform {

// How much lower than the window's thread a batch thread runs (a nice increment).
inline constexpr int kBatchNiceIncrement = 5;

class BatchPool {
public:
    // Runs `job` on one of the batch threads; higher priorities first.
    void start(std::function<void()> job, int priority = 0);

    static BatchPool& shared();

    // Whether the calling code runs as a batch job: work it could hand to other threads would
    // only take processors the batch's other jobs are using.
    static bool isBatchThread();

    // Batch work on a thread that is not the pool's own (a library's worker computing pixels a
    // batch job asked for): while it lives, the thread counts as a batch thread, and it is
    // lowered to the batch's priority, for good, like the pool's threads.
    class WorkScope {
    public:
        WorkScope();
        ~WorkScope();
        WorkScope(const WorkScope&) = delete;
        WorkScope& operator=(const WorkScope&) = delete;

    private:
        bool m_wasBatchThread;
    };

private:
    BatchPool();
};

template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> awaitJob(BatchPool& pool, F& job, CancellationToken token = {}, int priority = 0)
{
    detail::ResumeAwaitable<R> awaitable(
        [&pool, priority](std::function<void()> run) { pool.start(std::move(run), priority); },
        detail::skippedWhenCancelled<F, R>(job, std::move(token)));
    co_return co_await awaitable;
}

// A job built in the call itself would be a temporary of the caller's co_await expression.
template <class F>
void awaitJob(BatchPool&, const F&&, CancellationToken = {}, int = 0) = delete;

} // namespace borealith::platform
