/*
 * Keeps rendered previews in two tiers, a least-recently-used list in memory and JPEG files in one
 * folder, both addressed by the key's file stem. A lookup tries memory, then disk, and copies a
 * disk hit into memory. A store fills memory first, then writes the file and now and then trims
 * the folder by age. The task-returning calls pass the synchronous ones to an executor; nothing
 * here locks the list, index or counters, so calls that touch them must not overlap.
 */
#include "render/RenderedPreviewCache.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/RegularFile.h"
#include "platform/tasks/AwaitJob.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace borealith::render {

namespace {
// Template previews are a few hundred pixels wide: anything far beyond is not one of ours.
constexpr qint64 kLargestPreviewFileBytes = qint64(16) << 20;
constexpr int kLargestPreviewEdge = 4096;

qint64 costOf(const QImage& image)
{
    // Counts the decoded bytes including row padding, widened before multiplying so large images
    // cannot overflow an int. At 4000 bytes per row, 750 rows cost 3,000,000.
    return qint64(image.bytesPerLine()) * image.height();
}
} // namespace

RenderedPreviewCache::RenderedPreviewCache(std::optional<QString> root, Limits limits)
    : m_root(root ? *root : platform::AppPaths::caches() + QStringLiteral("/RenderedPreviews")),
      m_limits(limits)
{}

RenderedPreviewCache& RenderedPreviewCache::shared()
{
    static RenderedPreviewCache* cache = new RenderedPreviewCache; // lives for the whole process
    return *cache;
}

QString RenderedPreviewCache::filePath(const RenderedPreviewCacheKey& key) const
{
    return m_root + QLatin1Char('/') + key.fileStem() + QStringLiteral(".jpg");
}

void RenderedPreviewCache::remember(const QString& stem, const QImage& image)
{
    // An entry with the same stem is removed first, or its cost would be counted twice. The list
    // node goes before the index entry, which holds the iterator to it.
    if (auto found = m_index.find(stem); found != m_index.end()) {
        m_memoryCost -= found.value()->cost;
        m_entries.erase(found.value());
        m_index.erase(found);
    }
    const qint64 cost = costOf(image);
    m_entries.push_front({stem, image, cost});
    m_index.insert(stem, m_entries.begin());
    m_memoryCost += cost;
    // Drops from the least recently used end. With a cost limit of 100, adding 50 to entries of 30
    // and 60 (the oldest) makes 140, and dropping the 60 leaves 80. An image costlier than the
    // whole limit is itself dropped.
    while (!m_entries.empty() &&
           (qsizetype(m_entries.size()) > m_limits.countLimit || m_memoryCost > m_limits.costLimit)) {
        m_memoryCost -= m_entries.back().cost;
        m_index.remove(m_entries.back().stem);
        m_entries.pop_back();
    }
}

void RenderedPreviewCache::evictMemory()
{
    m_entries.clear();
    m_index.clear();
    m_memoryCost = 0;
}

std::optional<QImage> RenderedPreviewCache::imageNow(const RenderedPreviewCacheKey& key)
{
    const QString stem = key.fileStem();
    if (auto found = m_index.find(stem); found != m_index.end()) {
        // Splicing moves the node without invalidating its iterator, so the index needs no update.
        m_entries.splice(m_entries.begin(), m_entries, found.value());
        return m_entries.front().image;
    }
    // Opened as a photo is: a FIFO, a device, a folder or a link in the cache folder is a miss
    // and never blocks, and a file larger than any preview is not read.
    const auto file = platform::files::RegularFile::open(filePath(key), platform::files::RegularFile::Links::refuse);
    if (!file) return std::nullopt;
    std::optional<QByteArray> bytes = file->readAll(kLargestPreviewFileBytes);
    if (!bytes) return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The dimensions are checked before decoding, because a small file can declare a huge picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestPreviewEdge || size.height() > kLargestPreviewEdge)
        return std::nullopt;
    QImage image = reader.read(); // decoded now, not at first draw
    if (image.isNull()) return std::nullopt; // the file stays for the trim
    remember(stem, image);
    return image;
}

// A failure after remember costs only the disk copy: the image can still be served from memory,
// and the store does not count towards the next trim.
void RenderedPreviewCache::storeNow(const QImage& image, const RenderedPreviewCacheKey& key)
{
    if (image.isNull()) return;
    remember(key.fileStem(), image);
    if (!QDir().mkpath(m_root)) return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image)) return;
    if (!platform::files::writeRegenerableFile(filePath(key), jpeg)) return;
    if (++m_storesSinceTrim >= m_limits.storesPerTrim) {
        m_storesSinceTrim = 0;
        trimNow();
    }
}

void RenderedPreviewCache::trimNow()
{
    QDir dir(m_root);
    if (!dir.exists()) return;
    // Hidden files are neither counted nor deleted; only our own ".jpg" files count.
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    files.erase(std::remove_if(files.begin(), files.end(), [](const QFileInfo& f) { return f.suffix() != "jpg"; }),
                files.end());
    qint64 total = 0;
    for (const QFileInfo& file : files) total += std::max<qint64>(0, file.size());
    // Trimming starts above the threshold but runs down to the target, which spaces out the
    // deletions. With threshold 200, target 150 and 21 files of 10, the six oldest go.
    if (total <= m_limits.trimThreshold) return;
    auto modified = [](const QFileInfo& file) {
        const QDateTime when = file.lastModified();
        // Files without a valid time sort as the oldest and are deleted first.
        return when.isValid() ? when.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    // Age is the time of writing, not of last use: imageNow does not touch the file, so a preview
    // that is read often still ages.
    std::stable_sort(files.begin(), files.end(),
                     [&](const QFileInfo& a, const QFileInfo& b) { return modified(a) < modified(b); });
    for (QFileInfo& file : files) {
        if (total <= m_limits.trimTarget) break;
        file.refresh();
        const qint64 size = std::max<qint64>(0, file.size());
        // A file that cannot be removed stays in the total, so the loop goes on to the next one.
        if (QFile::remove(file.absoluteFilePath())) total -= size;
    }
}

QCoro::Task<std::optional<QImage>> RenderedPreviewCache::image(RenderedPreviewCacheKey key)
{
    // The job owns its key but holds a bare pointer to the cache, which must outlive it.
    auto job = [this, key = std::move(key)] { return imageNow(key); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> RenderedPreviewCache::store(QImage image, RenderedPreviewCacheKey key)
{
    auto job = [this, image = std::move(image), key = std::move(key)] { storeNow(image, key); };
    return platform::awaitJob(m_executor, job);
}

} // namespace borealith::render
