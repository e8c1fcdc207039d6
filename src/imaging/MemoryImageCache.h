#pragma once

// A thread-safe memory cache of decoded images bounded by entry count and total cost, evicting
// the least recently used entries first and reporting every entry that leaves it (evicted,
// replaced or removed) to its ledger. The memory level of the thumbnail and preview caches.

#include "imaging/CacheCostLedger.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

namespace borealith::imaging {

class MemoryImageCache {
public:
    MemoryImageCache(CacheCostLedger& ledger, std::int64_t countLimit, std::int64_t totalCostLimit);
    MemoryImageCache(const MemoryImageCache&) = delete;
    MemoryImageCache& operator=(const MemoryImageCache&) = delete;

    std::shared_ptr<CachedImage> object(const QString& key);
    // Stores the box (replacing any under the key), then evicts down to the limits.
    void setObject(const QString& key, std::shared_ptr<CachedImage> box);
    void removeAllObjects();

    std::int64_t count() const;
    CacheCostLedger& ledger() const { return m_ledger; }

private:
    struct Slot {
        QString key;
        std::shared_ptr<CachedImage> box;
    };
    using Order = std::list<Slot>; // most recently used first

    CacheCostLedger& m_ledger;
    const std::int64_t m_countLimit;
    const std::int64_t m_totalCostLimit;
    mutable std::mutex m_lock;
    Order m_order;
    QHash<QString, Order::iterator> m_index;
    std::int64_t m_totalCost = 0;
};

// The insertion step both memory caches share: a box charged bytes per row times height,
// the replaced box uncounted, the new one counted, then stored.
void insertCachedImage(const QImage& image, const QString& key, MemoryImageCache& cache);

} // namespace borealith::imaging
