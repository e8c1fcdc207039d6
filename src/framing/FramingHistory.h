#pragma once

// The undo history of a framing session, kept in the window's UndoManager. Edits that settle
// (no further edit for kCheckpointDelay seconds) become one step "调整边框" from the last
// committed state (the baseline) to the state now; undoing a step hands the old state back to
// the session through its host and registers the redo. Nothing is registered before a manager
// is attached, and the steps go with this object. Main thread only.

#include "framing/PhotoSpecifics.h"
#include "framing/UndoManager.h"
#include "framing/UndoSnapshot.h"
#include "platform/tasks/Clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace borealith::framing {

class FramingHistory {
public:
    // What the history needs of the session it keeps.
    struct Host {
        // The undoable state now.
        std::function<UndoSnapshot()> snapshot;
        // Shows `snapshot` again; the host calls settle() once it does.
        std::function<void(const UndoSnapshot&)> restore;
    };

    static constexpr double kCheckpointDelay = 0.4;

    FramingHistory(platform::Clock& clock, Host host);

    FramingHistory(const FramingHistory&) = delete;
    FramingHistory& operator=(const FramingHistory&) = delete;

    // Commits a checkpoint once the edits have settled; the latest call sets the time.
    void scheduleCheckpoint();
    bool isCheckpointPending() const { return m_checkpoint.isPending(); }
    // Registers one step from the baseline to the state now, when they differ.
    void commitCheckpoint();
    // The state now is no edit: the pending checkpoint goes and the baseline is what the session
    // shows now.
    void settle();
    // Drops this history's steps and settles: the session starts afresh on another photo.
    void startAfresh();
    // A photo's own parts coming onto the stage are no edit: the baseline takes them too.
    void followSpecifics(const QUuid& photoID, const PhotoSpecifics& specifics);

    // The window's undo manager (none detaches without removing steps). Steps registered with a
    // previously attached manager are removed from it; the first attach sets the baseline.
    void attach(std::shared_ptr<UndoManager> manager);
    void detach();

private:
    void registerStep(const UndoSnapshot& restore, const UndoSnapshot& replacing);
    void performStep(const UndoSnapshot& restore, const UndoSnapshot& replacing);

    platform::Clock& m_clock;
    Host m_host;
    platform::ScheduledCall m_checkpoint;
    std::weak_ptr<UndoManager> m_manager;
    std::optional<UndoSnapshot> m_baseline;
    // Steps left in the manager after this history is gone find it expired and do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace borealith::framing
