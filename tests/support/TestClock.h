#pragma once

// A clock that stands still until a test moves it. advance() fires, in due order and on the
// calling thread, every scheduled call (and so every sleep) that falls due, with now() set to
// each call's due time while it runs. Calls scheduled while advancing fire in the same advance
// when they fall due before its end.
//
// Main thread only (as the app's scheduled calls are).

#include "platform/tasks/Clock.h"

#include <cstdint>
#include <map>
#include <utility>

namespace borealith::testing {

class TestClock final : public platform::Clock {
public:
    explicit TestClock(platform::Date startDate = platform::Date{700000000.0});

    TimePoint now() const override { return m_now; }
    platform::Date date() const override;
    platform::ScheduledCall schedule(Duration delay, std::function<void()> callback) override;

    // Moves time forward by `duration`, firing what falls due.
    void advance(Duration duration);
    // Moves time to the next pending call and fires it (and any due at the same time).
    // Returns false when nothing is pending.
    bool advanceToNext();
    // Calls scheduled and neither fired nor cancelled.
    int pendingCount() const;

private:
    using Key = std::pair<TimePoint, std::uint64_t>;
    void fireDue(TimePoint until);

    TimePoint m_now{};
    platform::Date m_startDate;
    std::uint64_t m_sequence = 0;
    std::map<Key, std::shared_ptr<platform::ScheduledCall::State>> m_pending;
};

} // namespace borealith::testing
