#pragma once

// An awaitable that suspends a main-thread coroutine and resumes it on the next turn of the
// event loop, so input and other work run between the steps of a long render.

#include "platform/tasks/MainThread.h"

#include <coroutine>

namespace borealith::render {

struct YieldToEventLoop {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const
    {
        platform::postToMainThread([awaiting] { awaiting.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace borealith::render
