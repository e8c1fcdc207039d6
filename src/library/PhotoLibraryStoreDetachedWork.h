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

namespace borealith::library {

// Runs `job` on the shared worker pool; the awaiting coroutine resumes on its own thread.
template <class R>
QCoro::Task<R> runOnWorkerPool(std::function<R()> job)
{
    QFuture<R> future = QtConcurrent::run(&platform::SerialExecutor::sharedPool(), std::move(job));
    co_return co_await future;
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
        std::function<T()> job = [work, detached] { return work(detached); };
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
