/*
 * Hands out a fixed number of decode slots to coroutines. acquire() takes a free slot at once or
 * parks the caller in m_queuedWaiters; release() passes a freed slot on to a parked waiter, and a
 * cancelled token withdraws one through cancelWaiter(). Both remove the waiter from the map before
 * resolving it, so a grant and a cancellation can't both answer the same request.
 */
#include "imaging/ImageIODecodeLimiter.h"

#include "platform/tasks/MainThread.h"

#include <algorithm>

namespace borealith::imaging {

ImageIODecodeLimiter::ImageIODecodeLimiter(int maximumConcurrentDecodes)
    : m_maximumConcurrentDecodes(maximumConcurrentDecodes)
{}

ImageIODecodeLimiter::~ImageIODecodeLimiter()
{
    // Nobody will release a slot any more: let every waiter go without one.
    for (auto& [id, waiter] : m_queuedWaiters) waiter.continuation.resolve(false);
}

QCoro::Task<bool> ImageIODecodeLimiter::acquire(PhotoImageLoadPriority priority, platform::CancellationToken token)
{
    platform::assertMainThread();
    if (token.isCancelled()) co_return false;
    const std::uint64_t id = m_nextId++;
    OneShot<bool> continuation;
    // The cancellation callback may run on any thread: it only hops back here.
    const std::weak_ptr<int> alive = m_alive;
    // The hop can't run before enqueueWaiter() below, because this code occupies the main thread
    // until then. `alive` guards `this` in case the limiter is gone when the hop arrives.
    platform::CancellationRegistration registration = token.onCancel([this, alive, id] {
        platform::postToMainThread([this, alive, id] {
            if (alive.lock()) cancelWaiter(id);
        });
    });
    enqueueWaiter(id, priority, continuation, token);
    co_return co_await continuation;
}

void ImageIODecodeLimiter::enqueueWaiter(std::uint64_t id, PhotoImageLoadPriority priority, OneShot<bool> continuation,
                                         const platform::CancellationToken& token)
{
    // Checked again: the token may have been cancelled on another thread since acquire() looked.
    if (token.isCancelled()) {
        continuation.resolve(false);
    } else if (m_activeDecodes < m_maximumConcurrentDecodes) {
        ++m_activeDecodes;
        continuation.resolve(true);
    } else {
        m_queuedWaiters.emplace(id, QueuedWaiter{priority, std::move(continuation)});
        m_waiterOrder.push_back(id);
    }
}

void ImageIODecodeLimiter::release()
{
    platform::assertMainThread();
    if (m_activeDecodes <= 0) return;
    --m_activeDecodes;
    while (m_activeDecodes < m_maximumConcurrentDecodes) {
        // Linear in the queue: ties go to the earliest arrival, a later waiter wins only when
        // strictly more urgent.
        auto pick = m_waiterOrder.end();
        // With a utility waiter 5 ahead of userInitiated waiters 6 and 7, the scan picks 6: its 2
        // beats 1, and 7 only ties with it.
        for (auto it = m_waiterOrder.begin(); it != m_waiterOrder.end(); ++it) {
            const auto found = m_queuedWaiters.find(*it);
            if (found == m_queuedWaiters.end()) continue;
            if (pick == m_waiterOrder.end() ||
                rawValue(found->second.priority) > rawValue(m_queuedWaiters.at(*pick).priority))
                pick = it;
        }
        if (pick == m_waiterOrder.end()) return;
        const std::uint64_t id = *pick;
        m_waiterOrder.erase(pick);
        OneShot<bool> continuation = std::move(m_queuedWaiters.at(id).continuation);
        m_queuedWaiters.erase(id);
        // Counted before the waiter resumes, which happens later from the event loop, so an
        // acquire() in between can't take this slot.
        ++m_activeDecodes;
        continuation.resolve(true);
    }
}

void ImageIODecodeLimiter::cancelWaiter(std::uint64_t id)
{
    // A missing id means the waiter was answered before the hop arrived; a slot granted that way
    // still has to be released by its holder.
    const auto found = m_queuedWaiters.find(id);
    if (found == m_queuedWaiters.end()) return;
    OneShot<bool> continuation = std::move(found->second.continuation);
    m_queuedWaiters.erase(found);
    m_waiterOrder.erase(std::remove(m_waiterOrder.begin(), m_waiterOrder.end(), id), m_waiterOrder.end());
    continuation.resolve(false);
}

} // namespace borealith::imaging
