#pragma once

#include <QString>

namespace borealith::platform {

// Starts and stops access to a place the user granted (a folder or a file). Every successful
// start must be matched by exactly one stop on the same path.
class SecurityScopedResourceAccessing {
public:
    virtual ~SecurityScopedResourceAccessing() = default;
    // True when access was granted.
    virtual bool startAccessing(const QString& path) = 0;
    virtual void stopAccessing(const QString& path) = 0;
};

} // namespace borealith::platform
