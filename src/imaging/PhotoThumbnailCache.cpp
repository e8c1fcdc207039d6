/*
 * Keeps thumbnails in memory and as JPEG files, with a queue of pending writes between the two.
 * The queue's state is used only inside jobs on m_executor, so it needs no lock.
 * enqueueDiskWrite() posts a job that adds an image, and startNextDiskWrite() then posts one job
 * per file until the queue is empty or paused. removeAll() runs as a job on the same executor, so
 * it never interrupts a write. Lookups in memory and on disk bypass the queue.
 */
#include "imaging/PhotoThumbnailCache.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/tasks/AwaitJob.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <mutex>
#include <vector>

namespace borealith::imaging {

namespace {

std::int64_t bytesOf(const QImage& image)
{
    // Widened to 64 bits before multiplying, so that a huge image cannot overflow int. A 512×512
    // image at 4 bytes per pixel counts 2048 × 512 = 1,048,576 bytes.
    return std::int64_t(image.bytesPerLine()) * image.height();
}

// Guards the colour below, which encoding jobs read while other threads may set it.
std::mutex gBackgroundLock;
QColor gTileBackground = QColor::fromRgbF(0.17f, 0.17f, 0.17f);

// The cache's own files: "<64 hex>.jpg" directly in the folder, hidden files skipped.
QFileInfoList thumbnailFiles(const QString& folder, bool* listed = nullptr)
{
    QDir dir(folder);
    // Tells a missing folder from an empty one; the returned list is empty for both.
    if (listed) *listed = dir.exists();
    if (!dir.exists()) return {};
    QFileInfoList result;
    // Only the suffix is tested, and case-sensitively: every visible .jpg file directly in the
    // folder is measured, trimmed and cleared as the cache's own.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
        if (info.suffix() == QLatin1String("jpg")) result.append(info);
    return result;
}

} // namespace

// The hash holds the image of each waiting name and the deque holds the order. A name is in both
// or in neither, once, and pendingDiskWriteBytes is the sum of bytesOf() over the hash; every
// change must update all three together.
struct PhotoThumbnailCache::DiskState {
    int storesSinceTrim = 0;
    std::uint64_t diskWriteGeneration = 0;
    QHash<QString, PendingDiskWrite> pendingDiskWrites;
    std::deque<QString> pendingDiskWriteOrder;
    // True from the posting of a write job until that job starts, so at most one is waiting.
    bool writeScheduled = false;
    bool paused = false;
    std::int64_t pendingDiskWriteBytes = 0;
};

PhotoThumbnailCache::PhotoThumbnailCache(CacheCostLedger& ledger, QString rootFolder)
    : m_ledger(&ledger),
      m_memory(ledger, memoryCountLimit, memoryCostLimit),
      m_rootFolder(std::move(rootFolder)),
      m_disk(std::make_shared<DiskState>()),
      m_executor(QStringLiteral("thumbnail-cache"))
{}

PhotoThumbnailCache::~PhotoThumbnailCache()
{
    // Jobs capture `this`, so none may still run once the members are destroyed.
    m_executor.waitForIdle();
}

PhotoThumbnailCache& PhotoThumbnailCache::shared()
{
    // Never deleted, so its destructor does not run at exit; initialising a local static is
    // thread-safe.
    static auto* cache = new PhotoThumbnailCache(CacheCostLedger::thumbnails(), defaultRootFolder());
    return *cache;
}

QString PhotoThumbnailCache::defaultRootFolder()
{
    const QString caches = platform::AppPaths::caches();
    const QString base = caches.isEmpty() ? QDir::tempPath() + QStringLiteral("/Borealith") : caches;
    return base + QStringLiteral("/Thumbnails");
}

QColor PhotoThumbnailCache::tileBackground()
{
    std::lock_guard lock(gBackgroundLock);
    return gTileBackground;
}

void PhotoThumbnailCache::setTileBackground(const QColor& colour)
{
    std::lock_guard lock(gBackgroundLock);
    gTileBackground = colour;
}

QImage PhotoThumbnailCache::flattenedForCaching(const QImage& image)
{
    // An opaque image is returned as it is, without a repaint; so is a null one.
    if (!image.hasAlphaChannel()) return image;
    QImage flat(image.size(), QImage::Format_RGBX8888);
    // A new QImage has uninitialised pixels, so the fill must come before the drawing, which
    // blends translucent pixels with it.
    flat.fill(tileBackground());
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

std::optional<QImage> PhotoThumbnailCache::memoryImage(const QString& name) const
{
    // The shared pointer keeps the entry alive here even if another thread evicts it meanwhile.
    const std::shared_ptr<CachedImage> box = const_cast<MemoryImageCache&>(m_memory).object(name);
    if (!box) return std::nullopt;
    return box->image();
}

void PhotoThumbnailCache::cacheInMemory(const QImage& image, const QString& name)
{
    insertCachedImage(image, name, m_memory);
}

QString PhotoThumbnailCache::fileOf(const QString& name) const
{
    return m_rootFolder + QLatin1Char('/') + name + QStringLiteral(".jpg");
}

std::optional<QString> PhotoThumbnailCache::diskPath(const QString& key) const
{
    // Takes the full cache key and derives the name from it, whereas memoryImage() and
    // cacheInMemory() take the name itself. The file may be trimmed or cleared before the caller
    // opens it.
    const QString path = fileOf(thumbnailCacheName(key));
    if (!QFileInfo::exists(path)) return std::nullopt;
    return path;
}

void PhotoThumbnailCache::enqueueDiskWrite(const QImage& image, const QString& key)
{
    const QString name = thumbnailCacheName(key);
    m_executor.post([this, image, name] {
        DiskState& d = *m_disk;
        if (const auto queued = d.pendingDiskWrites.constFind(name); queued != d.pendingDiskWrites.cend())
            d.pendingDiskWriteBytes -= bytesOf(queued->image); // coalesces, keeping its place
        else
            d.pendingDiskWriteOrder.push_back(name);
        // Stamped when this job runs, not when the caller enqueued: an image whose job runs after
        // a clear belongs to the new generation and is written.
        d.pendingDiskWrites.insert(name, PendingDiskWrite{image, d.diskWriteGeneration});
        // With images of 1,048,576 bytes the byte limit acts before the count limit: the 49th
        // brings the total to 51,380,224, above 50,331,648, so the oldest is dropped and 48 stay.
        d.pendingDiskWriteBytes += bytesOf(image);
        // Bounded queue: the oldest waiting thumbnails are dropped, the newest always kept.
        while (d.pendingDiskWriteOrder.size() > 1 &&
               (int(d.pendingDiskWriteOrder.size()) > pendingWriteCountLimit ||
                d.pendingDiskWriteBytes > pendingWriteByteLimit)) {
            const QString oldest = d.pendingDiskWriteOrder.front();
            d.pendingDiskWriteOrder.pop_front();
            if (const auto dropped = d.pendingDiskWrites.constFind(oldest); dropped != d.pendingDiskWrites.cend()) {
                d.pendingDiskWriteBytes -= bytesOf(dropped->image);
                d.pendingDiskWrites.erase(dropped);
            }
        }
        startNextDiskWrite();
    });
}

void PhotoThumbnailCache::startNextDiskWrite()
{
    DiskState& d = *m_disk;
    // Must run on the executor. It is called after each event that can make a write possible: a
    // new image, a finished write, a change of the pause.
    if (d.paused || d.writeScheduled || d.pendingDiskWriteOrder.empty()) return;
    d.writeScheduled = true;
    // One thumbnail per job, so that a clear queued meanwhile runs before the next write.
    m_executor.post([this] {
        DiskState& d = *m_disk;
        // Reset before the work, or the call at the end of this job would return without posting
        // the next write.
        d.writeScheduled = false;
        while (!d.pendingDiskWriteOrder.empty()) {
            const QString name = d.pendingDiskWriteOrder.front();
            d.pendingDiskWriteOrder.pop_front();
            const auto found = d.pendingDiskWrites.constFind(name);
            if (found == d.pendingDiskWrites.cend()) continue;
            // Copied first, because erasing the entry invalidates `found`.
            const PendingDiskWrite write = *found;
            d.pendingDiskWrites.erase(found);
            d.pendingDiskWriteBytes -= bytesOf(write.image);
            // An image stamped before the latest removeAll() is not written, so a clear cannot be
            // undone by an old thumbnail. One that fails to encode is dropped without a retry.
            if (write.generation == d.diskWriteGeneration) {
                if (const std::optional<QByteArray> data = jpegThumbnailData(write.image))
                    writeThumbnailData(*data, name);
            }
            break;
        }
        startNextDiskWrite();
    });
}

// Encodes into memory first, so a failed encoding never touches the file. A null image gives no
// data.
std::optional<QByteArray> PhotoThumbnailCache::jpegThumbnailData(const QImage& image)
{
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(flattenedForCaching(image))) return std::nullopt;
    return bytes;
}

void PhotoThumbnailCache::writeThumbnailData(const QByteArray& data, const QString& name)
{
    // Repeated for each write, so a folder deleted while the app runs is created again.
    QDir().mkpath(m_rootFolder);
    platform::files::writeRegenerableFile(fileOf(name), data);
    DiskState& d = *m_disk;
    if (++d.storesSinceTrim >= writesBetweenTrims) {
        d.storesSinceTrim = 0;
        trimDiskIfNeeded();
    }
}

void PhotoThumbnailCache::trimDiskIfNeeded()
{
    bool listed = false;
    QFileInfoList files = thumbnailFiles(m_rootFolder, &listed);
    if (!listed) return;
    std::int64_t total = 0;
    for (const QFileInfo& info : files) total += info.size();
    // Trimming starts above 2,147,483,648 bytes but goes on down to 1,717,986,918. The gap of
    // 429,496,730 bytes keeps the next few writes from causing another trim.
    if (total <= diskTrimThreshold) return;
    // Oldest first; a file whose date cannot be read counts as the most distant past.
    const auto modified = [](const QFileInfo& info) {
        const QDateTime date = info.lastModified();
        return date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    // Stable, so files with equal dates keep the order in which they were listed.
    std::stable_sort(files.begin(), files.end(),
                     [&](const QFileInfo& a, const QFileInfo& b) { return modified(a) < modified(b); });
    for (const QFileInfo& info : files) {
        if (total <= diskTrimTarget) break;
        const std::int64_t size = info.size();
        // A file that cannot be removed still counts, and the loop makes up for it with newer
        // ones.
        if (QFile::remove(info.filePath())) total -= size;
    }
}

std::optional<QString> PhotoThumbnailCache::removeAllFiles()
{
    QDir dir(m_rootFolder);
    // A missing folder counts as already cleared. Otherwise the first failure ends the loop and
    // leaves the remaining files in place.
    if (!dir.exists()) return std::nullopt;
    for (const QFileInfo& info : thumbnailFiles(m_rootFolder)) {
        QFile file(info.filePath());
        if (!file.remove()) return file.errorString();
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> PhotoThumbnailCache::removeAll()
{
    // Queue, memory and files are cleared in one job, so no write can run between the steps.
    // Images added to memory before the job runs are cleared as well.
    auto removal = [this]() -> std::optional<QString> {
        DiskState& d = *m_disk;
        ++d.diskWriteGeneration;
        d.pendingDiskWrites.clear();
        d.pendingDiskWriteOrder.clear();
        d.pendingDiskWriteBytes = 0;
        purgeMemory();
        return removeAllFiles();
    };
    co_return co_await platform::awaitJob(m_executor, removal);
}

PhotoThumbnailCacheStats PhotoThumbnailCache::measure() const
{
    PhotoThumbnailCacheStats stats;
    for (const QFileInfo& info : thumbnailFiles(m_rootFolder)) {
        stats.fileCount += 1;
        stats.bytes += info.size();
    }
    return stats;
}

QCoro::Task<PhotoThumbnailCacheStats> PhotoThumbnailCache::diskStats()
{
    // Measured on the executor, so the numbers never show a queued write or a clear half done.
    auto measuring = [this] { return measure(); };
    co_return co_await platform::awaitJob(m_executor, measuring);
}

void PhotoThumbnailCache::purgeMemory()
{
    // Leaves the files and the queued writes alone.
    m_memory.removeAllObjects();
    m_ledger->reset();
}

void PhotoThumbnailCache::setDiskWritesPaused(bool paused)
{
    m_executor.post([this, paused] {
        // A write job already posted does not check the flag, so one more file may be written
        // after pausing. Resuming needs the call below to restart the queue.
        m_disk->paused = paused;
        startNextDiskWrite();
    });
}

void PhotoThumbnailCache::waitForDiskWrites()
{
    // Each write posts the next one and other threads may enqueue, so the state is checked again
    // after every wait. A paused queue counts as idle even when it holds images; otherwise this
    // would not return until someone resumed it.
    for (;;) {
        m_executor.waitForIdle();
        const bool idle = m_executor.runBlocking(
            [this] { return !m_disk->writeScheduled && (m_disk->paused || m_disk->pendingDiskWriteOrder.empty()); });
        if (idle) return;
    }
}

std::int64_t PhotoThumbnailCache::pendingDiskWriteBytes() const
{
    // Read in a job, because the queue's state may not be touched from the calling thread.
    return const_cast<platform::SerialExecutor&>(m_executor).runBlocking([this] {
        return m_disk->pendingDiskWriteBytes;
    });
}

int PhotoThumbnailCache::pendingDiskWriteCount() const
{
    return const_cast<platform::SerialExecutor&>(m_executor).runBlocking([this] {
        return int(m_disk->pendingDiskWrites.size());
    });
}

} // namespace borealith::imaging
