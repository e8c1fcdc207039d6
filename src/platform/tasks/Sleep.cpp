#include "platform/tasks/Sleep.h"

#include "platform/tasks/MainThread.h"

#include <atomic>
#include <coroutine>

namespace borealith::platform {

namespace {

// Resumes the sleeper exactly once: from the clock when the delay passes, or from the main
// event loop when the token is cancelled first.
class SleepAwaitable {
public:
    SleepAwaitable(Clock& clock, Clock::Duration duration, CancellationToken token)
        : m_clock(clock),
          m_duration(duration),
          m_token(std::move(token))
    {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto resumed = std::make_shared<std::atomic<bool>>(false);
        auto resumeOnce = [resumed, awaiting] {
            if (!resumed->exchange(true)) awaiting.resume();
        };
        m_timer = m_clock.schedule(m_duration, resumeOnce);
        m_registration = m_token.onCancel([resumeOnce] { postToMainThread(resumeOnce); });
    }

    void await_resume()
    {
        m_registration.reset();
        m_timer.cancel();
        m_token.throwIfCancelled();
    }

private:
    Clock& m_clock;
    Clock::Duration m_duration;
    CancellationToken m_token;
    ScheduledCall m_timer;
    CancellationRegistration m_registration;
};

} // namespace

QCoro::Task<void> sleep(Clock::Duration duration, CancellationToken token, Clock& clock)
{
    token.throwIfCancelled();
    SleepAwaitable pause(clock, duration, token);
    co_await std::move(pause); // still the named local: await_transform forwards a reference
}

} // namespace borealith::platform
