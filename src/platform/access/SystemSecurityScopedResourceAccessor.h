#pragma once

// The accessor the app uses. Linux has no sandbox to ask: access is granted when the place can
// be read by this user, and every start and stop is counted per path, process-wide, so tests
// (and a debug check at shutdown) can prove that the two are balanced.

#include "platform/access/SecurityScopedResourceAccessing.h"

#include <QHash>
#include <QString>

namespace borealith::platform {

class SystemSecurityScopedResourceAccessor final : public SecurityScopedResourceAccessing {
public:
    bool startAccessing(const QString& path) override;
    void stopAccessing(const QString& path) override;

    // Starts not yet stopped, per path (paths with none are left out).
    static QHash<QString, int> outstandingAccess();
    static int outstandingAccessCount();
    // Stops that matched no start (always 0 in a balanced program).
    static int unmatchedStopCount();
};

} // namespace borealith::platform
