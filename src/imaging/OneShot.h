#pragma once

// A one-shot resumption of one waiting coroutine with a value or an error: the continuation
// that the brokers and limiters hand out. Main thread only. The waiter is resumed from the main
// event loop, never inside resolve()/fail(), so whoever resolves may go on touching its own
// state without the resumed code running in between.

#include "platform/tasks/MainThread.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace borealith::imaging {

template <class T>
class OneShot {
    struct State;

public:
    OneShot() : m_state(std::make_shared<State>()) {}

    // Each returns false (and changes nothing) when the continuation was resumed already.
    bool resolve(T value)
    {
        if (m_state->done) return false;
        m_state->value.emplace(std::move(value));
        finish();
        return true;
    }
    bool fail(std::exception_ptr error)
    {
        if (m_state->done) return false;
        m_state->error = std::move(error);
        finish();
        return true;
    }
    bool isDone() const { return m_state->done; }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiting) { state->waiter = waiting; }
        T await_resume()
        {
            if (state->error) std::rethrow_exception(state->error);
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

private:
    void finish()
    {
        m_state->done = true;
        if (std::coroutine_handle<> waiter = std::exchange(m_state->waiter, {}))
            platform::postToMainThread([waiter] { waiter.resume(); });
    }

    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
    };

    std::shared_ptr<State> m_state;
};

} // namespace borealith::imaging
