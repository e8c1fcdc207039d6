#pragma once

// The few large previews the stage shows, kept in memory so that stepping between neighbouring
// photos does not decode them again; emptied on memory pressure. Safe to use from any thread.

#include "imaging/CacheCostLedger.h"
#include "imaging/MemoryImageCache.h"
#include "platform/memorypressure/MemoryPressureSource.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace borealith::imaging {

class PhotoPreviewCache {
public:
    static constexpr std::int64_t defaultCountLimit = 6;
    static constexpr std::int64_t defaultCostLimit = 268'435'456;

    // Counts its images on `ledger` (the shared cache: the process-wide "previews" ledger).
    explicit PhotoPreviewCache(CacheCostLedger& ledger, std::int64_t countLimit = defaultCountLimit,
                               std::int64_t totalCostLimit = defaultCostLimit,
                               platform::MemoryPressureSource& pressure = platform::MemoryPressureSource::shared());
    ~PhotoPreviewCache();
    PhotoPreviewCache(const PhotoPreviewCache&) = delete;
    PhotoPreviewCache& operator=(const PhotoPreviewCache&) = delete;

    static PhotoPreviewCache& shared();

    // Starts emptying the cache on every warning or critical memory-pressure event; once.
    void installMemoryPressureHandler();
    bool hasMemoryPressureHandler() const;

    std::optional<QImage> image(const QString& key) const;
    void store(const QImage& image, const QString& key);
    void purgeMemory();

    CacheCostLedger& ledger() const { return *m_ledger; }
    std::int64_t count() const { return m_memory->count(); }

private:
    CacheCostLedger* m_ledger;
    // Shared with the pressure handler, which may fire on its own thread while the cache goes away.
    std::shared_ptr<MemoryImageCache> m_memory;
    platform::MemoryPressureSource& m_pressure;
    mutable std::mutex m_handlerLock;
    std::optional<int> m_pressureHandler;
};

} // namespace borealith::imaging
