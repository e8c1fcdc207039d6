/*
 * Runs callbacks on the main thread through single-shot Qt timers; the returned handle and the
 * timer share one state, whose flag decides whether the callback still runs.
 */
#include "platform/tasks/Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace borealith::platform {

namespace {

class SystemClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now()); }

    Date date() const override { return Date::now(); }

    ScheduledCall schedule(Duration delay, std::function<void()> callback) override
    {
        auto state = std::make_shared<ScheduledCall::State>();
        state->callback = std::move(callback);
        auto fire = [state] {
            // Cancelling only sets this flag: the timer still elapses and returns here, and the
            // callback's captures live until then. Setting it now also makes isPending() false
            // while the callback runs.
            if (state->cancelled.exchange(true)) return;
            auto callback = std::move(state->callback);
            state->callback = nullptr;
            callback();
        };
        // Rounded up so the timer is not set short of the delay: 1.2 ms becomes 2 ms, and -5 ms
        // becomes 0.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, Duration::zero()));
        // The timer must belong to the main thread even when scheduled from a worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [milliseconds, fire] {
                QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(), fire);
            },
            Qt::QueuedConnection);
        return ScheduledCall(state);
    }
};

} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

} // namespace borealith::platform
