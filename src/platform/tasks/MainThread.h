#pragma once

// The main thread and the hop off it and back. Models and UI live on the main thread; heavy
// work runs on the shared pool and hands a value back (AwaitJob.h):
//
//   QCoro::Task<void> Controller::refresh() {
//       assertMainThread();
//       auto decode = [paths] { return decodeAll(paths); };
//       auto thumbs = co_await awaitJob(SerialExecutor::sharedPool(), decode, m_token);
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
