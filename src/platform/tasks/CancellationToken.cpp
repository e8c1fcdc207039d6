#include "platform/tasks/CancellationToken.h"

namespace borealith::platform {

struct CancellationToken::State {
    std::stop_source source;
    // A child keeps its link to the parent alive for as long as the child exists, so a
    // long-lived parent does not accumulate callbacks of children that are gone.
    CancellationRegistration parentLink;
};

CancellationToken::CancellationToken() : m_state(std::make_shared<State>())
{}

void CancellationToken::cancel() const
{
    m_state->source.request_stop();
}

bool CancellationToken::isCancelled() const
{
    return m_state->source.stop_requested();
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled()) throw CancellationError();
}

CancellationToken CancellationToken::child() const
{
    CancellationToken child;
    std::weak_ptr<State> weakChild = child.m_state;
    child.m_state->parentLink = onCancel([weakChild] {
        if (auto state = weakChild.lock()) state->source.request_stop();
    });
    return child;
}

CancellationRegistration CancellationToken::onCancel(std::function<void()> callback) const
{
    CancellationRegistration registration;
    registration.m_callback =
        std::make_unique<CancellationRegistration::Callback>(m_state->source.get_token(), std::move(callback));
    return registration;
}

} // namespace borealith::platform
