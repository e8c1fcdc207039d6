#pragma once

// The one way to run a job on an actor's strand or on a worker pool and await its result:
//
//   QCoro::Task<Index> IndexStore::load(CancellationToken token) {
//       auto job = [this] { return readIndex(); };
//       co_return co_await awaitJob(m_executor, job, token);
//   }
//
// The job is a named variable, never written inside the co_await expression: g++ 12 destroys a
// lambda closure or an aggregate built inside a co_await expression twice, which frees its
// captures twice. A temporary job therefore does not compile (the rvalue overloads are
// deleted). awaitJob takes the job over as std::move would: its captures are released on the
// worker before the caller resumes, so the caller may rely on being their last owner.
//
// The job starts at once; awaiting the task resumes the caller on its own thread (through its
// event loop, never on the worker) with the job's value, or rethrows the job's exception. When
// `token` is already cancelled as the job's turn comes, the job is skipped and the task throws
// CancellationError. The awaitable is a named local of awaitJob's own frame, and the executor
// and the job come in by reference: nothing in these co_await expressions is a temporary.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/ResumeAwaitable.h"
#include "platform/tasks/SerialExecutor.h"

#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace borealith::platform {

namespace detail {
template <class F, class R>
std::function<R()> skippedWhenCancelled(F& job, CancellationToken token)
{
    return [job = std::move(job), token = std::move(token)]() mutable -> R {
        token.throwIfCancelled();
        return job();
    };
}
} // namespace detail

// Runs `job` on `executor`'s strand, after the jobs already posted to it.
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> awaitJob(SerialExecutor& executor, F& job, CancellationToken token = {})
{
    detail::ResumeAwaitable<R> awaitable([&executor](std::function<void()> run) { executor.post(std::move(run)); },
                                         detail::skippedWhenCancelled<F, R>(job, std::move(token)));
    co_return co_await awaitable;
}

namespace detail {
template <class Pool, class F, class R>
QCoro::Task<R> awaitJobOnPool(Pool& pool, F& job, CancellationToken token, int priority)
{
    ResumeAwaitable<R> awaitable([&pool, priority](std::function<void()> run) { pool.start(std::move(run), priority); },
                                 skippedWhenCancelled<F, R>(job, std::move(token)));
    co_return co_await awaitable;
}
} // namespace detail

// Runs `job` on `pool` (SerialExecutor::sharedPool() for plain background work) at `priority`.
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> awaitJob(QThreadPool& pool, F& job, CancellationToken token = {}, int priority = 0)
{
    return detail::awaitJobOnPool<QThreadPool, F, R>(pool, job, std::move(token), priority);
}

// Runs `job` on a painting thread (PaintingPool.h) at `priority`.
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> awaitJob(PaintingPool& pool, F& job, CancellationToken token = {}, int priority = 0)
{
    return detail::awaitJobOnPool<PaintingPool, F, R>(pool, job, std::move(token), priority);
}

// A job built in the call itself would be a temporary of the caller's co_await expression: name
// it first (`auto job = [...] { ... };`).
template <class F>
void awaitJob(SerialExecutor&, const F&&, CancellationToken = {}) = delete;
template <class F>
void awaitJob(QThreadPool&, const F&&, CancellationToken = {}, int = 0) = delete;
template <class F>
void awaitJob(PaintingPool&, const F&&, CancellationToken = {}, int = 0) = delete;

} // namespace borealith::platform
