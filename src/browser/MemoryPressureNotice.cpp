/*
 * Keeps a process-wide list of weak handler pointers. observe() stores one and gives the strong
 * pointer to the caller's Registration, so letting that go is enough to unregister; post() prunes
 * the expired entries.
 */
#include "browser/MemoryPressureNotice.h"

#include "platform/tasks/MainThread.h"

#include <vector>

namespace borealith::browser {

namespace {

std::vector<std::weak_ptr<MemoryPressureNotice::Handler>>& handlers()
{
    static std::vector<std::weak_ptr<MemoryPressureNotice::Handler>> list;
    return list;
}

} // namespace

void MemoryPressureNotice::post()
{
    platform::assertMainThread();
    std::erase_if(handlers(), [](const auto& handler) { return handler.expired(); });
    // A handler may register or release others: run a snapshot.
    const auto snapshot = handlers();
    // Locking per entry skips a handler that an earlier one released during this round.
    for (const auto& weak : snapshot)
        if (const auto handler = weak.lock()) (*handler)();
}

MemoryPressureNotice::Registration MemoryPressureNotice::observe(Handler handler)
{
    platform::assertMainThread();
    auto shared = std::make_shared<Handler>(std::move(handler));
    handlers().push_back(shared);
    return Registration(shared);
}

} // namespace borealith::browser
