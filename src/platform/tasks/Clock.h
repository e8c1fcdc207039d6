#pragma once

// Time as the app's code sees it, injectable so every delay can be tested without waiting.
// Code that waits or debounces takes a `Clock&` (default `Clock::system()`); tests pass a
// TestClock (tests/support) and call advance().
//
// Scheduled calls and sleeps run on the main thread.

#include "platform/json/Date.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace borealith::platform {

// Cancels a scheduled call when reset or destroyed. Movable, not copyable.
class ScheduledCall {
public:
    struct State {
        std::atomic<bool> cancelled{false};
        std::function<void()> callback;
    };

    ScheduledCall() = default;
    explicit ScheduledCall(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    ScheduledCall(ScheduledCall&&) noexcept = default;
    ScheduledCall& operator=(ScheduledCall&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~ScheduledCall() { cancel(); }

    void cancel()
    {
        if (m_state) m_state->cancelled = true;
        m_state.reset();
    }
    // True while the call is scheduled and has not run yet.
    bool isPending() const { return m_state && !m_state->cancelled && m_state->callback; }

private:
    std::shared_ptr<State> m_state;
};

class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    virtual ~Clock() = default;

    // Monotonic time, for intervals and deadlines.
    virtual TimePoint now() const = 0;
    // Wall-clock time, for dates stored in records.
    virtual Date date() const = 0;

    // Calls `callback` on the main thread once `delay` has passed (a delay ≤ 0 means the next
    // turn of the event loop, never inside this call). The returned handle cancels it.
    [[nodiscard]] virtual ScheduledCall schedule(Duration delay, std::function<void()> callback) = 0;

    // The real clock.
    static Clock& system();
};

// Seconds as a Clock duration (the app's delays are given in seconds).
inline Clock::Duration seconds(double value)
{
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(value));
}

} // namespace borealith::platform
