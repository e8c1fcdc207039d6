#pragma once

// The observable state of one library window: the sidebar entry in force, the display mode, the
// sort order, search and favourites switch, the panes, the sidebar counts, selection mode and the
// ordered selection (at most 100 photos), the photo on the stage, the framing session and the
// shuffle; and the grid's row height and style (GridPreferences). It turns sidebar choices into
// library-store operations, follows the store when the store changes its current folder, and
// remembers the display mode, the sort order and the last folder in the user defaults.
//
// One per main window, owned by the window shell. Main thread only; every task it starts runs on
// the main thread. Navigation lives in LibraryModel.cpp, the visible photos, shuffle and
// selection in LibraryModelSelection.cpp.

#include "appcore/SidebarSelection.h"
#include "browser/model/AppStores.h"
#include "browser/model/GridPreferences.h"
#include "browser/model/LibraryDisplayMode.h"
#include "browser/model/SidebarCounts.h"
#include "framing/FramingSession.h"
#include "photo/PhotoAsset.h"
#include "library/PhotoLibraryStore.h"
#include "library/PhotoSortOrder.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/observation/Observable.h"
#include "platform/observation/ObservationToken.h"
#include "platform/tasks/CancellationToken.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {

struct LibraryModelOptions {
    platform::UserDefaults* defaults = nullptr; // the standard defaults when none
    platform::Clock* clock = nullptr; // the system clock when none: the grid's settled writes
    // Shows files or folders in the desktop's file manager (the window's reveal, which says when
    // it could not); the desktop's file manager, without a word on failure, when empty.
    std::function<void(const QStringList& paths)> revealInFileManager;
};

namespace LibraryDefaultsKeys {
inline const QString displayMode = QStringLiteral("borealith.mac.libraryDisplayMode");
inline const QString sortOrder = QStringLiteral("borealith.photoSortOrder");
inline const QString lastDirectoryID = QStringLiteral("borealith.macLastDirectoryID");
} // namespace LibraryDefaultsKeys

class LibraryModel {
public:
    static constexpr int maxSelection = 100;

    explicit LibraryModel(AppStores stores, LibraryModelOptions options = {});
    ~LibraryModel();
    LibraryModel(const LibraryModel&) = delete;
    LibraryModel& operator=(const LibraryModel&) = delete;

    const AppStores& stores() const { return m_stores; }
    // The grid's row height and style, whichever browser is on show.
    GridPreferences& gridPreferences() { return m_gridPreferences; }

    // Observed state. Setters store an equal value without notifying unless noted.
    const appcore::SidebarSelection& selection() const { return m_selection.get(); }
    LibraryDisplayMode displayMode() const { return m_displayMode.get(); }
    // Notifies on a change; every assignment is written to the defaults (not in fixture runs).
    void setDisplayMode(LibraryDisplayMode mode);
    library::PhotoSortOrder sortOrder() const { return m_sortOrder.get(); }
    // Notifies on a change; every assignment ends a shuffle and is written to the defaults.
    void setSortOrder(library::PhotoSortOrder order);
    const QString& query() const { return m_query.get(); }
    void setQuery(QString query) { m_query.set(std::move(query)); }
    bool favoritesOnly() const { return m_favoritesOnly.get(); }
    void setFavoritesOnly(bool on) { m_favoritesOnly.set(on); }
    bool isSidebarVisible() const { return m_isSidebarVisible.get(); }
    void setSidebarVisible(bool visible) { m_isSidebarVisible.set(visible); }
    bool isInspectorVisible() const { return m_isInspectorVisible.get(); }
    void setInspectorVisible(bool visible) { m_isInspectorVisible.set(visible); }
    const SidebarCounts& counts() const { return m_counts.get(); }
    bool isSelecting() const { return m_isSelecting.get(); }
    const QList<QUuid>& selectedIDs() const { return m_selectedIDs.get(); }
    const std::optional<QUuid>& stagePhotoID() const { return m_stagePhotoID.get(); }
    // The stage's photo becomes the current one too: the browser closes back onto it.
    void setStagePhotoID(std::optional<QUuid> id)
    {
        if (id) m_currentPhotoID.set(id);
        m_stagePhotoID.set(id);
    }
    // The photo the keyboard is on in the browsers (and the one a click last landed on).
    const std::optional<QUuid>& currentPhotoID() const { return m_currentPhotoID.get(); }
    void setCurrentPhotoID(std::optional<QUuid> id) { m_currentPhotoID.set(id); }
    double stageZoom() const { return m_stageZoom.get(); }
    void setStageZoom(double zoom) { m_stageZoom.set(zoom); }
    // The framing session of the stage; the model owns it. Every assignment notifies.
    const std::shared_ptr<framing::FramingSession>& framing() const { return m_framing.get(); }
    void setFraming(std::shared_ptr<framing::FramingSession> session) { m_framing.set(std::move(session)); }
    // Raised (only ever incremented) to ask the shell to close the stage.
    qint64 stageExitRequest() const { return m_stageExitRequest.get(); }
    const QHash<QUuid, qint64>& shuffleRanks() const { return m_shuffleRanks.get(); }
    // The sort menu empties the ranks when the order in force is picked again.
    void setShuffleRanks(QHash<QUuid, qint64> ranks) { m_shuffleRanks.set(std::move(ranks)); }
    qint64 shuffleRevision() const { return m_shuffleRevision.get(); }

    // Navigation.
    void select(const appcore::SidebarSelection& entry);
    void importItems(const QStringList& paths);
    void rescanDirectory(const QUuid& id);
    void removeDirectory(const QUuid& id);
    void revealDirectory(const QUuid& id);
    // Shows the files or folders in the desktop's file manager, through the window's reveal.
    void revealInFileManager(const QStringList& paths) const { m_revealInFileManager(paths); }
    // The launch restore: at most once per model; completes when the opening it starts has.
    QCoro::Task<void> restoreLastDirectory();
    // The title of the current sidebar entry in the current language.
    QString selectionTitle() const;
    // The interface language of the window's preferences (observed where read).
    l10n::AppLanguage language() const;

    // Visible photos, shuffle and selection (LibraryModelSelection.cpp).
    const std::vector<photo::PhotoAsset>& visiblePhotos();
    library::PhotoLibraryFilter photoFilter() const;
    QString sortCacheKey() const;
    void shufflePhotos();
    void toggleSelection(const QUuid& id);
    void extendSelection(const QUuid& id);
    void setSelection(QList<QUuid> ids);
    void selectAll();
    // Empties the selection and keeps selection mode as it is.
    void clearSelection() { setSelectedIDs({}); }
    void pruneSelection(const QSet<QUuid>& visibleIDs);
    void toggleSelectionMode();
    // Selection mode can be entered while photos are on show, and left always.
    bool canToggleSelectionMode() { return isSelecting() || !visiblePhotos().empty(); }

    bool isFixtureRun() const { return m_isFixtureRun; }

private:
    library::PhotoLibraryStore& store() const { return *m_stores.library; }
    void updateCounts();
    void followStoreDirectory();
    void leaveHiddenSampleCollection();
    void leaveSampleCollection();
    std::optional<library::PhotoDirectory> lastOrFirstDirectory() const;
    QCoro::Task<void> showFirstSampleCollectionIfEmpty();
    // Replaces the folder task (cancelling the one running unless `keepPrevious`).
    platform::CancellationToken beginDirectoryTask(bool keepPrevious = false);
    void openDirectoryInTask(const QUuid& id);
    void setSelectedIDs(QList<QUuid> ids) { m_selectedIDs.set(std::move(ids)); }
    void setSelecting(bool on) { m_isSelecting.set(on); }
    bool rankedBefore(const photo::PhotoAsset& a, const photo::PhotoAsset& b, const QHash<QUuid, qint64>& ranks,
                      library::PhotoSortOrder order) const;

    AppStores m_stores;
    platform::UserDefaults& m_defaults;
    GridPreferences m_gridPreferences;
    std::function<void(const QStringList&)> m_revealInFileManager;
    bool m_isFixtureRun = false;

    platform::Observable<appcore::SidebarSelection> m_selection{appcore::SidebarSelection::all()};
    platform::Observable<LibraryDisplayMode> m_displayMode{LibraryDisplayMode::grid};
    platform::Observable<library::PhotoSortOrder> m_sortOrder{library::PhotoSortOrder::captureDateDescending};
    platform::Observable<QString> m_query;
    platform::Observable<bool> m_favoritesOnly{false};
    platform::Observable<bool> m_isSidebarVisible{true};
    platform::Observable<bool> m_isInspectorVisible{false};
    platform::Observable<SidebarCounts> m_counts;
    platform::Observable<bool> m_isSelecting{false};
    platform::Observable<QList<QUuid>> m_selectedIDs;
    platform::Observable<std::optional<QUuid>> m_stagePhotoID;
    platform::Observable<std::optional<QUuid>> m_currentPhotoID;
    platform::Observable<double> m_stageZoom{1.0};
    platform::AlwaysNotifying<std::shared_ptr<framing::FramingSession>> m_framing;
    platform::Observable<qint64> m_stageExitRequest{0};
    platform::Observable<QHash<QUuid, qint64>> m_shuffleRanks;
    platform::Observable<qint64> m_shuffleRevision{0};

    platform::CancellationToken m_directoryTask;
    std::optional<QUuid> m_restoringDirectoryID;
    bool m_didChooseDuringRestore = false;
    bool m_hasUserAction = false;
    bool m_didAttemptRestore = false;
    std::optional<QUuid> m_lastObservedDirectoryID;
    // Tasks that outlive the model check this before touching it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    // Declared last: destroyed first, so no handler runs on a half-destroyed model.
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::browser
