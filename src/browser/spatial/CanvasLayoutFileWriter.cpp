/*
 * Checks the revision on the calling thread before queueing, then on the queue before and after
 * the file is replaced, and takes the lock only for each comparison.
 */
#include "browser/spatial/CanvasLayoutFileWriter.h"

#include "browser/spatial/CanvasLayoutFile.h"
#include "platform/defaults/UserDefaults.h"

namespace borealith::browser {

CanvasLayoutFileWriter::CanvasLayoutFileWriter(std::optional<QString> filePath, bool clearsLegacyPreferenceAfterWrite,
                                               platform::UserDefaults& defaults)
    : m_filePath(std::move(filePath)),
      m_clearsLegacyPreferenceAfterWrite(clearsLegacyPreferenceAfterWrite),
      m_defaults(defaults)
{}

void CanvasLayoutFileWriter::enqueueWrite(SpatialCenters centers, std::uint64_t revision)
{
    {
        const std::lock_guard lock(m_revisionLock);
        // An equal revision passes: after 5 was accepted, 4 is refused but 5 may be queued again.
        if (revision < m_latestRevision) return;
        m_latestRevision = revision;
    }
    m_queue.post([this, centers = std::move(centers), revision] { writeIfLatest(centers, revision); });
}

bool CanvasLayoutFileWriter::isLatest(std::uint64_t revision)
{
    const std::lock_guard lock(m_revisionLock);
    return m_latestRevision == revision;
}

void CanvasLayoutFileWriter::writeIfLatest(const SpatialCenters& centers, std::uint64_t revision)
{
    if (!isLatest(revision) || !m_filePath) return;
    // A failed write returns before the removal below, so the legacy copy stays for a later load.
    if (!writeCanvasEntries(centers, *m_filePath)) return;
    if (!isLatest(revision)) return; // overtaken while writing: the newer write decides
    if (m_clearsLegacyPreferenceAfterWrite) m_defaults.remove(CanvasLayoutFile::legacyDefaultsKey);
}

} // namespace borealith::browser
