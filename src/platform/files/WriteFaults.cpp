/*
 * Keeps the list of active write faults and answers, for a step and path, which error to inject.
 * Scopes add and remove entries under a mutex, with an atomic count beside the list for a quick
 * test.
 */
#include "platform/files/WriteFaults.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace borealith::platform::files {

namespace {

struct Installed {
    std::mutex mutex;
    std::vector<WriteFault> faults;
    std::atomic<int> count{0}; // lets every write outside tests skip the lock
};

Installed& installed()
{
    static Installed* faults = new Installed;
    return *faults;
}

} // namespace

WriteFaultScope::WriteFaultScope(WriteFault fault)
{
    Installed& all = installed();
    std::lock_guard lock(all.mutex);
    all.faults.push_back(std::move(fault));
    all.count.store(int(all.faults.size()));
}

WriteFaultScope::~WriteFaultScope()
{
    Installed& all = installed();
    std::lock_guard lock(all.mutex);
    // Removes the newest fault, whichever scope is ending, so scopes must end in reverse order of
    // their creation.
    all.faults.pop_back();
    all.count.store(int(all.faults.size()));
}

int injectedWriteError(WriteStep step, const QString& path)
{
    Installed& all = installed();
    if (all.count.load(std::memory_order_relaxed) == 0) return 0;
    std::lock_guard lock(all.mutex);
    // The oldest matching fault wins when several apply.
    for (const WriteFault& fault : all.faults)
        if (fault.step == step && (fault.pathContains.isEmpty() || path.contains(fault.pathContains)))
            return fault.error;
    return 0;
}

} // namespace borealith::platform::files
