#pragma once

// The studio drafts of a framing session's targets, and each target's own parts (see
// PhotoSpecifics.h) while it is off the stage. The first target's draft holds the shared
// settings; every other target shares them but keeps its own parts in a draft of its own,
// written only when those parts change. A save comes kSaveDelay seconds after the last edit
// that asks for one. Main thread only.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/PhotoSpecifics.h"
#include "framing/UndoSnapshot.h"
#include "platform/tasks/Clock.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace borealith::appcore {
class AppPreferences;
}

namespace borealith::framing {

class FramingDrafts {
public:
    // What a save writes: what the stage shows (with the current photo's own parts), the export
    // settings and the targets, the first of which holds the shared draft.
    struct Contents {
        UndoSnapshot shown;
        framemodel::ExportConfiguration exportSettings;
        QList<QUuid> targets;
    };

    static constexpr double kSaveDelay = 0.3;

    FramingDrafts(framemodel::FrameRecipeStore& recipes, appcore::AppPreferences& preferences, platform::Clock& clock,
                  std::function<Contents()> contents);

    FramingDrafts(const FramingDrafts&) = delete;
    FramingDrafts& operator=(const FramingDrafts&) = delete;

    // The photo's draft, if it has one; its own parts count as stored from now on.
    std::optional<framemodel::StudioDraft> open(const QUuid& photoID);

    void scheduleSave();
    // Writes the drafts now (and, with "keepLastFrame" on, the last frame and sequence), unless
    // the photo still shows the settings carried over to it unchanged.
    void save();

    // The settings shown were carried over from another photo: the new photo's draft is written
    // only once they change. It counts its own parts as stored with none.
    void carry(const UndoSnapshot& shown);
    void stopCarrying() { m_carried.reset(); }

    // A target's own parts as kept off the stage, else as its draft stores them, else none.
    PhotoSpecifics keptOrStored(const QUuid& photoID) const;
    // Keeps a target's own parts while another photo is on the stage.
    void keep(const QUuid& photoID, PhotoSpecifics specifics) { m_kept[photoID] = std::move(specifics); }
    // The target's own parts, no longer kept here: the photo comes onto the stage.
    PhotoSpecifics bringOnStage(const QUuid& photoID);
    void forgetKept() { m_kept.clear(); }

private:
    // As the photo's own draft holds them (none without a draft), read once.
    PhotoSpecifics stored(const QUuid& photoID) const;
    void saveSpecificsDrafts(const Contents& contents, const framemodel::StudioDraft& sharedDraft);

    framemodel::FrameRecipeStore& m_recipes;
    appcore::AppPreferences& m_preferences;
    platform::Clock& m_clock;
    std::function<Contents()> m_contents;
    platform::ScheduledCall m_saveTask;
    std::optional<UndoSnapshot> m_carried;
    // The own parts of targets other than the one on the stage, as last seen, and of every
    // target as its draft last stored them (to write a target's draft only when they changed).
    std::map<QUuid, PhotoSpecifics> m_kept;
    mutable std::map<QUuid, PhotoSpecifics> m_stored;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace borealith::framing
