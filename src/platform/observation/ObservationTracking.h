#pragma once

// The tracking machinery under Observable fields and ObservationToken.
//
// While `withObservationTracking(apply, onChange)` runs `apply`, every Observable read on that
// thread is recorded. The first later change to any of those fields calls `onChange` once, on
// the thread that made the change, and the tracking ends there (one-shot). Tracking scopes
// nest: reads belong to the innermost one.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace borealith::platform {

class ObservationTracking;

// The subscriber list of one observable field. Holds its trackings weakly, so neither side
// keeps the other alive and either may go first.
class ObservationCell {
public:
    ObservationCell() = default;
    // A copied or moved field starts with no observers of its own.
    ObservationCell(const ObservationCell&) {}
    ObservationCell& operator=(const ObservationCell&) { return *this; }

    // Registers a read with the current thread's tracking scope, if any.
    void recordRead() const;
    // Fires (once each) the trackings that read this field, then forgets them.
    void notifyChange() const;

private:
    friend class ObservationTracking;
    void subscribe(const std::shared_ptr<ObservationTracking>& tracking) const;

    mutable std::mutex m_mutex;
    mutable std::vector<std::weak_ptr<ObservationTracking>> m_trackings;
    mutable std::size_t m_pruneAt = 8;
};

class ObservationTracking : public std::enable_shared_from_this<ObservationTracking> {
public:
    explicit ObservationTracking(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

    bool hasFired() const { return m_fired.load(); }
    // Stops the tracking without calling its change handler.
    void cancel() { m_fired = true; }

private:
    friend class ObservationCell;
    friend std::shared_ptr<ObservationTracking> withObservationTracking(const std::function<void()>&,
                                                                        std::function<void()>);

    void record(const ObservationCell& cell);
    void fire();

    std::atomic<bool> m_fired{false};
    std::function<void()> m_onChange;
    std::unordered_set<const ObservationCell*> m_seen; // written only while tracking, on one thread
};

// Runs `apply` and tracks what it reads; see the top of this file. Keep the returned tracking
// alive for as long as `onChange` should be called.
[[nodiscard]] std::shared_ptr<ObservationTracking> withObservationTracking(const std::function<void()>& apply,
                                                                           std::function<void()> onChange);

// Runs `body` with no tracking scope: its reads register nowhere.
void withoutObservationTracking(const std::function<void()>& body);

} // namespace borealith::platform
