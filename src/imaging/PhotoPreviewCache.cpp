/*
 * Holds decoded previews in a MemoryImageCache and pairs that cache with a cost ledger. Lookups
 * and stores go straight to the cache, while a purge or a memory-pressure event empties the cache
 * first and then resets the ledger. m_handlerLock guards only the handler registration, not the
 * images.
 */
#include "imaging/PhotoPreviewCache.h"

namespace borealith::imaging {

PhotoPreviewCache::PhotoPreviewCache(CacheCostLedger& ledger, std::int64_t countLimit, std::int64_t totalCostLimit,
                                     platform::MemoryPressureSource& pressure)
    : m_ledger(&ledger),
      m_memory(std::make_shared<MemoryImageCache>(ledger, countLimit, totalCostLimit)),
      m_pressure(pressure)
{}

PhotoPreviewCache::~PhotoPreviewCache()
{
    std::lock_guard lock(m_handlerLock);
    if (m_pressureHandler) m_pressure.removeHandler(*m_pressureHandler);
}

PhotoPreviewCache& PhotoPreviewCache::shared()
{
    // Allocated once and never deleted, so the shared cache outlives static destruction and its
    // destructor does not run.
    static auto* cache = new PhotoPreviewCache(CacheCostLedger::previews());
    return *cache;
}

void PhotoPreviewCache::installMemoryPressureHandler()
{
    std::lock_guard lock(m_handlerLock);
    if (m_pressureHandler) return;
    // A strong pointer here would let the registered handler keep the images alive after the cache
    // is destroyed.
    const std::weak_ptr<MemoryImageCache> weakMemory = m_memory;
    CacheCostLedger* ledger = m_ledger;
    m_pressureHandler = m_pressure.addHandler([weakMemory, ledger](platform::MemoryPressureLevel) {
        if (const std::shared_ptr<MemoryImageCache> memory = weakMemory.lock()) {
            memory->removeAllObjects();
            ledger->reset();
        }
    });
}

bool PhotoPreviewCache::hasMemoryPressureHandler() const
{
    std::lock_guard lock(m_handlerLock);
    return m_pressureHandler.has_value();
}

std::optional<QImage> PhotoPreviewCache::image(const QString& key) const
{
    // The local shared pointer keeps the box alive until its image is returned, even if the cache
    // is emptied meanwhile.
    const std::shared_ptr<CachedImage> box = m_memory->object(key);
    if (!box) return std::nullopt;
    return box->image();
}

void PhotoPreviewCache::store(const QImage& image, const QString& key)
{
    insertCachedImage(image, key, *m_memory);
}

void PhotoPreviewCache::purgeMemory()
{
    m_memory->removeAllObjects();
    m_ledger->reset();
}

} // namespace borealith::imaging
