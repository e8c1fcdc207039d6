#pragma once

// Running byte and entry totals beside a memory cache, readable from any thread without asking
// the cache, and the digest names under which thumbnails are stored.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <mutex>

namespace borealith::imaging {

// The base of the boxes the memory caches store. `counted` says whether the box's cost is in a
// ledger now, so each box is added at most once and removed at most once, whatever order
// insertions and evictions arrive in.
class CacheLedgerEntry {
public:
    explicit CacheLedgerEntry(std::int64_t cost) : m_cost(cost) {}
    virtual ~CacheLedgerEntry() = default;

    std::int64_t cost() const { return m_cost; }

private:
    friend class CacheCostLedger;
    const std::int64_t m_cost;
    std::mutex m_lock;
    bool m_counted = false;
};

// A decoded image in a memory cache, charged bytes per row times height.
class CachedImage final : public CacheLedgerEntry {
public:
    explicit CachedImage(QImage image)
        : CacheLedgerEntry(std::int64_t(image.bytesPerLine()) * image.height()),
          m_image(std::move(image))
    {}
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

class CacheCostLedger {
public:
    struct State {
        std::int64_t bytes = 0;
        std::int64_t count = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit CacheCostLedger(QString name) : m_name(std::move(name)) {}
    CacheCostLedger(const CacheCostLedger&) = delete;
    CacheCostLedger& operator=(const CacheCostLedger&) = delete;

    // The process-wide ledgers of the shared thumbnail and preview caches.
    static CacheCostLedger& thumbnails();
    static CacheCostLedger& previews();

    const QString& name() const { return m_name; }

    // Counts the entry unless it is counted already.
    void add(CacheLedgerEntry& entry);
    // Uncounts the entry if it is counted; totals never go below zero.
    void remove(CacheLedgerEntry& entry);
    // Both totals to zero (after the cache was emptied).
    void reset();
    State state() const;

private:
    const QString m_name;
    mutable std::mutex m_lock;
    State m_state;
};

// The 64 lower-case hexadecimal digits of a SHA-256 digest.
QString sha256HexString(const QByteArray& digest);

// The name of a thumbnail in memory and on disk: the SHA-256 of the cache key's UTF-8 bytes,
// exactly as they are (no normalisation).
QString thumbnailCacheName(const QString& key);

} // namespace borealith::imaging
