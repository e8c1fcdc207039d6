/*
 * Keeps the sidebar selection, display mode and sort order of the library and drives the photo
 * store to match them. User actions arrive through select, importItems, rescanDirectory and
 * removeDirectory, which start store work as detached coroutines. The way back runs through the
 * callbacks registered in the constructor: when the store's directory changes,
 * followStoreDirectory moves the selection to it. Directory work shares one cancellation token, so
 * a new opening normally cancels the one before. The restore at launch gives way to whatever the
 * user has done first.
 */
#include "browser/model/LibraryModel.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "platform/desktop/FileManager.h"
#include "platform/json/Json.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/observation/ObservationTracking.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"

#include <algorithm>

namespace borealith::browser {

namespace {

using appcore::SidebarSelection;
using library::PhotoSortOrder;

bool isFixtureLaunch(const platform::LaunchArguments& arguments)
{
    return arguments.contains(QString::fromLatin1(platform::launch::uiTestFixtureLibrary)) ||
        arguments.contains(QString::fromLatin1(platform::launch::perfFixtureCount));
}

// The id and token are taken by value, so the coroutine frame keeps its own copies after a
// detached caller has returned. The store is held by plain pointer and must outlive the task.
QCoro::Task<void> awaitOpening(library::PhotoLibraryStore* store, QUuid id, platform::CancellationToken token)
{
    co_await store->openDirectory(id, token);
}

QCoro::Task<void> awaitSampleCollection(library::PhotoLibraryStore* store, QString id,
                                        platform::CancellationToken token)
{
    co_await store->openSampleCollection(id, token);
}

} // namespace

// Members are initialised in declaration order, so m_stores and m_defaults must be declared before
// m_gridPreferences, which is built from them.
LibraryModel::LibraryModel(AppStores stores, LibraryModelOptions options)
    : m_stores(stores),
      m_defaults(options.defaults ? *options.defaults : platform::UserDefaults::standard()),
      m_gridPreferences(m_defaults, m_stores.launchArguments,
                        options.clock ? *options.clock : platform::Clock::system()),
      m_revealInFileManager(std::move(options.revealInFileManager))
{
    platform::assertMainThread();
    if (!m_revealInFileManager)
        m_revealInFileManager = [](const QStringList& paths) { platform::revealInFileManager(paths); };
    m_isFixtureRun = isFixtureLaunch(m_stores.launchArguments);
    // A fixture run leaves the display mode at its initial value; the stored sort order below is
    // read in each run.
    if (!m_isFixtureRun) {
        // A missing setting becomes an empty string, which matches no mode and so ends up as the
        // grid.
        const QString stored = m_defaults.stringValue(LibraryDefaultsKeys::displayMode).value_or(QString());
        m_displayMode.set(libraryDisplayMode(stored).value_or(LibraryDisplayMode::grid));
    }
    const QString storedOrder = m_defaults.stringValue(LibraryDefaultsKeys::sortOrder).value_or(QString());
    m_sortOrder.set(
        platform::json::enumFromRaw<PhotoSortOrder>(storedOrder).value_or(PhotoSortOrder::captureDateDescending));

    // Registered last, so the callbacks find the settings above already in place.
    m_tokens.emplace_back([this] { updateCounts(); });
    m_tokens.emplace_back([this] { followStoreDirectory(); });
    m_tokens.emplace_back([this] { leaveHiddenSampleCollection(); });
}

// The coroutine started by importItems holds a weak reference to this flag and checks it before
// touching the model again.
LibraryModel::~LibraryModel()
{
    *m_alive = false;
}

void LibraryModel::setDisplayMode(LibraryDisplayMode mode)
{
    m_displayMode.set(mode);
    if (!m_isFixtureRun) m_defaults.setString(LibraryDefaultsKeys::displayMode, rawValue(mode));
}

void LibraryModel::setSortOrder(PhotoSortOrder order)
{
    m_sortOrder.set(order);
    // Cleared on each call, even when the order is unchanged, so ranks from an earlier shuffle are
    // not carried over.
    m_shuffleRanks.set({});
    // The view carries its own length and need not end in a null character, so the size is passed
    // along.
    const std::string_view raw = platform::json::rawValue(order);
    m_defaults.setString(LibraryDefaultsKeys::sortOrder, QString::fromLatin1(raw.data(), qsizetype(raw.size())));
}

void LibraryModel::updateCounts()
{
    const SidebarCounts counts = SidebarCounts::of(store().photos());
    m_counts.set(counts);
}

void LibraryModel::followStoreDirectory()
{
    const std::optional<QUuid> current = store().selectedDirectoryID();
    // Acts on a change of directory alone. Without this, a further run for the same folder would
    // pull the selection back from an entry chosen since, such as favorites.
    if (current == m_lastObservedDirectoryID) return;
    // Recorded even when there is no directory, so that opening the same folder again later counts
    // as a change.
    m_lastObservedDirectoryID = current;
    if (!current) return;
    // Stored before the check below, so the folder is remembered even when the selection stays
    // where the user put it.
    m_defaults.setString(LibraryDefaultsKeys::lastDirectoryID, current->toString(QUuid::WithoutBraces));
    // The user picked another entry while the launch restore was opening this folder: keep it.
    if (current == m_restoringDirectoryID && m_didChooseDuringRestore) return;
    m_selection.set(SidebarSelection::directory(*current));
}

void LibraryModel::leaveHiddenSampleCollection()
{
    const SidebarSelection& entry = m_selection.get();
    if (entry.kind() != SidebarSelection::Kind::sample) return;
    if (!store().hiddenSampleCollectionIDs().contains(entry.sampleID())) return;
    // select reads and writes further observables; running it untracked keeps them from becoming
    // dependencies of this callback.
    platform::withoutObservationTracking([this] { select(SidebarSelection::all()); });
}

// Hands out the token for the next piece of directory work and remembers it. With keepPrevious the
// earlier work is not cancelled, and since its token is replaced here, later cancels reach just
// the new work.
platform::CancellationToken LibraryModel::beginDirectoryTask(bool keepPrevious)
{
    if (!keepPrevious) m_directoryTask.cancel();
    m_directoryTask = platform::CancellationToken();
    return m_directoryTask;
}

void LibraryModel::openDirectoryInTask(const QUuid& id)
{
    platform::detach(awaitOpening(&store(), id, beginDirectoryTask()));
}

void LibraryModel::select(const SidebarSelection& entry)
{
    // These steps come before the equality check, so choosing the current entry again still counts
    // as a user action and still closes the stage.
    m_hasUserAction = true;
    if (m_restoringDirectoryID) m_didChooseDuringRestore = true;
    // A counter rather than a flag: each request gives a new value, so a second one is seen as a
    // change without a reset in between.
    if (m_stagePhotoID.peek() || m_framing.peek()) m_stageExitRequest.set(m_stageExitRequest.peek() + 1);
    if (entry == m_selection.peek()) return;

    m_selection.set(entry);
    // The favorites filter survives only a move to the entry for all photos.
    if (entry.kind() != SidebarSelection::Kind::all) m_favoritesOnly.set(false);
    switch (entry.kind()) {
    case SidebarSelection::Kind::all:
        // Photos are reloaded only when a sample collection is open; otherwise the store already
        // holds the library's own.
        if (store().selectedSampleCollectionID()) leaveSampleCollection();
        break;
    case SidebarSelection::Kind::sample:
        // The new task cancels the restore, so its marker goes too; left in place, it could keep
        // followStoreDirectory from selecting that folder later.
        m_restoringDirectoryID.reset();
        platform::detach(awaitSampleCollection(&store(), entry.sampleID(), beginDirectoryTask()));
        break;
    case SidebarSelection::Kind::directory:
        m_restoringDirectoryID.reset();
        openDirectoryInTask(entry.directoryID());
        break;
    // These entries start no loading: the store keeps its photos, and a restore under way carries
    // on.
    case SidebarSelection::Kind::raw:
    case SidebarSelection::Kind::favorites:
    case SidebarSelection::Kind::framed: break;
    }
}

void LibraryModel::leaveSampleCollection()
{
    // Cancelled before the store is emptied, so an opening still under way is told to stop before
    // its photos are cleared.
    m_directoryTask.cancel();
    if (store().selectedSampleCollectionID()) {
        // Cancels the collection's work, empties the photos and their lookups, names the library.
        store().showEmptyLibrary();
    }
    // Without a folder to return to, the library stays empty.
    if (const std::optional<library::PhotoDirectory> folder = lastOrFirstDirectory()) openDirectoryInTask(folder->id);
}

std::optional<library::PhotoDirectory> LibraryModel::lastOrFirstDirectory() const
{
    const std::vector<library::PhotoDirectory>& folders = store().directories();
    if (folders.empty()) return std::nullopt;
    // A missing or malformed id parses to a null QUuid, which leads to the first folder, as does
    // an id no longer in the list.
    const QUuid stored(m_defaults.stringValue(LibraryDefaultsKeys::lastDirectoryID).value_or(QString()));
    if (!stored.isNull()) {
        const auto found =
            std::find_if(folders.begin(), folders.end(), [&](const auto& folder) { return folder.id == stored; });
        if (found != folders.end()) return *found;
    }
    return folders.front();
}

void LibraryModel::importItems(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    m_hasUserAction = true;
    // An import takes over from a restore or opening still in progress, so both are dropped before
    // it starts.
    m_restoringDirectoryID.reset();
    m_directoryTask.cancel();
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    platform::detach([](LibraryModel* self, std::weak_ptr<bool> alive, QStringList items) -> QCoro::Task<void> {
        // Fetched before the wait, because the model may be gone when the import finishes.
        library::PhotoLibraryStore* store = self->m_stores.library;
        co_await store->importItems(items);
        // The lock fails once the model's flag has been freed, and the flag reads false from the
        // destructor on; in either case `self` must not be used.
        const auto lifetime = alive.lock();
        if (!lifetime || !*lifetime) co_return;
        // With a folder current, the directory handler moves the selection to it.
        if (!store->selectedDirectoryID()) self->m_selection.set(SidebarSelection::all());
    }(this, m_alive, paths));
}

void LibraryModel::rescanDirectory(const QUuid& id)
{
    m_hasUserAction = true;
    m_restoringDirectoryID.reset();
    platform::detach(
        [](library::PhotoLibraryStore* store, QUuid folder, platform::CancellationToken token) -> QCoro::Task<void> {
            const bool opened = co_await store->openDirectory(folder, token);
            // The rebuild works on the store's current directory, so it has to wait until the
            // requested folder has been opened.
            if (opened) co_await store->rebuildCurrentDirectoryIndex();
        }(&store(), id, beginDirectoryTask()));
}

void LibraryModel::removeDirectory(const QUuid& id)
{
    m_hasUserAction = true;
    m_restoringDirectoryID.reset();
    m_directoryTask.cancel();
    // Kept apart from the store's directory below: the sidebar may show favorites while this
    // folder is still the one open in the store.
    const bool wasSelected = m_selection.peek() == SidebarSelection::directory(id);
    // The folder on show goes: the one that takes its place in the list (else the one before it)
    // is shown instead, so the library shows photos as long as it has a folder.
    std::optional<QUuid> next;
    // The neighbour has to be found before the removal, while the id still has a place in the
    // list. With folders A, B and C, removing B gives C, removing C gives B, and removing a lone
    // folder gives none.
    if (store().selectedDirectoryID() == id) {
        const std::vector<library::PhotoDirectory>& folders = store().directories();
        const auto removed =
            std::find_if(folders.begin(), folders.end(), [&](const auto& folder) { return folder.id == id; });
        if (removed != folders.end() && std::next(removed) != folders.end())
            next = std::next(removed)->id;
        else if (removed != folders.end() && removed != folders.begin())
            next = std::prev(removed)->id;
    }
    store().removeDirectory(id);
    if (wasSelected) m_selection.set(SidebarSelection::all());
    // Once this opening changes the store's directory, followStoreDirectory moves the selection
    // from all photos to the new folder.
    if (next) openDirectoryInTask(*next);
}

void LibraryModel::revealDirectory(const QUuid& id)
{
    const std::vector<library::PhotoDirectory>& folders = store().directories();
    const auto found =
        std::find_if(folders.begin(), folders.end(), [&](const auto& folder) { return folder.id == id; });
    // An unknown id does nothing.
    if (found != folders.end()) m_revealInFileManager({found->path});
}

QCoro::Task<void> LibraryModel::restoreLastDirectory()
{
    if (m_didAttemptRestore) co_return;
    // Set before the first suspension, so a second call made while the first is waiting returns at
    // once.
    m_didAttemptRestore = true;
    if (m_stores.launchArguments.isUITest() || m_isFixtureRun) co_return;
    library::PhotoLibraryStore* store = m_stores.library;
    if (store->directories().empty()) {
        co_await showFirstSampleCollectionIfEmpty();
        co_return;
    }
    // Photos, an open folder, a running import or an earlier user action each take precedence over
    // the restore.
    if (!store->photos().empty() || store->selectedDirectoryID() || store->isImporting() || m_hasUserAction) co_return;
    const std::optional<library::PhotoDirectory> folder = lastOrFirstDirectory();
    if (!folder) co_return;
    // Set before the opening starts: select uses it to note a choice made meanwhile, and
    // followStoreDirectory then leaves that choice alone.
    m_restoringDirectoryID = folder->id;
    co_await awaitOpening(store, folder->id, beginDirectoryTask(true));
}

QCoro::Task<void> LibraryModel::showFirstSampleCollectionIfEmpty()
{
    library::PhotoLibraryStore* store = m_stores.library;
    // User action is checked here as well, so a choice made before this point keeps the samples
    // from replacing it.
    if (!store->directories().empty() || !store->photos().empty() || store->isImporting() || m_hasUserAction) co_return;
    const std::vector<library::SampleCollection> collections = store->visibleSampleCollections();
    if (collections.empty()) co_return;
    // Set directly, since select would record a user action and could ask the stage to close.
    m_selection.set(SidebarSelection::sample(collections.front().id));
    co_await awaitSampleCollection(store, collections.front().id, beginDirectoryTask(true));
}

QString LibraryModel::selectionTitle() const
{
    const l10n::AppLanguage language = this->language();
    // The store names a multi-folder or file import with a placeholder text of its own.
    const auto folderName = [&] { return l10n::AppL10n::string(store().folderName(), language); };
    const SidebarSelection& entry = m_selection.get();
    switch (entry.kind()) {
    case SidebarSelection::Kind::directory: {
        const std::vector<library::PhotoDirectory>& folders = store().directories();
        const auto found = std::find_if(folders.begin(), folders.end(),
                                        [&](const auto& folder) { return folder.id == entry.directoryID(); });
        // A folder no longer in the list falls back to the store's own name for what it shows.
        return found != folders.end() ? found->name : folderName();
    }
    case SidebarSelection::Kind::sample:
        if (const auto collection = store().sampleCatalog().collection(entry.sampleID()))
            return collection->localizedTitle(language);
        return folderName();
    // A real folder name is shown as it is; only without a current directory is the store's name
    // treated as a placeholder and translated.
    case SidebarSelection::Kind::all: return store().selectedDirectoryID() ? store().folderName() : folderName();
    case SidebarSelection::Kind::raw: return l10n::AppL10n::string(QStringLiteral("RAW"), language);
    // The Chinese text is the key handed to the translation lookup, so changing it here changes
    // which entry is found.
    case SidebarSelection::Kind::favorites: return l10n::AppL10n::string(QStringLiteral("收藏"), language);
    case SidebarSelection::Kind::framed: return l10n::AppL10n::string(QStringLiteral("已导出边框"), language);
    }
    return {};
}

l10n::AppLanguage LibraryModel::language() const
{
    // Without a preferences store the titles come out in simplified Chinese.
    return m_stores.preferences ? m_stores.preferences->language() : l10n::AppLanguage::simplifiedChinese;
}

} // namespace borealith::browser
