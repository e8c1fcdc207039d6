/*
 * Links fields to observations through a thread-local pointer to the innermost tracking. A read
 * adds that tracking to the field's list; a change empties the list and fires the trackings still
 * alive, whose atomic flag lets the handler run at most once.
 */
#include "platform/observation/ObservationTracking.h"

#include <algorithm>

namespace borealith::platform {

namespace {
thread_local ObservationTracking* tCurrentTracking = nullptr;

class ScopeGuard {
public:
    explicit ScopeGuard(ObservationTracking* tracking) : m_previous(tCurrentTracking) { tCurrentTracking = tracking; }
    ~ScopeGuard() { tCurrentTracking = m_previous; }

private:
    ObservationTracking* m_previous;
};
} // namespace

void ObservationCell::recordRead() const
{
    if (tCurrentTracking) tCurrentTracking->record(*this);
}

void ObservationCell::subscribe(const std::shared_ptr<ObservationTracking>& tracking) const
{
    std::lock_guard lock(m_mutex);
    // A field read often but changed rarely would otherwise collect the trackings of every
    // earlier run of its readers.
    if (m_trackings.size() >= m_pruneAt) {
        std::erase_if(m_trackings, [](const auto& weak) {
            auto strong = weak.lock();
            return !strong || strong->hasFired();
        });
        // Doubling keeps sweeps rare: with 20 live trackings left the next one waits for 40, with
        // 3 it waits for 8.
        m_pruneAt = std::max<std::size_t>(8, m_trackings.size() * 2);
    }
    m_trackings.push_back(tracking);
}

void ObservationCell::notifyChange() const
{
    std::vector<std::weak_ptr<ObservationTracking>> trackings;
    {
        std::lock_guard lock(m_mutex);
        if (m_trackings.empty()) return;
        // Taken out under the lock but fired after it, since a handler that subscribes to this
        // field again would lock the same non-recursive mutex.
        trackings.swap(m_trackings);
    }
    for (const auto& weak : trackings) {
        if (auto tracking = weak.lock()) tracking->fire();
    }
}

void ObservationTracking::record(const ObservationCell& cell)
{
    if (m_fired || !m_seen.insert(&cell).second) return;
    cell.subscribe(shared_from_this());
}

void ObservationTracking::fire()
{
    // When two threads change different fields at once, only the first to set the flag goes on;
    // cancel() sets the same flag.
    if (m_fired.exchange(true)) return;
    auto onChange = std::move(m_onChange);
    m_onChange = nullptr;
    if (onChange) onChange();
}

std::shared_ptr<ObservationTracking> withObservationTracking(const std::function<void()>& apply,
                                                             std::function<void()> onChange)
{
    auto tracking = std::make_shared<ObservationTracking>(std::move(onChange));
    {
        ScopeGuard scope(tracking.get());
        apply();
    }
    // A cell may be destroyed before the tracking, so its address is not kept past the run.
    tracking->m_seen.clear();
    return tracking;
}

void withoutObservationTracking(const std::function<void()>& body)
{
    ScopeGuard scope(nullptr);
    body();
}

} // namespace borealith::platform
