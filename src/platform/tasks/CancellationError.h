#pragma once

#include <exception>

namespace borealith::platform {

// Thrown by an operation that stopped because its CancellationToken was cancelled.
// Callers end quietly on it: it is never shown to the user as a failure.
class CancellationError : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace borealith::platform
