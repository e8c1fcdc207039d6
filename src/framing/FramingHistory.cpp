/*
 * Turns pairs of session snapshots into steps of an undo manager. A checkpoint compares the state
 * now with the baseline and registers any difference; running a step restores one snapshot of its
 * pair and registers the pair swapped. The baseline must follow each change that is no edit, or
 * the next checkpoint would record it as one.
 */
#include "framing/FramingHistory.h"

#include "l10n/AppL10n.h"

namespace borealith::framing {

FramingHistory::FramingHistory(platform::Clock& clock, Host host) : m_clock(clock), m_host(std::move(host))
{}

void FramingHistory::scheduleCheckpoint()
{
    if (!m_baseline) return;
    m_checkpoint = m_clock.schedule(platform::seconds(kCheckpointDelay), [alive = std::weak_ptr(m_alive), this] {
        if (alive.lock()) commitCheckpoint();
    });
}

void FramingHistory::commitCheckpoint()
{
    m_checkpoint.cancel();
    UndoSnapshot current = m_host.snapshot();
    if (!m_baseline) {
        m_baseline = std::move(current);
        return;
    }
    if (current == *m_baseline) return;
    // The baseline moves on with each step: with baseline A and state B, the step restores A, and
    // the next edit is measured from B.
    UndoSnapshot previous = std::exchange(*m_baseline, current);
    registerStep(previous, current);
}

void FramingHistory::settle()
{
    m_checkpoint.cancel();
    m_baseline = m_host.snapshot();
}

void FramingHistory::startAfresh()
{
    if (auto manager = m_manager.lock()) manager->removeAllActions(this);
    settle();
}

void FramingHistory::followSpecifics(const QUuid& photoID, const PhotoSpecifics& specifics)
{
    if (!m_baseline) return;
    // Only the specifics are replaced, so an edit still waiting for its checkpoint keeps differing
    // from the baseline and becomes a step.
    m_baseline->configuration = withSpecifics(m_baseline->configuration, specifics);
    m_baseline->specificsPhotoID = photoID;
}

void FramingHistory::registerStep(const UndoSnapshot& restore, const UndoSnapshot& replacing)
{
    const auto manager = m_manager.lock();
    // With no manager the step is dropped, though commitCheckpoint has already moved the baseline.
    if (!manager) return;
    manager->registerUndo(this, [alive = std::weak_ptr(m_alive), this, restore, replacing] {
        if (alive.lock()) performStep(restore, replacing);
    });
    manager->setActionName(L10N_KEY("调整边框"));
}

void FramingHistory::performStep(const UndoSnapshot& restore, const UndoSnapshot& replacing)
{
    m_host.restore(restore);
    // An undo registers its redo, a redo its undo.
    registerStep(replacing, restore);
}

void FramingHistory::attach(std::shared_ptr<UndoManager> manager)
{
    const auto previous = m_manager.lock();
    // Attaching the same manager again keeps its steps.
    if (previous && previous != manager) previous->removeAllActions(this);
    m_manager = manager;
    if (!m_baseline) m_baseline = m_host.snapshot();
}

void FramingHistory::detach()
{
    m_checkpoint.cancel();
    if (auto manager = m_manager.lock()) manager->removeAllActions(this);
    m_manager.reset();
}

} // namespace borealith::framing
