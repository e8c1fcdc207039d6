#pragma once

// Remembers frame settings in user defaults: recipes, the last used frame and sequence settings,
// and the favourite and recent template families; and the studio drafts of the 100 most recently
// edited photos, in files of their own beside the defaults (see StudioDraftStore.h). Main thread
// only; every call reads or writes at once.
//
// A stored recipe or draft that no longer decodes (say, one naming a preset a newer version
// added) is skipped when reading and written back unchanged when saving, so one bad entry never
// hides or destroys the others.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/FrameRecipe.h"
#include "framemodel/SequenceConfiguration.h"
#include "framemodel/StudioDraft.h"
#include "framemodel/StudioDraftStore.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/json/Date.h"
#include "platform/observation/Observable.h"

#include <QSet>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::framemodel {

// The three lists are observable: views that read them re-run when a list changes.
class FrameRecipeStore {
public:
    static constexpr int kMaximumRecentTemplates = 8;
    static constexpr int kMaximumStudioDrafts = StudioDraftStore::kMaximumDrafts;

    static inline const QString kRecipesKey = QStringLiteral("frameRecipes");
    static inline const QString kFavoriteTemplatesKey = QStringLiteral("favoriteTemplateFamilies");
    static inline const QString kRecentTemplatesKey = QStringLiteral("recentTemplateFamilies");
    static inline const QString kLastFrameConfigurationKey = QStringLiteral("lastFrameConfiguration");
    static inline const QString kLastSequenceConfigurationKey = QStringLiteral("lastSequenceConfiguration");
    // Where older versions kept the drafts; carried over into the draft files once.
    static inline const QString kStudioDraftsKey = StudioDraftStore::kLegacyDraftsKey;

    using Clock = std::function<platform::Date()>;

    // Drafts go to `draftsFolder`, by default the one beside the defaults' file (in memory for
    // defaults kept in memory).
    explicit FrameRecipeStore(platform::UserDefaults& defaults, Clock now = &platform::Date::now,
                              std::optional<QString> draftsFolder = std::nullopt);
    ~FrameRecipeStore();
    FrameRecipeStore(const FrameRecipeStore&) = delete;
    FrameRecipeStore& operator=(const FrameRecipeStore&) = delete;

    platform::UserDefaults& defaults() const { return m_defaults; }

    const QStringList& favoriteTemplates() const { return m_favoriteTemplates.get(); }
    const QStringList& recentTemplates() const { return m_recentTemplates.get(); }
    // Newest `updatedAt` first.
    const std::vector<FrameRecipe>& recipes() const { return m_recipes.get(); }

    void toggleFavorite(const QString& familyID);
    void recordRecent(const QString& familyID);
    // Empties the recent list and writes it (the library window's "clear recent templates").
    void clearRecentTemplates();

    // Saves over the recipe whose name matches (ignoring letter case in the user's locale),
    // else adds one. A name that is blank after trimming is ignored.
    void saveRecipe(const QString& name, const FrameConfiguration& frame, const ExportConfiguration& exportSettings,
                    const SequenceConfiguration& sequence);
    // False for a blank name, an unknown id, or a name another recipe already has.
    bool renameRecipe(const QUuid& id, const QString& newName);
    void deleteRecipe(const QUuid& id);
    void persistRecipes();

    // The recipes saved or renamed whose write to the settings file failed (a full disk): they
    // are in the list, but would be gone after a quit. Each stays here until a later write of the
    // file works. Observable; it changes a turn of the event loop after the write's outcome.
    const QSet<QUuid>& unsavedRecipes() const { return m_unsavedRecipes.get(); }
    // The system's error number of that failed write (ENOSPC for a full disk); 0 when none.
    int unsavedRecipesError() const { return m_unsavedRecipesError.get(); }

    // The frame the framing session last used, normalised.
    std::optional<FrameConfiguration> lastFrameConfiguration() const;
    static QByteArray encodeFrameConfiguration(const FrameConfiguration& configuration);

    // The framing session saves these with every draft, 0.3 s after each edit: each is encoded at
    // once and written behind, on the drafts' strand, and only when the stored value differs, so
    // that the whole defaults file is rewritten neither on the main thread nor when nothing
    // changed. Reading waits for a write still queued. A value holding a non-finite number
    // writes nothing.
    void saveLastFrameConfiguration(const FrameConfiguration& configuration);
    void saveLastSequenceConfiguration(const SequenceConfiguration& configuration);
    std::optional<SequenceConfiguration> lastSequenceConfiguration() const;

    void saveStudioDraft(const StudioDraft& draft, const QUuid& photoID);
    std::optional<StudioDraft> studioDraft(const QUuid& photoID) const;
    // Every draft that decodes, by photo id text, frames normalised.
    std::map<QString, StudioDraft> loadDrafts() const;
    StudioDraftStore& draftStore() { return m_drafts; }

private:
    void loadRecipes();
    bool nameMatches(const QString& a, const QString& b) const;
    // Notes that the write just asked for holds the recipe's change.
    void noteRecipeWrite(const QUuid& id);
    // Sets the unsaved recipes from what the settings file's writes have done so far.
    void refreshUnsavedRecipes();

    platform::UserDefaults& m_defaults;
    Clock m_now;
    platform::Observable<QStringList> m_favoriteTemplates;
    platform::Observable<QStringList> m_recentTemplates;
    platform::Observable<std::vector<FrameRecipe>> m_recipes;
    std::vector<platform::json::Json> m_undecodableRecipes; // kept as stored, written after the others
    std::map<QUuid, quint64> m_recipeWrites; // recipe → the change number its last write holds
    platform::Observable<QSet<QUuid>> m_unsavedRecipes;
    platform::Observable<int> m_unsavedRecipesError;
    int m_saveListener = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // for outcomes told after it went
    StudioDraftStore m_drafts;
    // The stored last frame and what it decoded to.
    struct DecodedFrameConfiguration {
        QByteArray stored;
        std::optional<FrameConfiguration> decoded;
    };
    mutable std::optional<DecodedFrameConfiguration> m_lastFrameConfiguration;
};

} // namespace borealith::framemodel
