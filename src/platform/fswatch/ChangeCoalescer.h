#pragma once

// The timing of a folder watch as a pure state machine: events are gathered into a batch that
// is delivered `latency` after its first event, and every delivered batch restarts a quiet
// period; the change is reported once, when a quiet period ends. A burst of any length thus
// gives one report, `quietPeriod` after its last batch.

#include <chrono>
#include <optional>

namespace borealith::platform {

class ChangeCoalescer {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;

    ChangeCoalescer(Duration latency, Duration quietPeriod) : m_latency(latency), m_quietPeriod(quietPeriod) {}

    // An event (or an overflow, which stands for many) arrived at `now`.
    void noteEvent(TimePoint now)
    {
        if (m_batchDue == never) m_batchDue = now + m_latency;
    }

    // The next moment advance() has work to do, if any.
    std::optional<TimePoint> nextDeadline() const
    {
        if (m_batchDue != never) return m_batchDue;
        if (m_reportDue != never) return m_reportDue;
        return std::nullopt;
    }

    // Runs the deadlines that have passed; true when the change is to be reported now.
    bool advance(TimePoint now)
    {
        if (m_batchDue != never && now >= m_batchDue) {
            m_reportDue = m_batchDue + m_quietPeriod;
            m_batchDue = never;
        }
        if (m_batchDue == never && m_reportDue != never && now >= m_reportDue) {
            m_reportDue = never;
            return true;
        }
        return false;
    }

private:
    // A plain time point with a sentinel rather than an optional: g++ -O1 flags reads of an
    // optional time point as uninitialised even behind its engaged check.
    static constexpr TimePoint never = TimePoint::max();

    Duration m_latency;
    Duration m_quietPeriod;
    TimePoint m_batchDue = never;
    TimePoint m_reportDue = never;
};

} // namespace borealith::platform
