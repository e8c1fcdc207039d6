/*
 * Saves what the stage shows as studio drafts, one for the first target and more for others whose
 * own parts changed. save asks the contents callback for the state at that moment, so a delayed
 * save writes the latest edits. Parts of photos off the stage come from m_kept before m_stored,
 * which mirrors the drafts and tells whether a write is needed. A carried snapshot holds saving
 * back until the settings differ from it.
 */
#include "framing/FramingDrafts.h"

#include "appcore/AppPreferences.h"

namespace borealith::framing {

using framemodel::EditorMode;

FramingDrafts::FramingDrafts(framemodel::FrameRecipeStore& recipes, appcore::AppPreferences& preferences,
                             platform::Clock& clock, std::function<Contents()> contents)
    : m_recipes(recipes),
      m_preferences(preferences),
      m_clock(clock),
      m_contents(std::move(contents))
{}

std::optional<framemodel::StudioDraft> FramingDrafts::open(const QUuid& photoID)
{
    auto draft = m_recipes.studioDraft(photoID);
    if (draft) m_stored[photoID] = PhotoSpecifics::of(draft->frame);
    return draft;
}

void FramingDrafts::scheduleSave()
{
    // The weak pointer expires with this object, so a call that fires afterwards does not reach a
    // destroyed this.
    m_saveTask = m_clock.schedule(platform::seconds(kSaveDelay), [alive = std::weak_ptr(m_alive), this] {
        if (alive.lock()) save();
    });
}

void FramingDrafts::save()
{
    m_saveTask.cancel();
    const Contents contents = m_contents();
    const UndoSnapshot& shown = contents.shown;
    if (m_carried) {
        // The photo still shows the settings carried over from the previous one.
        if (*m_carried == shown) return;
        // Dropped at the first difference, so a later return to the carried settings is saved like
        // any other edit.
        m_carried.reset();
    }
    // Needs at least one target: front() on an empty list is undefined.
    const QUuid first = contents.targets.front();
    const PhotoSpecifics firstSpecifics =
        first == shown.specificsPhotoID ? PhotoSpecifics::of(shown.configuration) : keptOrStored(first);

    framemodel::StudioDraft draft;
    draft.editorModeRawValue =
        shown.mode == EditorMode::magazine ? QStringLiteral("magazine") : QStringLiteral("frame");
    // With targets A and B and B on the stage, the shown configuration holds B's parts. A's
    // replace them here, and B's go to its own draft in saveSpecificsDrafts.
    draft.frame = withSpecifics(shown.configuration, firstSpecifics);
    draft.sequence = shown.sequence;
    draft.magazine = shown.magazine;
    draft.export_ = contents.exportSettings;
    draft.selectedPhotoID = shown.specificsPhotoID;
    draft.updatedAt = m_clock.date();
    draft.layoutVersion = 1;
    m_recipes.saveStudioDraft(draft, first);
    m_stored[first] = firstSpecifics;
    saveSpecificsDrafts(contents, draft);

    if (m_preferences.keepLastFrame() && shown.mode == EditorMode::frame) {
        m_recipes.saveLastFrameConfiguration(withSpecifics(shown.configuration, PhotoSpecifics::detached()));
        m_recipes.saveLastSequenceConfiguration(shown.sequence);
    }
}

void FramingDrafts::saveSpecificsDrafts(const Contents& contents, const framemodel::StudioDraft& sharedDraft)
{
    // The other targets share the draft of the first, but their own parts can only be kept in
    // their own drafts: those whose parts changed get one.
    for (qsizetype i = 1; i < contents.targets.size(); ++i) {
        const QUuid& id = contents.targets[i];
        const PhotoSpecifics specifics =
            id == contents.shown.specificsPhotoID ? PhotoSpecifics::of(contents.shown.configuration) : keptOrStored(id);
        // A target neither on the stage nor in m_kept is compared with its own stored parts, so it
        // is skipped and gets no draft.
        if (specifics == stored(id)) continue;
        framemodel::StudioDraft draft = sharedDraft;
        draft.frame = withSpecifics(draft.frame, specifics);
        draft.selectedPhotoID = id;
        m_recipes.saveStudioDraft(draft, id);
        m_stored[id] = specifics;
    }
}

void FramingDrafts::carry(const UndoSnapshot& shown)
{
    // The parts the photo arrives with count as stored, so as a later target it gets a draft only
    // once they differ.
    m_stored[shown.specificsPhotoID] = PhotoSpecifics::of(shown.configuration);
    m_carried = shown;
}

PhotoSpecifics FramingDrafts::keptOrStored(const QUuid& photoID) const
{
    if (auto kept = m_kept.find(photoID); kept != m_kept.end()) return kept->second;
    return stored(photoID);
}

PhotoSpecifics FramingDrafts::bringOnStage(const QUuid& photoID)
{
    PhotoSpecifics specifics = keptOrStored(photoID);
    // While the photo is on the stage its parts live in the shown configuration; a copy left here
    // would win over newer stored parts in keptOrStored.
    m_kept.erase(photoID);
    return specifics;
}

PhotoSpecifics FramingDrafts::stored(const QUuid& photoID) const
{
    if (auto found = m_stored.find(photoID); found != m_stored.end()) return found->second;
    const auto draft = m_recipes.studioDraft(photoID);
    const PhotoSpecifics specifics = draft ? PhotoSpecifics::of(draft->frame) : PhotoSpecifics::none(m_clock.date());
    // Parts made for a photo without a draft are remembered too, so later comparisons see the same
    // ones, built with the same date.
    m_stored.emplace(photoID, specifics);
    return specifics;
}

} // namespace borealith::framing
