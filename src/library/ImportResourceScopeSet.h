#pragma once

// The access held to the folders and loose files of an import while the library shows it.
// Every start is matched by one stop: at endAll() or, at the latest, on destruction.
// Main thread only.

#include "platform/access/SecurityScopedResourceAccessing.h"

#include <QMap>
#include <QString>

#include <memory>

namespace borealith::library {

class ImportResourceScopeSet {
public:
    explicit ImportResourceScopeSet(std::shared_ptr<platform::SecurityScopedResourceAccessing> accessor);
    ~ImportResourceScopeSet();

    ImportResourceScopeSet(const ImportResourceScopeSet&) = delete;
    ImportResourceScopeSet& operator=(const ImportResourceScopeSet&) = delete;

    // True when access to the item (made canonical) is held after the call; an item already
    // held is not started twice. A refused start records nothing, so a later begin tries again.
    bool begin(const QString& path);
    // Stops every held access in ascending path order and empties the set.
    void endAll();

    QStringList activePaths() const { return m_active.keys(); }

private:
    std::shared_ptr<platform::SecurityScopedResourceAccessing> m_accessor;
    QMap<QString, QString> m_active; // canonical path → the path access was started with
};

} // namespace borealith::library
