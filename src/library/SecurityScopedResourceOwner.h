#pragma once

// Holds access to the one folder the library store has open, and keeps starts and stops of
// access balanced. Main thread only.

#include "platform/access/SecurityScopedResourceAccessing.h"

#include <QString>

#include <memory>
#include <optional>

namespace borealith::library {

class SecurityScopedResourceOwner {
public:
    explicit SecurityScopedResourceOwner(std::shared_ptr<platform::SecurityScopedResourceAccessing> accessor);
    // Stops the access still held, if any.
    ~SecurityScopedResourceOwner();

    SecurityScopedResourceOwner(const SecurityScopedResourceOwner&) = delete;
    SecurityScopedResourceOwner& operator=(const SecurityScopedResourceOwner&) = delete;

    // Holds access to the folder at `path` (made canonical); true when access is held after the
    // call. Activating the folder already held starts nothing; another folder's access is
    // stopped first.
    bool activate(const QString& path);
    // Stops the held access, if any.
    void release();

    std::optional<QString> activePath() const { return m_activePath; }

private:
    std::shared_ptr<platform::SecurityScopedResourceAccessing> m_accessor;
    std::optional<QString> m_activePath; // canonical
};

} // namespace borealith::library
