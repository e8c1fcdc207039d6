#pragma once

// Re-runs a piece of main-thread code whenever an Observable it read last time changes.
//
//   m_tokens.emplace_back([this] { m_countLabel->setText(label(m_model->totalPhotoCount())); });
//
// The body runs at once, in the constructor. Any number of changes to what it read, in one
// turn of the event loop and from any thread, cause exactly one later re-run on the main
// thread, never inside the setter that made the change. Each run tracks afresh: a property
// read only in an earlier run no longer triggers. Destroying (or cancelling) the token stops
// it; a re-run already queued then does nothing. The body should hold its owner by pointer or
// weakly, never keep it alive.

#include <functional>
#include <memory>

namespace borealith::platform {

class ObservationToken {
public:
    explicit ObservationToken(std::function<void()> apply);
    ObservationToken(ObservationToken&&) noexcept;
    ObservationToken& operator=(ObservationToken&&) noexcept;
    ~ObservationToken();

    // Stops re-running; the token stays stopped.
    void cancel();
    bool isCancelled() const;
    // A re-run is queued and has not started yet.
    bool isScheduled() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace borealith::platform
