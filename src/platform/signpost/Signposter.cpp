/*
 * Emits a probe at the start and end of an interval and passes the same event to an optional test
 * observer. A process-wide atomic counter supplies the ids; without an observer, the extra cost is
 * one flag load.
 */
#include "platform/signpost/Signposter.h"

#include <sys/sdt.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace borealith::platform {

namespace {

std::atomic<std::uint64_t> gNextID{1};

// The test observer is rare and swapped under a lock; the hot path only checks a flag.
std::atomic<bool> gHasObserver{false};
std::mutex gObserverMutex;
std::shared_ptr<Signposter::Observer> gObserver;

void notifyObserver(Signposter::Phase phase, const char* category, const SignpostInterval& interval)
{
    if (!gHasObserver.load(std::memory_order_relaxed)) return;
    std::shared_ptr<Signposter::Observer> observer;
    {
        std::lock_guard lock(gObserverMutex);
        observer = gObserver;
    }
    // Called outside the lock, so the observer may replace itself; the copied pointer keeps it
    // alive through the call. The pointer is null when the observer was removed after the flag was
    // read.
    if (observer && *observer) (*observer)(phase, category, interval);
}

} // namespace

const Signposter& Signposter::library()
{
    static constexpr Signposter signposter("LibraryPerformance");
    return signposter;
}

const Signposter& Signposter::performance()
{
    static constexpr Signposter signposter("Performance");
    return signposter;
}

SignpostInterval Signposter::begin(const char* name) const
{
    const SignpostInterval interval{name, gNextID.fetch_add(1, std::memory_order_relaxed)};
    DTRACE_PROBE3(borealith, interval_begin, m_category, interval.name, interval.id);
    notifyObserver(Phase::begin, m_category, interval);
    return interval;
}

void Signposter::end(const SignpostInterval& interval) const
{
    // The category comes from this object, so the end matches its begin only on a signposter of
    // the same category.
    DTRACE_PROBE3(borealith, interval_end, m_category, interval.name, interval.id);
    notifyObserver(Phase::end, m_category, interval);
}

SignpostScope Signposter::scoped(const char* name) const
{
    return SignpostScope(*this, begin(name));
}

void Signposter::setObserverForTesting(Observer observer)
{
    std::lock_guard lock(gObserverMutex);
    // An empty function becomes a null pointer, which also clears the flag below.
    gObserver = observer ? std::make_shared<Observer>(std::move(observer)) : nullptr;
    gHasObserver = gObserver != nullptr;
}

} // namespace borealith::platform
