// Folder operations, the folder monitor, and the rescans that folder changes cause.
#include "library/PhotoLibraryStore.h"
#include "platform/memorypressure/ReleaseFreedMemory.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/SerialExecutor.h"

#include <QPointer>
#include <QThreadPool>

namespace borealith::library {

// Asks the running work to stop, then forgets it. The work may still finish later;
// finishDetachedWork then sees a foreign id and leaves the newer work alone.
void PhotoLibraryStore::cancelActiveDetachedWork()
{
    if (m_activeDetachedWorkToken) m_activeDetachedWorkToken->cancel();
    m_activeDetachedWorkToken.reset();
    m_activeDetachedWorkID.reset();
}

void PhotoLibraryStore::finishDetachedWork(const QUuid& workID)
{
    // Work that was replaced must not clear the token of its successor, which could then no longer
    // be cancelled.
    if (m_activeDetachedWorkID != workID) return;
    m_activeDetachedWorkID.reset();
    m_activeDetachedWorkToken.reset();
}

// Stops the previous operation's work and resets the error and progress for the new one. The
// returned id is what resumed tasks hand to isCurrentDirectoryOperation to learn whether they may
// still publish.
QUuid PhotoLibraryStore::beginDirectoryOperation(const QUuid& directoryID)
{
    cancelActiveDetachedWork();
    auto begun = m_operations.begin(directoryID);
    m_isImporting.set(true);
    m_importError.set(std::nullopt);
    m_indexingProgress.set(std::nullopt);
    return begun.operationID;
}

QUuid PhotoLibraryStore::beginCollectionOperation()
{
    cancelActiveDetachedWork();
    // Begun without a folder, since a collection has none that could be rescanned.
    auto begun = m_operations.begin(std::nullopt);
    m_isImporting.set(true);
    m_importError.set(std::nullopt);
    m_indexingProgress.set(std::nullopt);
    return begun.operationID;
}

// To be asked after each wait, before touching shown state: the token, the active operation or the
// selection may have changed meanwhile. Passing checkSelection as false lets an operation go on
// for a folder that is not selected.
bool PhotoLibraryStore::isCurrentDirectoryOperation(const QUuid& operationID, const QUuid& directoryID,
                                                    bool checkSelection, const platform::CancellationToken& token) const
{
    if (token.isCancelled()) return false;
    if (!m_operations.isActive(operationID, directoryID)) return false;
    return !checkSelection || m_selectedDirectoryID.peek() == directoryID;
}

void PhotoLibraryStore::endDirectoryOperation(const QUuid& operationID, const platform::CancellationToken& token)
{
    auto ended = m_operations.end(operationID, token.isCancelled());
    // An operation that has been replaced ends here, so it cannot switch off the importing state
    // of the one that replaced it.
    if (!ended.wasActive) return;
    // Must come before the rescan below: scheduleDirectoryRescan returns at once while
    // m_isImporting is set, and the change would go unanswered.
    m_isImporting.set(false);
    m_indexingProgress.set(std::nullopt);
    // The scan's transient lists are freed by now; give their pages back off the main thread.
    platform::SerialExecutor::sharedPool().start([] { platform::releaseFreedMemory(); });
    if (!ended.needsRescan || !ended.target) return;
    if (m_operations.isPendingRescan(*ended.target))
        m_operations.noteFollowUp(ended.dirtyGeneration); // this was the rescan's own reopening
    else
        scheduleDirectoryRescan(*ended.target);
}

void PhotoLibraryStore::cancelDirectoryOperation(const QUuid& directoryID)
{
    // Only an operation on this folder is stopped; work for another folder goes on.
    if (!m_operations.cancelFor(directoryID)) return;
    cancelActiveDetachedWork();
    m_isImporting.set(false);
    m_indexingProgress.set(std::nullopt);
}

void PhotoLibraryStore::startDirectoryMonitor(const QString& folderPath, const QUuid& directoryID)
{
    // The monitor must exist as well as the id: without a factory the id is set but the monitor is
    // null, so a later call tries again.
    if (m_directoryChangeMonitorID.peek() == directoryID && m_directoryChangeMonitor.peek()) return;
    // A fresh token for every monitor lets handleDirectoryChange ignore calls still queued from an
    // earlier one, even for the same folder.
    QUuid token = QUuid::createUuid();
    m_directoryMonitorToken = token;
    m_directoryChangeMonitorID.set(directoryID);
    if (!m_services.directoryChangeMonitorFactory) {
        m_directoryChangeMonitor.set(nullptr);
        return;
    }
    QPointer<PhotoLibraryStore> weak(this);
    // The monitor calls back on its own thread: hop to the main thread at once.
    auto onChange = [weak, directoryID, token] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, directoryID, token] {
                if (weak) weak->handleDirectoryChange(directoryID, token);
            },
            Qt::QueuedConnection);
    };
    m_directoryChangeMonitor.set(m_services.directoryChangeMonitorFactory(folderPath, onChange));
}

void PhotoLibraryStore::stopDirectoryMonitor()
{
    // With the token gone, changes already waiting in the event queue match nothing and are
    // dropped.
    m_directoryMonitorToken.reset();
    m_directoryChangeMonitorID.set(std::nullopt);
    m_directoryChangeMonitor.set(nullptr);
}

void PhotoLibraryStore::handleDirectoryChange(const QUuid& directoryID, const QUuid& monitorToken)
{
    if (m_selectedDirectoryID.peek() != directoryID) return;
    if (m_directoryMonitorToken != monitorToken) return;
    // Marked before the importing check, so that the running operation finds the change when it
    // ends.
    quint64 generation = m_operations.markDirty(directoryID);
    if (m_isImporting.peek()) {
        // The running operation schedules the rescan at its end; a loose-file import is no folder
        // operation, so it is told separately.
        if (!m_operations.activeOperationID()) m_changeDuringLooseImport = true;
        return;
    }
    // A rescan is already on its way. The change is noted for finishDirectoryRescan rather than
    // starting a second one.
    if (m_operations.isPendingRescan(directoryID)) {
        m_operations.noteFollowUp(generation);
        return;
    }
    scheduleDirectoryRescan(directoryID);
}

// Lets one rescan wait or run at a time, and none during an import or for a folder that is not
// selected.
void PhotoLibraryStore::scheduleDirectoryRescan(const QUuid& directoryID)
{
    if (m_selectedDirectoryID.peek() != directoryID) return;
    if (m_isImporting.peek()) return;
    if (m_operations.hasPendingRescan()) return;
    // Registered before the task is queued, so changes arriving in between count as follow-ups.
    QUuid token = m_operations.scheduleRescan(directoryID);
    QPointer<PhotoLibraryStore> weak(this);
    // A task on the main thread, started from the event loop rather than inside this call.
    QMetaObject::invokeMethod(
        this,
        [weak, token, directoryID] {
            if (weak) platform::detach(weak->runDirectoryRescan(token, directoryID));
        },
        Qt::QueuedConnection);
}

QCoro::Task<void> PhotoLibraryStore::runDirectoryRescan(QUuid token, QUuid directoryID)
{
    QPointer<PhotoLibraryStore> self(this);
    if (m_selectedDirectoryID.peek() == directoryID && !m_isImporting.peek()) {
        // Earlier follow-ups are covered by the reading that starts now. Those noted from here on
        // came during it and call for another round.
        m_operations.clearFollowUp();
        auto opening = openDirectory(directoryID);
        co_await std::move(opening);
        if (!self) co_return;
    }
    // Runs even when the reopening was skipped: a rescan left pending would make
    // scheduleDirectoryRescan refuse all later ones.
    finishDirectoryRescan(token, directoryID);
}

void PhotoLibraryStore::finishDirectoryRescan(const QUuid& token, const QUuid& directoryID)
{
    auto changed = m_operations.finishRescan(token);
    // Both an empty result and false end the chain; only true, a change noted during the rescan,
    // leads to another.
    if (!changed || !*changed) return;
    if (m_selectedDirectoryID.peek() == directoryID && !m_isImporting.peek()) scheduleDirectoryRescan(directoryID);
}

} // namespace borealith::library
