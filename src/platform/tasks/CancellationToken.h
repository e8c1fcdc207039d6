#pragma once

// Cooperative cancellation shared between the code that starts work and the work itself.
//
//   CancellationToken token;                // fresh, not cancelled
//   auto task = store.load(token);          // the work polls token.throwIfCancelled()
//   token.cancel();                         // from any thread
//
// Copies share one state. A child token is cancelled with its parent (never the other way
// round), so a view can cancel its own loads without touching a session-wide token.
// Built on std::stop_source: every member is thread-safe.

#include "platform/tasks/CancellationError.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace borealith::platform {

class CancellationRegistration;

class CancellationToken {
public:
    // A fresh token that nobody has cancelled yet.
    CancellationToken();

    // Cancels this token, its copies and its children. Runs the registered callbacks on the
    // calling thread, once. Later calls do nothing.
    void cancel() const;
    bool isCancelled() const;
    // Throws CancellationError when cancelled.
    void throwIfCancelled() const;

    // A token cancelled when this one is, or by its own cancel().
    CancellationToken child() const;

    // Runs `callback` once when the token is cancelled (at once, on this thread, when it already
    // is). Releasing the registration unregisters it; if the callback is running on another
    // thread at that moment, the release waits for it to return.
    [[nodiscard]] CancellationRegistration onCancel(std::function<void()> callback) const;

    // Tokens compare equal when they share one state.
    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.m_state == b.m_state; }

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Keeps an onCancel callback registered while it lives. Movable, not copyable.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&&) noexcept = default;
    ~CancellationRegistration() = default;

    // Unregisters now.
    void reset() { m_callback.reset(); }

private:
    friend class CancellationToken;
    using Callback = std::stop_callback<std::function<void()>>;
    std::unique_ptr<Callback> m_callback;
};

} // namespace borealith::platform
