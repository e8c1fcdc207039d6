#pragma once

// SerialExecutor::run for this layer's actors, with the awaitable held in a named local: g++ 12
// destroys temporaries of a `co_return co_await Awaitable(...)` expression twice, which corrupts
// the heap once the job's captures (tokens, lists) are non-trivial.

#include "platform/tasks/SerialExecutor.h"

namespace borealith::render {

template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> runOnExecutor(platform::SerialExecutor& executor, F job, platform::CancellationToken token)
{
    platform::detail::ResumeAwaitable<R> awaitable(
        [&executor](std::function<void()> wrapped) { executor.post(std::move(wrapped)); },
        [job = std::move(job), token]() mutable -> R {
            token.throwIfCancelled();
            return job();
        });
    co_return co_await awaitable;
}

} // namespace borealith::render
