// Undo checkpoints, studio drafts and copy and paste of a framing session.

#include "framing/FramingSession.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "framemodel/FrameTemplateFamily.h"

namespace borealith::framing {

using framemodel::EditorMode;
using framemodel::FrameConfiguration;

namespace {

std::optional<CopiedSettings>& copiedSlot()
{
    static std::optional<CopiedSettings> slot;
    return slot;
}

} // namespace

// ---- Undo checkpoints ----------------------------------------------------------------------

void FramingSession::scheduleUndoCheckpoint()
{
    if (!m_committedSnapshot) return;
    m_undoTask = m_services.clock.schedule(platform::seconds(kUndoCheckpointDelay), [weak = weak_from_this()] {
        if (auto session = weak.lock()) session->commitUndoCheckpoint();
    });
}

void FramingSession::commitUndoCheckpoint()
{
    m_undoTask.cancel();
    UndoSnapshot current = currentSnapshot();
    if (!m_committedSnapshot) {
        m_committedSnapshot = std::move(current);
        return;
    }
    if (current == *m_committedSnapshot) return;
    UndoSnapshot previous = std::exchange(*m_committedSnapshot, current);
    registerUndoStep(previous, current);
}

void FramingSession::registerUndoStep(const UndoSnapshot& restore, const UndoSnapshot& replacing)
{
    const auto manager = m_undoManager.lock();
    if (!manager) return;
    manager->registerUndo(this, [weak = weak_from_this(), restore, replacing] {
        if (auto session = weak.lock()) session->performUndoStep(restore, replacing);
    });
    manager->setActionName(L10N_KEY("调整边框"));
}

void FramingSession::performUndoStep(const UndoSnapshot& restoreSnapshot, const UndoSnapshot& replacing)
{
    restore(restoreSnapshot);
    // An undo registers its redo, a redo its undo.
    registerUndoStep(replacing, restoreSnapshot);
}

void FramingSession::restore(const UndoSnapshot& snapshot)
{
    m_undoTask.cancel();
    m_mode.set(snapshot.mode);
    if (snapshot.specificsPhotoID == m_currentPhotoID.peek()) {
        m_configuration.set(snapshot.configuration);
    } else {
        // A step taken while another target was on the stage gives that photo back its own
        // parts and leaves the current photo's alone.
        m_keptSpecifics[snapshot.specificsPhotoID] = PhotoSpecifics::of(snapshot.configuration);
        m_configuration.set(keepingCurrentSpecifics(snapshot.configuration));
    }
    m_sequence.set(snapshot.sequence);
    m_magazine.set(snapshot.magazine);
    m_committedSnapshot = currentSnapshot();
    storeMatchingCategory();
    scheduleDraftSave();
}

void FramingSession::attachUndoManager(std::shared_ptr<UndoManager> manager)
{
    const auto previous = m_undoManager.lock();
    if (previous && previous != manager) previous->removeAllActions(this);
    m_undoManager = manager;
    if (!m_committedSnapshot) m_committedSnapshot = currentSnapshot();
}

void FramingSession::detachUndoManager()
{
    m_undoTask.cancel();
    if (auto manager = m_undoManager.lock()) manager->removeAllActions(this);
    m_undoManager.reset();
}

// ---- Studio drafts -------------------------------------------------------------------------

void FramingSession::scheduleDraftSave()
{
    m_draftTask = m_services.clock.schedule(platform::seconds(kDraftSaveDelay), [weak = weak_from_this()] {
        if (auto session = weak.lock()) session->saveDraft();
    });
}

framemodel::StudioDraft FramingSession::makeDraft(const FrameConfiguration& frame) const
{
    framemodel::StudioDraft draft;
    draft.editorModeRawValue =
        m_mode.peek() == EditorMode::magazine ? QStringLiteral("magazine") : QStringLiteral("frame");
    draft.frame = frame;
    draft.sequence = m_sequence.peek();
    draft.magazine = m_magazine.peek();
    draft.export_ = m_export.peek();
    draft.selectedPhotoID = m_currentPhotoID.peek();
    draft.updatedAt = now();
    draft.layoutVersion = 1;
    return draft;
}

void FramingSession::saveDraft()
{
    m_draftTask.cancel();
    if (m_carriedSettings) {
        // The photo still shows the settings carried over from the previous one.
        if (*m_carriedSettings == currentSnapshot()) return;
        m_carriedSettings.reset();
    }
    const QUuid first = m_targetIDs.peek().front();
    const PhotoSpecifics firstSpecifics = specificsFor(first);
    const framemodel::StudioDraft draft = makeDraft(withSpecifics(m_configuration.peek(), firstSpecifics));
    m_stores.recipes.saveStudioDraft(draft, first);
    m_storedSpecifics[first] = firstSpecifics;
    saveSpecificsDrafts(draft);

    if (m_stores.preferences.keepLastFrame() && m_mode.peek() == EditorMode::frame) {
        m_stores.recipes.saveLastFrameConfiguration(withSpecifics(m_configuration.peek(), PhotoSpecifics::detached()));
        m_stores.recipes.saveLastSequenceConfiguration(m_sequence.peek());
    }
}

void FramingSession::saveSpecificsDrafts(const framemodel::StudioDraft& sharedDraft)
{
    // The other targets share the draft of the first, but their own parts can only be kept in
    // their own drafts: those whose parts changed get one.
    const QList<QUuid>& targets = m_targetIDs.peek();
    for (qsizetype i = 1; i < targets.size(); ++i) {
        const QUuid& id = targets[i];
        const PhotoSpecifics specifics = specificsFor(id);
        if (specifics == storedSpecifics(id)) continue;
        framemodel::StudioDraft draft = sharedDraft;
        draft.frame = withSpecifics(draft.frame, specifics);
        draft.selectedPhotoID = id;
        m_stores.recipes.saveStudioDraft(draft, id);
        m_storedSpecifics[id] = specifics;
    }
}

// ---- Copy and paste ------------------------------------------------------------------------

const std::optional<CopiedSettings>& FramingSession::copiedSettings()
{
    return copiedSlot();
}

void FramingSession::clearCopiedSettings()
{
    copiedSlot().reset();
}

void FramingSession::copySettings()
{
    commitUndoCheckpoint();
    copiedSlot() = CopiedSettings{withSpecifics(m_configuration.peek(), PhotoSpecifics::detached()), m_sequence.peek()};
}

void FramingSession::pasteSettings()
{
    const std::optional<CopiedSettings> copied = copiedSlot();
    if (!copied) return;
    commitUndoCheckpoint();
    if (m_mode.peek() == EditorMode::magazine) m_mode.set(EditorMode::frame);
    m_configuration.set(keepingCurrentSpecifics(copied->configuration));
    m_sequence.set(copied->sequence);
    m_category.set(
        TemplateCategory::group(framemodel::FrameTemplateFamily::family(m_configuration.peek().preset).group));
    commitUndoCheckpoint();
    scheduleDraftSave();
}

} // namespace borealith::framing
