#pragma once

// The store's runner for detached work: one piece at a time, registered so that the next folder
// operation can cancel it. Included only by the store's own source files.

#include "library/PhotoLibraryStore.h"
#include "platform/tasks/CancellationError.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/SerialExecutor.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace borealith::library {

// Runs `job` on the shared worker pool; the awaiting coroutine resumes on its own thread. The
// result travels in a shared slot rather than through the future, whose result() would copy it
// (a scan's record lists are tens of megabytes); the job's own exception comes back unchanged.
template <class R>
QCoro::Task<R> runOnWorkerPool(std::function<R()> job)
{
    struct Slot {
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
        std::exception_ptr failure;
    };
    auto slot = std::make_shared<Slot>();
    std::function<void()> run = [job = std::move(job), slot] {
        try {
            if constexpr (std::is_void_v<R>) {
                job();
                slot->value.emplace(true);
            } else {
                slot->value.emplace(job());
            }
        } catch (...) {
            slot->failure = std::current_exception();
        }
    };
    QFuture<void> future = QtConcurrent::run(&platform::SerialExecutor::sharedPool(), std::move(run));
    co_await future;
    if (slot->failure) std::rethrow_exception(slot->failure);
    if constexpr (!std::is_void_v<R>) co_return std::move(*slot->value);
}

template <class T>
QCoro::Task<T> PhotoLibraryStore::runDetachedWork(std::function<T(const platform::CancellationToken&)> work,
                                                  platform::CancellationToken caller)
{
    QUuid workID = QUuid::createUuid();
    platform::CancellationToken detached;
    // Replaces, without cancelling, any previous registration.
    m_activeDetachedWorkID = workID;
    m_activeDetachedWorkToken = detached;
    // Cancelling the waiting operation cancels the work it waits for.
    auto link = caller.onCancel([detached] { detached.cancel(); });

    std::optional<T> value;
    std::exception_ptr failure;
    try {
        // Named rather than temporary: GCC 12 destroys temporaries of a co_await expression twice.
        std::function<T()> job = [work = std::move(work), detached] { return work(detached); };
        QCoro::Task<T> task = runOnWorkerPool<T>(std::move(job));
        value.emplace(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
    link.reset();
    bool cancelled = caller.isCancelled();
    finishDetachedWork(workID);
    if (cancelled) throw platform::CancellationError();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*value);
}

} // namespace borealith::library
