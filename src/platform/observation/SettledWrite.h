#pragma once

// Holds the latest value of a setting that changes in bursts (a slider drag, a camera pan) and
// writes it once the changes have settled: `delay` after the last schedule(). flush() writes
// at once.
//
// A pending value is never lost: it is written when the settled write is destroyed and when
// the application quits (flushAllSettledWrites, called on QCoreApplication::aboutToQuit and
// by main() after the event loop ends). Declare a settled write after everything its `write`
// uses, so it goes first when its owner is destroyed.
//
// Main thread only.

#include "platform/tasks/Clock.h"

#include <functional>
#include <optional>
#include <utility>

namespace borealith::platform {

// The part that does not depend on the value type: the quit-time registry.
class SettledWriteBase {
public:
    SettledWriteBase(const SettledWriteBase&) = delete;
    SettledWriteBase& operator=(const SettledWriteBase&) = delete;

    virtual void flush() = 0;

protected:
    SettledWriteBase();
    virtual ~SettledWriteBase();
};

// Writes the pending value of every live settled write.
void flushAllSettledWrites();

template <class T>
class SettledWrite final : public SettledWriteBase {
public:
    using Writer = std::function<void(const T&)>;

    SettledWrite(Clock::Duration delay, Writer write, Clock& clock = Clock::system())
        : m_delay(delay),
          m_write(std::move(write)),
          m_clock(clock)
    {}

    ~SettledWrite() override { flush(); }

    // Keeps `value` as the one to write and restarts the wait.
    void schedule(T value)
    {
        m_pending = std::move(value);
        m_wait = m_clock.schedule(m_delay, [this] { flush(); });
    }

    // Stops the wait and writes the pending value, if any.
    void flush() override
    {
        m_wait.cancel();
        if (!m_pending) return;
        T value = std::move(*m_pending);
        m_pending.reset();
        m_write(value);
    }

    // Drops the pending value without writing it.
    void discard()
    {
        m_wait.cancel();
        m_pending.reset();
    }

    bool hasPending() const { return m_pending.has_value(); }
    Clock::Duration delay() const { return m_delay; }

private:
    Clock::Duration m_delay;
    Writer m_write;
    Clock& m_clock;
    std::optional<T> m_pending;
    ScheduledCall m_wait;
};

} // namespace borealith::platform
