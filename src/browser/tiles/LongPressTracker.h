#pragma once

// Turns a press held for half a second into an action. The browsers cancel it when the pointer
// moves 4 points or more and on release; on release they read didFire() to drop the click that
// would otherwise follow. Main thread only.

#include "platform/tasks/Clock.h"

#include <QPointF>

#include <cmath>

#include <functional>
#include <optional>

namespace borealith::browser {

class LongPressTracker {
public:
    static constexpr double pressSeconds = 0.5;
    static constexpr double moveTolerance = 4;

    explicit LongPressTracker(platform::Clock& clock = platform::Clock::system()) : m_clock(clock) {}

    // Starts a press at `location` (window coordinates), restarting one in progress.
    void begin(QPointF location, std::function<void()> action)
    {
        cancel();
        m_start = location;
        m_didFire = false;
        m_timer = m_clock.schedule(platform::seconds(pressSeconds), [this, action = std::move(action)] {
            if (!m_start) return;
            m_didFire = true;
            m_timer = {};
            action();
        });
    }
    // Stops the press; didFire() keeps its value.
    void cancel()
    {
        m_timer.cancel();
        m_start.reset();
    }
    // Cancels a pending press once the pointer is `moveTolerance` or more from where it began.
    void pointerMoved(QPointF location)
    {
        if (!m_start || !m_timer.isPending()) return;
        const QPointF delta = location - *m_start;
        if (std::hypot(delta.x(), delta.y()) >= moveTolerance) cancel();
    }

    const std::optional<QPointF>& start() const { return m_start; }
    bool didFire() const { return m_didFire; }
    void resetFired() { m_didFire = false; }

private:
    platform::Clock& m_clock;
    platform::ScheduledCall m_timer;
    std::optional<QPointF> m_start;
    bool m_didFire = false;
};

} // namespace borealith::browser
