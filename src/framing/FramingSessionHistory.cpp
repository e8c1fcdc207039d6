// Restoring an undone state, and copy and paste of a framing session's settings.

#include "framing/FramingSession.h"

#include "framemodel/FrameTemplateFamily.h"

namespace borealith::framing {

using framemodel::EditorMode;

namespace {

std::optional<CopiedSettings>& copiedSlot()
{
    static std::optional<CopiedSettings> slot;
    return slot;
}

} // namespace

void FramingSession::restore(const UndoSnapshot& snapshot)
{
    m_mode.set(snapshot.mode);
    if (snapshot.specificsPhotoID == m_currentPhotoID.peek()) {
        m_configuration.set(snapshot.configuration);
    } else {
        // A step taken while another target was on the stage gives that photo back its own
        // parts and leaves the current photo's alone.
        m_drafts.keep(snapshot.specificsPhotoID, PhotoSpecifics::of(snapshot.configuration));
        m_configuration.set(keepingCurrentSpecifics(snapshot.configuration));
    }
    m_sequence.set(snapshot.sequence);
    m_magazine.set(snapshot.magazine);
    m_history.settle();
    storeMatchingCategory();
    scheduleDraftSave();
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
