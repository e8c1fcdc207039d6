#pragma once

// A security-scoped accessor for tests: records every start and stop in order, refuses the
// paths it is told to, and tells whether every start was balanced by one stop.

#include "platform/access/SecurityScopedResourceAccessing.h"

#include <QSet>
#include <QStringList>

namespace borealith::testing {

class RecordingAccessor final : public platform::SecurityScopedResourceAccessing {
public:
    QStringList calls; // "start /a", "stop /a", in order
    QSet<QString> refused;

    bool startAccessing(const QString& path) override
    {
        calls << QStringLiteral("start ") + path;
        if (refused.contains(path)) return false;
        ++m_outstanding[path];
        return true;
    }
    void stopAccessing(const QString& path) override
    {
        calls << QStringLiteral("stop ") + path;
        if (--m_outstanding[path] == 0) m_outstanding.remove(path);
    }
    // True when every granted start has had exactly one stop.
    bool isBalanced() const { return m_outstanding.isEmpty(); }

private:
    QHash<QString, int> m_outstanding;
};

} // namespace borealith::testing
