#pragma once

// The bookkeeping of folder operations and change-driven rescans: which operation is current,
// its generation, the dirty generation of each folder, and the one pending rescan. It decides;
// the library store carries the decisions out on the main thread.

#include <QHash>
#include <QUuid>

#include <optional>

namespace borealith::library {

class DirectoryOperationLedger {
public:
    struct Begun {
        QUuid operationID;
        quint64 generation = 0;
    };

    // Starts an operation for a folder (or none, for a sample collection); it overtakes any
    // operation still running.
    Begun begin(std::optional<QUuid> target);

    bool isActive(const QUuid& operationID, const std::optional<QUuid>& target) const
    {
        return m_activeID == operationID && m_activeTarget == target;
    }

    struct Ended {
        bool wasActive = false;
        std::optional<QUuid> target;
        bool needsRescan = false; // the target changed after the operation began
        quint64 dirtyGeneration = 0;
    };
    // Ends the operation when it is still the active one; `cancelled` suppresses the rescan.
    Ended end(const QUuid& operationID, bool cancelled);

    // Drops the running operation of `directoryID` at once (the folder was removed).
    bool cancelFor(const QUuid& directoryID);

    // A change was reported for the folder: raises its dirty generation and returns it.
    quint64 markDirty(const QUuid& directoryID);

    // Rescans: at most one pending (scheduled or running) at a time.
    bool hasPendingRescan() const { return m_pendingRescanID.has_value(); }
    bool isPendingRescan(const QUuid& directoryID) const { return m_pendingRescanID == directoryID; }
    QUuid scheduleRescan(const QUuid& directoryID);
    void noteFollowUp(quint64 dirtyGeneration) { m_pendingRescanGeneration = dirtyGeneration; }
    void clearFollowUp() { m_pendingRescanGeneration.reset(); }
    // The rescan task with `token` ended; returns whether changes arrived meanwhile, or none when
    // the token is stale.
    std::optional<bool> finishRescan(const QUuid& token);

    std::optional<QUuid> activeOperationID() const { return m_activeID; }
    std::optional<QUuid> activeTargetID() const { return m_activeTarget; }
    std::optional<quint64> activeGeneration() const { return m_activeGeneration; }
    std::optional<quint64> pendingRescanGeneration() const { return m_pendingRescanGeneration; }
    std::optional<QUuid> pendingRescanID() const { return m_pendingRescanID; }

private:
    std::optional<QUuid> m_activeID;
    std::optional<QUuid> m_activeTarget;
    std::optional<quint64> m_activeGeneration;
    quint64 m_nextOperationGeneration = 0;
    QHash<QUuid, quint64> m_directoryDirtyGenerations;
    quint64 m_nextDirtyGeneration = 0;
    QHash<QUuid, quint64> m_operationStartDirtyGenerations;
    std::optional<QUuid> m_pendingRescanID;
    std::optional<quint64> m_pendingRescanGeneration;
    std::optional<QUuid> m_pendingRescanToken;
};

} // namespace borealith::library
