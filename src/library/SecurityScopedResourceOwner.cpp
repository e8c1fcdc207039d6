/*
 * Pairs each successful start of access with one stop. The active path is set only after a start
 * succeeds, and it alone tells release whether there is anything to stop.
 */
#include "library/SecurityScopedResourceOwner.h"

#include "library/store/CanonicalPath.h"

namespace borealith::library {

SecurityScopedResourceOwner::SecurityScopedResourceOwner(
    std::shared_ptr<platform::SecurityScopedResourceAccessing> accessor)
    : m_accessor(std::move(accessor))
{}

SecurityScopedResourceOwner::~SecurityScopedResourceOwner()
{
    release();
}

bool SecurityScopedResourceOwner::activate(const QString& path)
{
    const QString canonical = canonicalPath(path);
    if (m_activePath &&
        m_activePath->normalized(QString::NormalizationForm_C) == canonical.normalized(QString::NormalizationForm_C))
        return true;
    // The old access ends before the new start is tried, so when that start fails nothing is held.
    release();
    if (!m_accessor->startAccessing(canonical)) return false;
    m_activePath = canonical;
    return true;
}

void SecurityScopedResourceOwner::release()
{
    if (!m_activePath) return;
    const QString held = *m_activePath;
    // Cleared before the call, so a release re-entered from stopAccessing finds nothing left to
    // stop.
    m_activePath.reset();
    m_accessor->stopAccessing(held);
}

} // namespace borealith::library
