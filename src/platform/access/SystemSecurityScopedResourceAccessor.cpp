/*
 * Grants access by a read check and keeps the balance of starts and stops in one ledger shared by
 * all accessor instances. Its mutex guards both the counts and the unmatched stops.
 */
#include "platform/access/SystemSecurityScopedResourceAccessor.h"

#include <QFile>

#include <mutex>

#include <unistd.h>

namespace borealith::platform {

namespace {

struct Ledger {
    std::mutex mutex;
    QHash<QString, int> outstanding;
    int unmatchedStops = 0;
};

Ledger& ledger()
{
    static Ledger shared;
    return shared;
}

} // namespace

bool SystemSecurityScopedResourceAccessor::startAccessing(const QString& path)
{
    // A refused start records nothing, so stopping it anyway would count as unmatched.
    if (path.isEmpty() || ::access(QFile::encodeName(path).constData(), R_OK) != 0) return false;
    Ledger& book = ledger();
    std::lock_guard lock(book.mutex);
    // A new path is inserted with 0 and becomes 1; the exact text is the key.
    ++book.outstanding[path];
    return true;
}

void SystemSecurityScopedResourceAccessor::stopAccessing(const QString& path)
{
    Ledger& book = ledger();
    std::lock_guard lock(book.mutex);
    auto it = book.outstanding.find(path);
    if (it == book.outstanding.end()) {
        ++book.unmatchedStops;
        return;
    }
    // Erasing at 0 means a further stop is seen as unmatched instead of driving the count
    // negative.
    if (--*it == 0) book.outstanding.erase(it);
}

QHash<QString, int> SystemSecurityScopedResourceAccessor::outstandingAccess()
{
    Ledger& book = ledger();
    std::lock_guard lock(book.mutex);
    return book.outstanding;
}

int SystemSecurityScopedResourceAccessor::outstandingAccessCount()
{
    int total = 0;
    // The sum runs over a copy; holding the non-recursive mutex here would deadlock in
    // outstandingAccess.
    for (int count : outstandingAccess()) total += count;
    return total;
}

int SystemSecurityScopedResourceAccessor::unmatchedStopCount()
{
    Ledger& book = ledger();
    std::lock_guard lock(book.mutex);
    return book.unmatchedStops;
}

} // namespace borealith::platform
