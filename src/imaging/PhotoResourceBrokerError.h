#pragma once

// The errors a resource broker raises to its callers, and how often a load may run its loader.

#include "platform/tasks/Clock.h"

#include <QString>

#include <exception>

namespace borealith::imaging {

class PhotoResourceBrokerError : public std::exception {
public:
    enum class Case { cancelled, timedOut, unavailable, negativeCache };

    explicit PhotoResourceBrokerError(Case value) : m_case(value) {}
    Case errorCase() const { return m_case; }
    // The case name, which is also the description a failed state carries.
    const char* what() const noexcept override
    {
        switch (m_case) {
        case Case::cancelled: return "cancelled";
        case Case::timedOut: return "timedOut";
        case Case::unavailable: return "unavailable";
        case Case::negativeCache: return "negativeCache";
        }
        return "";
    }
    friend bool operator==(const PhotoResourceBrokerError& a, const PhotoResourceBrokerError& b)
    {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

struct PhotoResourceRetryPolicy {
    int maxAttempts = 1;
    platform::Clock::Duration backoff{0};

    // Every decoded-image load.
    static PhotoResourceRetryPolicy singleAttempt() { return {1, platform::Clock::Duration{0}}; }
    // Loads of a photo's source bytes.
    static PhotoResourceRetryPolicy twoAttempts() { return {2, platform::Clock::Duration{0}}; }

    friend bool operator==(const PhotoResourceRetryPolicy&, const PhotoResourceRetryPolicy&) = default;
};

} // namespace borealith::imaging
