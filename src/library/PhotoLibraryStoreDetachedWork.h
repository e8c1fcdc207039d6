#pragma once

// The store's runner for detached work: one piece at a time, registered so that the next folder
// operation can cancel it. Included only by the store's own source files.

#include "library/PhotoLibraryStore.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/CancellationError.h"
#include "platform/tasks/MainThread.h"

#include <QPointer>

#include <exception>
#include <optional>

namespace borealith::library {

template <class T>
QCoro::Task<T> PhotoLibraryStore::runDetachedWork(std::function<T(const platform::CancellationToken&)> work,
                                                  platform::CancellationToken caller)
{
    const QPointer<PhotoLibraryStore> self(this);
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
        auto job = [work = std::move(work), detached] { return work(detached); };
        value.emplace(co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), job));
    } catch (...) {
        failure = std::current_exception();
    }
    link.reset();
    // A store that went away while the work ran has cancelled it: nothing of it is touched.
    if (!self) throw platform::CancellationError();
    bool cancelled = caller.isCancelled();
    finishDetachedWork(workID);
    if (cancelled) throw platform::CancellationError();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*value);
}

} // namespace borealith::library
