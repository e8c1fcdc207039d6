/*
 * Tracks by ids and counters which operation is current and whether its folder changed while it
 * ran. begin notes the folder's dirty generation, markDirty raises it, and end compares the two to
 * decide on a rescan. The id of an overtaken operation or the token of a replaced rescan no longer
 * matches, so its late ending leaves the current state alone.
 */
#include "library/store/DirectoryOperationLedger.h"

namespace borealith::library {

DirectoryOperationLedger::Begun DirectoryOperationLedger::begin(std::optional<QUuid> target)
{
    ++m_nextOperationGeneration;
    QUuid id = QUuid::createUuid();
    m_activeID = id;
    m_activeTarget = target;
    m_activeGeneration = m_nextOperationGeneration;
    // A folder not yet marked dirty counts as 0, below the first generation markDirty gives out,
    // which is 1.
    m_operationStartDirtyGenerations.insert(id, target ? m_directoryDirtyGenerations.value(*target, 0) : 0);
    return {id, m_nextOperationGeneration};
}

DirectoryOperationLedger::Ended DirectoryOperationLedger::end(const QUuid& operationID, bool cancelled)
{
    Ended ended;
    if (m_activeID != operationID) return ended;
    ended.wasActive = true;
    ended.target = m_activeTarget;
    quint64 started = m_operationStartDirtyGenerations.take(operationID);
    if (m_activeTarget) {
        ended.dirtyGeneration = m_directoryDirtyGenerations.value(*m_activeTarget, 0);
        // An operation begun at generation 3 whose folder is then marked 5 needs a rescan, as 3 <
        // 5; with no mark in between the two are equal.
        ended.needsRescan = !cancelled && started < ended.dirtyGeneration;
    }
    m_activeID.reset();
    m_activeTarget.reset();
    m_activeGeneration.reset();
    return ended;
}

// After this the operation's own call to end finds no match and reports that it was not active.
bool DirectoryOperationLedger::cancelFor(const QUuid& directoryID)
{
    if (!m_activeID || m_activeTarget != directoryID) return false;
    m_operationStartDirtyGenerations.remove(*m_activeID);
    m_activeID.reset();
    m_activeTarget.reset();
    m_activeGeneration.reset();
    return true;
}

quint64 DirectoryOperationLedger::markDirty(const QUuid& directoryID)
{
    // One counter serves all folders, so a folder's generations rise but may skip numbers.
    ++m_nextDirtyGeneration;
    m_directoryDirtyGenerations.insert(directoryID, m_nextDirtyGeneration);
    return m_nextDirtyGeneration;
}

QUuid DirectoryOperationLedger::scheduleRescan(const QUuid& directoryID)
{
    QUuid token = QUuid::createUuid();
    m_pendingRescanID = directoryID;
    // A follow-up noted for an earlier rescan does not carry over to this one.
    m_pendingRescanGeneration.reset();
    m_pendingRescanToken = token;
    return token;
}

std::optional<bool> DirectoryOperationLedger::finishRescan(const QUuid& token)
{
    if (m_pendingRescanToken != token) return std::nullopt;
    // Must be read before the resets below, which erase the follow-up.
    bool changed = m_pendingRescanGeneration.has_value();
    m_pendingRescanID.reset();
    m_pendingRescanGeneration.reset();
    m_pendingRescanToken.reset();
    return changed;
}

} // namespace borealith::library
