#pragma once

// The app-wide notice that memory runs short ("BorealithMemoryPressure"): the window shell posts
// it before it empties the image caches, and every tile renderer observes it to give up the
// images it does not show. Main thread only.

#include <functional>
#include <memory>

namespace borealith::browser {

class MemoryPressureNotice {
public:
    using Handler = std::function<void()>;

    // Keeps a handler registered while it lives.
    class Registration {
    public:
        Registration() = default;
        explicit Registration(std::shared_ptr<Handler> handler) : m_handler(std::move(handler)) {}

    private:
        std::shared_ptr<Handler> m_handler;
    };

    // Runs every registered handler now, in registration order.
    static void post();
    [[nodiscard]] static Registration observe(Handler handler);
};

} // namespace borealith::browser
