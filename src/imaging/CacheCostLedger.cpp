/*
 * Keeps running totals for cache entries, with a flag in the entry telling whether it is counted.
 * add() and remove() flip that flag under the entry's lock and go on to the totals only if it
 * changed, so repeating a call has no effect.
 */
#include "imaging/CacheCostLedger.h"

#include <QCryptographicHash>

#include <algorithm>

namespace borealith::imaging {

CacheCostLedger& CacheCostLedger::thumbnails()
{
    // Allocated once and never deleted, so the reference stays usable while other statics are
    // destroyed at exit.
    static auto* ledger = new CacheCostLedger(QStringLiteral("thumbnails"));
    return *ledger;
}

CacheCostLedger& CacheCostLedger::previews()
{
    static auto* ledger = new CacheCostLedger(QStringLiteral("previews"));
    return *ledger;
}

void CacheCostLedger::add(CacheLedgerEntry& entry)
{
    {
        std::lock_guard lock(entry.m_lock);
        if (entry.m_counted) return;
        entry.m_counted = true;
    }
    // The entry's lock is released before the ledger's is taken: never both at once.
    std::lock_guard lock(m_lock);
    m_state.bytes += entry.cost();
    m_state.count += 1;
}

void CacheCostLedger::remove(CacheLedgerEntry& entry)
{
    {
        std::lock_guard lock(entry.m_lock);
        if (!entry.m_counted) return;
        entry.m_counted = false;
    }
    std::lock_guard lock(m_lock);
    // reset() zeroes the totals but leaves the entries' flags set, so a later remove() may
    // subtract from zero: 0 - 400 is clamped to 0.
    m_state.bytes = std::max<std::int64_t>(m_state.bytes - entry.cost(), 0);
    m_state.count = std::max<std::int64_t>(m_state.count - 1, 0);
}

void CacheCostLedger::reset()
{
    std::lock_guard lock(m_lock);
    m_state = {};
}

CacheCostLedger::State CacheCostLedger::state() const
{
    std::lock_guard lock(m_lock);
    return m_state;
}

QString sha256HexString(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString thumbnailCacheName(const QString& key)
{
    return sha256HexString(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256));
}

} // namespace borealith::imaging
