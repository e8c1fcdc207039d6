/*
 * Pending calls sit in a map sorted by due time. schedule() adds to it; advance() and
 * advanceToNext() each choose a target time and leave the firing to fireDue(), which moves m_now
 * through the due times on the way.
 */
#include "support/TestClock.h"

namespace borealith::testing {

using platform::Date;
using platform::ScheduledCall;

TestClock::TestClock(Date startDate) : m_startDate(startDate)
{}

Date TestClock::date() const
{
    const double elapsed = std::chrono::duration<double>(m_now.time_since_epoch()).count();
    return Date{m_startDate.secondsSinceReferenceDate + elapsed};
}

// Two calls due at 5 s get keys such as (5 s, 0) and (5 s, 1), so they fire in the order
// scheduled.
ScheduledCall TestClock::schedule(Duration delay, std::function<void()> callback)
{
    auto state = std::make_shared<ScheduledCall::State>();
    state->callback = std::move(callback);
    // A zero delay still waits for the clock to move: it never fires inside schedule().
    m_pending.emplace(Key{m_now + std::max(delay, Duration::zero()), m_sequence++}, state);
    return ScheduledCall(state);
}

void TestClock::advance(Duration duration)
{
    const TimePoint target = m_now + std::max(duration, Duration::zero());
    fireDue(target);
    m_now = target;
}

bool TestClock::advanceToNext()
{
    // Cancelled entries stay in the map until this point or fireDue(); one left at the front would
    // set the target time.
    std::erase_if(m_pending, [](const auto& entry) { return entry.second->cancelled.load(); });
    if (m_pending.empty()) return false;
    const TimePoint due = std::max(m_now, m_pending.begin()->first.first);
    fireDue(due);
    m_now = due;
    return true;
}

int TestClock::pendingCount() const
{
    int count = 0;
    for (const auto& [key, state] : m_pending) count += state->cancelled ? 0 : 1;
    return count;
}

void TestClock::fireDue(TimePoint until)
{
    while (!m_pending.empty() && m_pending.begin()->first.first <= until) {
        auto node = m_pending.extract(m_pending.begin());
        auto& state = node.mapped();
        // The exchange drops a cancelled entry before m_now moves, and marks a firing one so it
        // cannot run again.
        if (state->cancelled.exchange(true)) continue;
        m_now = std::max(m_now, node.key().first);
        auto callback = std::move(state->callback);
        state->callback = nullptr;
        callback();
    }
}

} // namespace borealith::testing
