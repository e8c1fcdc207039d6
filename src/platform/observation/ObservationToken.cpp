/*
 * Runs the body under a tracking scope and, after a change to something it read, queues a fresh
 * run. Each run goes through arm(), which replaces the tracking; its change handler leads to
 * schedule(), which posts the next arm().
 */
#include "platform/observation/ObservationToken.h"

#include "platform/observation/ObservationTracking.h"
#include "platform/tasks/MainThread.h"

namespace borealith::platform {

struct ObservationToken::State : std::enable_shared_from_this<State> {
    bool isCancelled = false;
    bool isScheduled = false;
    std::function<void()> apply;
    std::shared_ptr<ObservationTracking> tracking;

    void arm()
    {
        assertMainThread();
        // Cleared before the body runs, so a change the body makes to something it has already
        // read can queue another run.
        isScheduled = false;
        if (isCancelled) return;
        std::weak_ptr<State> weak = weak_from_this();
        tracking = withObservationTracking(apply, [weak] {
            // Runs inside the setter, on the thread that made the change: only hop.
            if (isMainThread()) {
                if (auto state = weak.lock()) state->schedule();
            } else {
                postToMainThread([weak] {
                    if (auto state = weak.lock()) state->schedule();
                });
            }
        });
    }

    void schedule()
    {
        // The cancelled check also covers a body that cancels its own token: that run's tracking
        // is stored only after the body returns, so cancel() cannot reach it.
        if (isCancelled || isScheduled) return;
        isScheduled = true;
        std::weak_ptr<State> weak = weak_from_this();
        postToMainThread([weak] {
            if (auto state = weak.lock()) state->arm();
        });
    }
};

ObservationToken::ObservationToken(std::function<void()> apply) : m_state(std::make_shared<State>())
{
    m_state->apply = std::move(apply);
    // Not done in State's constructor, because weak_from_this() works only once a shared_ptr owns
    // the state.
    m_state->arm();
}

ObservationToken::ObservationToken(ObservationToken&&) noexcept = default;

ObservationToken& ObservationToken::operator=(ObservationToken&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_state = std::move(other.m_state);
    }
    return *this;
}

ObservationToken::~ObservationToken()
{
    cancel();
}

void ObservationToken::cancel()
{
    if (!m_state) return;
    m_state->isCancelled = true;
    if (m_state->tracking) m_state->tracking->cancel();
}

bool ObservationToken::isCancelled() const
{
    return !m_state || m_state->isCancelled;
}

bool ObservationToken::isScheduled() const
{
    return m_state && m_state->isScheduled;
}

} // namespace borealith::platform
