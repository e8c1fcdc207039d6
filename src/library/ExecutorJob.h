#pragma once

// Runs a job with state (captured texts, lists) on an actor's executor and awaits it.
//
// GCC 12 destroys coroutine parameters and lambda temporaries inside co_await expressions
// twice when they own resources, which SerialExecutor::run's by-value job meets as soon as the
// job captures a QString. Here the job lives on the heap, owned by a local of the coroutine,
// and run() only ever sees a lambda holding a raw pointer, which is safe to destroy twice.

#include "platform/tasks/SerialExecutor.h"

#include <functional>
#include <memory>

namespace borealith::library::detail {

template <class R>
QCoro::Task<R> awaitOwnedJob(platform::SerialExecutor* executor, std::function<R()>* job)
{
    std::unique_ptr<std::function<R()>> owned(job);
    auto run = executor->run([job] { return (*job)(); });
    co_return co_await std::move(run);
}

// Not a coroutine itself, so its by-value arguments are ordinary parameters.
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> runOnExecutor(platform::SerialExecutor& executor, F job)
{
    return awaitOwnedJob<R>(&executor, new std::function<R()>(std::move(job)));
}

} // namespace borealith::library::detail
