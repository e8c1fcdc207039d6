/*
 * Keeps images in a list ordered by last use, with a hash from key to list position, both under
 * one lock. object() moves a hit to the front, and setObject() evicts from the back. setObject()
 * doesn't count the box it stores, so insertCachedImage() does that beforehand.
 */
#include "imaging/MemoryImageCache.h"

#include <vector>

namespace borealith::imaging {

MemoryImageCache::MemoryImageCache(CacheCostLedger& ledger, std::int64_t countLimit, std::int64_t totalCostLimit)
    : m_ledger(ledger),
      m_countLimit(countLimit),
      m_totalCostLimit(totalCostLimit)
{}

std::shared_ptr<CachedImage> MemoryImageCache::object(const QString& key)
{
    std::lock_guard lock(m_lock);
    const auto found = m_index.constFind(key);
    if (found == m_index.cend()) return nullptr;
    // splice() relinks the node in place, so the iterator held in m_index stays valid.
    m_order.splice(m_order.begin(), m_order, *found);
    return (*found)->box;
}

void MemoryImageCache::setObject(const QString& key, std::shared_ptr<CachedImage> box)
{
    std::vector<std::shared_ptr<CachedImage>> leaving;
    {
        std::lock_guard lock(m_lock);
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            m_totalCost -= (*found)->box->cost();
            leaving.push_back((*found)->box);
            m_order.erase(*found);
        }
        m_totalCost += box->cost();
        m_order.push_front({key, std::move(box)});
        m_index.insert(key, m_order.begin());
        // The newest entry stays even when it alone exceeds the cost limit.
        while (m_order.size() > 1 && (std::int64_t(m_order.size()) > m_countLimit || m_totalCost > m_totalCostLimit)) {
            // With a cost limit of 100, storing 50 beside an older 60 makes 110; the 60 leaves and
            // the total drops to 50.
            Slot& oldest = m_order.back();
            m_totalCost -= oldest.box->cost();
            leaving.push_back(std::move(oldest.box));
            // Has to come before pop_back(), which destroys the key `oldest` refers to.
            m_index.remove(oldest.key);
            m_order.pop_back();
        }
    }
    // Reported outside the cache's lock, as the platform cache's eviction callback would be.
    for (const auto& box : leaving) m_ledger.remove(*box);
}

void MemoryImageCache::removeAllObjects()
{
    Order removed;
    {
        std::lock_guard lock(m_lock);
        removed.swap(m_order);
        m_index.clear();
        m_totalCost = 0;
    }
    for (const Slot& slot : removed) m_ledger.remove(*slot.box);
}

std::int64_t MemoryImageCache::count() const
{
    std::lock_guard lock(m_lock);
    return std::int64_t(m_order.size());
}

void insertCachedImage(const QImage& image, const QString& key, MemoryImageCache& cache)
{
    auto box = std::make_shared<CachedImage>(image);
    if (std::shared_ptr<CachedImage> previous = cache.object(key)) cache.ledger().remove(*previous);
    // Counted before it is stored: once in the cache, another thread may evict it, and a remove()
    // ahead of this add() would do nothing and leave the box counted after it had gone.
    cache.ledger().add(*box);
    cache.setObject(key, std::move(box));
}

} // namespace borealith::imaging
