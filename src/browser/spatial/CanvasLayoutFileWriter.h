#pragma once

// Writes the canvas layout file on a serial queue of its own, letting only the newest revision
// of the table reach the disk: an older revision is refused when it is queued, skipped when it
// comes up after a newer one was accepted, and a write overtaken while it ran does not remove
// the legacy user-defaults copy. The latest revision is shared by the main thread and the queue
// under a lock that is never held during file work.

#include "browser/spatial/SpatialPhotoCenter.h"
#include "platform/tasks/SerialExecutor.h"

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::browser {

class CanvasLayoutFileWriter {
public:
    // No file path: the writer writes nothing. `defaults` holds the legacy copy.
    CanvasLayoutFileWriter(std::optional<QString> filePath, bool clearsLegacyPreferenceAfterWrite,
                           platform::UserDefaults& defaults);
    // Waits for the writes already queued.
    ~CanvasLayoutFileWriter() = default;

    // Main thread: queues a write of `centers` unless a newer revision was queued already.
    void enqueueWrite(SpatialCenters centers, std::uint64_t revision);
    // Blocks until every queued write has run (at quit, and in tests).
    void waitForIdle() { m_queue.waitForIdle(); }

    // The writer's queue, on which the one-time load runs too, so it never overlaps a write.
    platform::SerialExecutor& queue() { return m_queue; }

private:
    void writeIfLatest(const SpatialCenters& centers, std::uint64_t revision);
    bool isLatest(std::uint64_t revision);

    const std::optional<QString> m_filePath;
    const bool m_clearsLegacyPreferenceAfterWrite;
    platform::UserDefaults& m_defaults;
    std::mutex m_revisionLock;
    std::uint64_t m_latestRevision = 0; // guarded by m_revisionLock
    // Last, so it is destroyed first: its destructor waits for the queued writes.
    platform::SerialExecutor m_queue{QStringLiteral("com.borealith.canvas-layout")};
};

} // namespace borealith::browser
