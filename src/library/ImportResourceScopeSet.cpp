/*
 * Tracks held access by canonical path, so that two spellings of one item share a single start and
 * a single stop.
 */
#include "library/ImportResourceScopeSet.h"

#include "library/store/CanonicalPath.h"

namespace borealith::library {

ImportResourceScopeSet::ImportResourceScopeSet(std::shared_ptr<platform::SecurityScopedResourceAccessing> accessor)
    : m_accessor(std::move(accessor))
{}

ImportResourceScopeSet::~ImportResourceScopeSet()
{
    endAll();
}

bool ImportResourceScopeSet::begin(const QString& path)
{
    const QString canonical = canonicalPath(path);
    if (m_active.contains(canonical)) return true;
    if (!m_accessor->startAccessing(canonical)) return false;
    m_active.insert(canonical, canonical);
    return true;
}

void ImportResourceScopeSet::endAll()
{
    // The set is emptied before the first stop, so an endAll reached again finds nothing to stop
    // twice.
    const QMap<QString, QString> held = std::exchange(m_active, {});
    for (const QString& path : held) m_accessor->stopAccessing(path);
}

} // namespace borealith::library
