#pragma once

// The main thread and the hop off it and back. Models and UI live on the main thread; heavy
// work runs on the shared pool and hands a value back:
//
//   QCoro::Task<void> Controller::refresh() {
//       assertMainThread();
//       auto thumbs = co_await runInBackground([paths] { return decodeAll(paths); }, m_token);
//       applyThumbnails(thumbs);   // back on the main thread
//   }

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/ResumeAwaitable.h"

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <functional>
#include <type_traits>

namespace borealith::platform {

// True on the thread that created the QCoreApplication (or, before one exists, on the
// thread that first asked).
bool isMainThread();

// Aborts a debug build when called off the main thread.
void assertMainThread();

// Runs `job` on the main thread from its event loop (later, even when called from the main
// thread itself).
void postToMainThread(std::function<void()> job);

// Runs `job` on the shared worker pool and resumes the awaiting coroutine on its own thread
// with the result or the job's exception. A token already cancelled when the job starts skips
// it and throws CancellationError.
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> runInBackground(F job, CancellationToken token = {})
{
    // A named local: see SerialExecutor::run.
    detail::ResumeAwaitable<R> awaitable(
        [](std::function<void()> wrapped) { detail::startOnSharedPool(std::move(wrapped)); },
        [job = std::move(job), token]() mutable -> R {
            token.throwIfCancelled();
            return job();
        });
    co_return co_await awaitable;
}

// `co_await resumeOnMainThread();` continues the coroutine on the main thread: at once when
// already there, else through the main event loop.
struct MainThreadAwaitable {
    bool await_ready() const noexcept { return isMainThread(); }
    void await_suspend(std::coroutine_handle<> awaiting) const
    {
        postToMainThread([awaiting] { awaiting.resume(); });
    }
    void await_resume() const noexcept {}
};

inline MainThreadAwaitable resumeOnMainThread()
{
    return {};
}

} // namespace borealith::platform
