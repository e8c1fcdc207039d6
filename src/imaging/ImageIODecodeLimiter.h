#pragma once

// Bounds how many decodes of one kind run at once and hands a freed slot to the most urgent
// waiting request, the earliest among equals. Main thread only: acquire() and release() are
// called there, and a cancelled waiter is withdrawn by a hop back onto it.

#include "imaging/OneShot.h"
#include "imaging/PhotoImageLoadPriority.h"
#include "platform/tasks/CancellationToken.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace borealith::imaging {

class ImageIODecodeLimiter {
public:
    explicit ImageIODecodeLimiter(int maximumConcurrentDecodes);
    ~ImageIODecodeLimiter();
    ImageIODecodeLimiter(const ImageIODecodeLimiter&) = delete;
    ImageIODecodeLimiter& operator=(const ImageIODecodeLimiter&) = delete;

    // True once a slot is granted (the caller must release() it exactly once); false when
    // `token` was cancelled before a slot was granted.
    QCoro::Task<bool> acquire(PhotoImageLoadPriority priority, platform::CancellationToken token = {});
    // Gives one slot back and grants the next waiter, if any.
    void release();

    int maximumConcurrentDecodes() const { return m_maximumConcurrentDecodes; }
    int activeDecodes() const { return m_activeDecodes; }
    int queuedCount() const { return int(m_queuedWaiters.size()); }

private:
    struct QueuedWaiter {
        PhotoImageLoadPriority priority;
        OneShot<bool> continuation;
    };

    void enqueueWaiter(std::uint64_t id, PhotoImageLoadPriority priority, OneShot<bool> continuation,
                       const platform::CancellationToken& token);
    void cancelWaiter(std::uint64_t id);

    const int m_maximumConcurrentDecodes;
    int m_activeDecodes = 0;
    std::map<std::uint64_t, QueuedWaiter> m_queuedWaiters;
    std::deque<std::uint64_t> m_waiterOrder;
    std::uint64_t m_nextId = 1;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace borealith::imaging
