#pragma once

// Decoded thumbnails kept so that scrolling back, reopening a folder or restarting does not
// decode the photos again: a memory level bounded by count and bytes, and a folder of JPEG files
// in the user's Caches folder, written one at a time in the background from a bounded,
// coalescing queue and trimmed oldest-first when it grows past 2 GiB.
//
// The memory level may be used from any thread. The disk queue, the writes, the trims and the
// clears run one at a time on the cache's own executor; JPEG encoding runs on the worker pool.

#include "imaging/CacheCostLedger.h"
#include "imaging/MemoryImageCache.h"
#include "platform/tasks/SerialExecutor.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace borealith::imaging {

struct PhotoThumbnailCacheStats {
    int fileCount = 0;
    std::int64_t bytes = 0;
    friend bool operator==(const PhotoThumbnailCacheStats&, const PhotoThumbnailCacheStats&) = default;
};

class PhotoThumbnailCache {
public:
    static constexpr std::int64_t memoryCountLimit = 4096;
    static constexpr std::int64_t memoryCostLimit = 134'217'728;
    static constexpr int pendingWriteCountLimit = 64;
    static constexpr std::int64_t pendingWriteByteLimit = 50'331'648;
    static constexpr int writesBetweenTrims = 32;
    static constexpr std::int64_t diskTrimThreshold = 2'147'483'648;
    static constexpr std::int64_t diskTrimTarget = 1'717'986'918;

    // Counts its memory images on `ledger` and keeps its files in `rootFolder`, created on first
    // write (the shared cache: the process-wide "Thumbnails" ledger and defaultRootFolder()).
    PhotoThumbnailCache(CacheCostLedger& ledger, QString rootFolder);
    ~PhotoThumbnailCache();
    PhotoThumbnailCache(const PhotoThumbnailCache&) = delete;
    PhotoThumbnailCache& operator=(const PhotoThumbnailCache&) = delete;

    static PhotoThumbnailCache& shared();
    // "<Caches>/Borealith/Thumbnails".
    static QString defaultRootFolder();

    // The colour transparent photos are flattened onto before they are cached: a JPEG file keeps
    // no alpha, and a thumbnail must look the same before and after a restart.
    static QColor tileBackground();
    static void setTileBackground(const QColor& colour);
    static QImage flattenedForCaching(const QImage& image);

    std::optional<QImage> memoryImage(const QString& name) const;
    void cacheInMemory(const QImage& image, const QString& name);
    // The file of the cache key when it exists now (queued writes are not consulted).
    std::optional<QString> diskPath(const QString& key) const;
    void enqueueDiskWrite(const QImage& image, const QString& key);
    // Empties memory, queue and folder; the first file-system error, if any.
    QCoro::Task<std::optional<QString>> removeAll();
    QCoro::Task<PhotoThumbnailCacheStats> diskStats();
    void purgeMemory();
    // Measures the folder and trims it when past the threshold (also run after every 32 writes).
    void trimDiskIfNeeded();

    // While paused, thumbnails are queued but not written (lets tests look at the queue).
    void setDiskWritesPaused(bool paused);

    // Blocks until the disk writer is idle and nothing is queued (for benchmarks and tests).
    void waitForDiskWrites();

    QString rootFolder() const { return m_rootFolder; }
    CacheCostLedger& ledger() const { return *m_ledger; }
    std::int64_t pendingDiskWriteBytes() const;
    int pendingDiskWriteCount() const;

    static std::optional<QByteArray> jpegThumbnailData(const QImage& image);

private:
    struct PendingDiskWrite {
        QImage image;
        std::uint64_t generation = 0;
    };
    struct DiskState;

    QString fileOf(const QString& name) const;
    void startNextDiskWrite();
    void writeThumbnailData(const QByteArray& data, const QString& name);
    std::optional<QString> removeAllFiles();
    PhotoThumbnailCacheStats measure() const;

    CacheCostLedger* m_ledger;
    MemoryImageCache m_memory;
    QString m_rootFolder;
    // Everything below is touched only from jobs on m_executor.
    std::shared_ptr<DiskState> m_disk;
    platform::SerialExecutor m_executor;
};

} // namespace borealith::imaging
