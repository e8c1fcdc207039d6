#pragma once

// Fire and forget: lets a coroutine task run on with nobody awaiting it.
//
//   detach(store->loadMetadata(id, token));   // the rows follow the store when it lands
//
// The task has already run up to its first suspension; it resumes on its own and frees its frame
// when it ends. Nobody receives its outcome: a value is dropped and an exception ends the task
// silently, so a detached task handles its own errors (and ends quietly on CancellationError). It
// must not outlive what it refers to: hold owners weakly or by QPointer, and stop it through a
// CancellationToken.

#include <qcoro/qcorotask.h>

#include <utility>
#include <vector>

namespace borealith::platform {

template <class T>
void detach(QCoro::Task<T>&& task)
{
    // Dropping the handle of an unfinished task leaves the coroutine running; it destroys itself
    // at its end.
    [[maybe_unused]] QCoro::Task<T> dropped = std::move(task);
}

template <class T>
void detach(std::vector<QCoro::Task<T>>&& tasks)
{
    for (QCoro::Task<T>& task : tasks) detach(std::move(task));
}

} // namespace borealith::platform
