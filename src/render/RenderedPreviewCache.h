#pragma once

// Rendered template thumbnails, kept in memory (bounded by count and pixel bytes) and as JPEG
// files under Caches/Borealith/RenderedPreviews (trimmed by total size, oldest written first).
// Every failure is silent: a failed read is a miss, a failed write leaves the memory entry. The
// files are written without waiting for the disk (a strip fill would otherwise wait on two disk
// syncs a cell): after a power cut one may be missing or empty, which reads as a miss.

#include "platform/tasks/SerialExecutor.h"
#include "render/RenderedPreviewCacheKey.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

#include <list>
#include <optional>

namespace borealith::render {

struct RenderedPreviewCacheLimits {
    int countLimit = 96;
    qint64 costLimit = 402'653'184; // 384 MiB of decoded pixels
    qint64 trimThreshold = 2'147'483'648; // 2 GiB of files start a trim…
    qint64 trimTarget = 1'717'986'918; // …that stops at 1.6 GiB
    int storesPerTrim = 24;
};

class RenderedPreviewCache {
public:
    using Limits = RenderedPreviewCacheLimits;

    // `root` none: Caches/Borealith/RenderedPreviews. Touches no file.
    explicit RenderedPreviewCache(std::optional<QString> root = std::nullopt, Limits limits = {});

    static RenderedPreviewCache& shared();

    QCoro::Task<std::optional<QImage>> image(RenderedPreviewCacheKey key);
    QCoro::Task<void> store(QImage image, RenderedPreviewCacheKey key);

    // The synchronous cores, run on the cache's strand.
    std::optional<QImage> imageNow(const RenderedPreviewCacheKey& key);
    void storeNow(const QImage& image, const RenderedPreviewCacheKey& key);
    void trimNow();

    // Empties the memory tier (what the system may do at any time).
    void evictMemory();
    qint64 storesSinceTrim() const { return m_storesSinceTrim; }
    QString rootPath() const { return m_root; }
    QString filePath(const RenderedPreviewCacheKey& key) const;

private:
    struct Entry {
        QString stem;
        QImage image;
        qint64 cost = 0;
    };
    void remember(const QString& stem, const QImage& image);

    QString m_root;
    Limits m_limits;
    qint64 m_storesSinceTrim = 0;
    std::list<Entry> m_entries; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_index;
    qint64 m_memoryCost = 0;
    platform::SerialExecutor m_executor{QStringLiteral("RenderedPreviewCache")};
};

} // namespace borealith::render
