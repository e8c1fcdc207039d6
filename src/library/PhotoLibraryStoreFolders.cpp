// Opening stored folders, importing chosen or dropped items, rebuilding and removing folders.
#include "library/PhotoLibraryStore.h"
#include "l10n/AppL10n.h"
#include "library/FileNameOrder.h"
#include "library/PhotoLibraryStoreDetachedWork.h"
#include "library/store/CanonicalPath.h"
#include "library/store/FolderWalk.h"
#include "platform/signpost/Signposter.h"
#include "platform/tasks/Detach.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace borealith::library {

namespace {
const QString kLibraryTitle = QStringLiteral("图库");
const QString kNeedsPermission = L10N_KEY("无法访问该目录。请使用“添加目录”重新授权。");
const QString kNoSupportedPhotos = L10N_KEY("该目录中没有找到受支持的照片或 RAW 文件。");
const QString kNothingImported = L10N_KEY("没有找到受支持的照片文件或目录。");
} // namespace

// Returns true once the folder has been scanned and shown, even if it holds no photos. False
// covers an unknown ID, a folder that cannot be reached, a scan that failed or was overtaken, and
// a store destroyed meanwhile. rebuildCurrentDirectoryIndex builds its message on this result.
QCoro::Task<bool> PhotoLibraryStore::openDirectory(QUuid id, platform::CancellationToken token)
{
    QPointer<PhotoLibraryStore> self(this);
    endTransientImport();
    // One interval per opening for tracers, ended on every way out.
    const auto interval = platform::Signposter::library().scoped("LibraryIndex");
    const auto& list = m_directories.peek();
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.id == id; });
    if (found == list.end()) co_return false;
    // A copy, because resolveDirectoryPath can change the list through refreshDirectoryBookmark
    // and the list can also change during the awaits below.
    const PhotoDirectory folder = *found;
    const bool reopening = m_selectedDirectoryID.peek() == id;

    QUuid operationID = beginDirectoryOperation(id);
    quint64 generation = *m_operations.activeGeneration();

    auto url = resolveDirectoryPath(folder);
    if (!url) {
        // Just the current operation may report, so an overtaken one does not put its error over
        // the newer folder.
        if (isCurrentDirectoryOperation(operationID, id, false, token)) {
            // A folder that is reachable but gives no path needs its permission renewed; one that
            // is not reachable is reported as disconnected.
            if (isDirectoryReachable(folder))
                reportImportError(kNeedsPermission);
            else
                reportImportError(notConnectedMessage(folder.name), ImportErrorKind::notConnected);
        }
        endDirectoryOperation(operationID, token);
        co_return false;
    }
    if (!QFileInfo::exists(*url)) {
        // The remembered path is dropped, so the next attempt goes back to the bookmark or stored
        // path, which may lead to a new mount point.
        m_transientDirectoryURLs.mutate([&](auto& urls) { urls.remove(id); });
        if (isCurrentDirectoryOperation(operationID, id, false, token))
            reportImportError(notConnectedMessage(folder.name), ImportErrorKind::notConnected);
        endDirectoryOperation(operationID, token);
        co_return false;
    }
    const QString canonical = canonicalPath(*url);

    auto noting = m_services.indexStore->noteGeneration(generation, id);
    co_await std::move(noting);
    if (!self) co_return false;

    if (m_services.activateFolderAccess) m_services.activateFolderAccess(canonical);
    stopDirectoryMonitor();
    m_selectedDirectoryID.set(id);
    m_selectedSampleCollectionID.set(std::nullopt);
    m_folderName.set(folder.name);
    // Reopening the folder on show, as a rebuild does, keeps its photos visible until the new scan
    // is published.
    if (!reopening) setPhotos({});
    startDirectoryMonitor(canonical, id);

    auto scanning = indexDirectory(canonical, id, operationID, generation, token);
    auto scanned = co_await std::move(scanning);
    if (!self) co_return false;
    if (!scanned || !isCurrentDirectoryOperation(operationID, id, true, token)) {
        endDirectoryOperation(operationID, token);
        co_return false;
    }
    // A stored folder that has become empty stays in the list with a count of 0 and counts as
    // opened.
    if (scanned->empty()) {
        setPhotos({});
        m_folderName.set(folder.name);
        m_selectedDirectoryID.set(id);
        updateDirectoryPhotoCount(0, id);
        reportImportError(kNoSupportedPhotos);
        endDirectoryOperation(operationID, token);
        co_return true;
    }
    auto publishing = publishDirectoryPhotos(std::move(*scanned), canonical, id);
    co_await std::move(publishing);
    if (!self) co_return false;
    if (m_lastScanChangedIndex) { // the figures of an unchanged index cannot have moved
        auto refreshing = refreshStorageStats();
        co_await std::move(refreshing);
        if (!self) co_return false;
    }
    endDirectoryOperation(operationID, token);
    co_return true;
}

// A single folder goes through addDirectory and becomes a normal library folder. Several folders,
// or loose files, are gathered into one sorted view with no folder selected, although each folder
// is still added on the way. The checks up to endTransientImport return before the shown photos
// are touched.
QCoro::Task<void> PhotoLibraryStore::importItems(QStringList paths, platform::CancellationToken token)
{
    QPointer<PhotoLibraryStore> self(this);
    ImportPlan plan = m_services.planImport ? m_services.planImport(paths, token) : ImportPlan{};
    if (token.isCancelled()) co_return; // a cancelled import ends quietly

    if (plan.folders.size() == 1 && plan.looseFiles.isEmpty()) {
        // A folder without a photo is reported and not switched to: the library keeps showing
        // what it showed, instead of an unrecorded folder no sidebar row stands for.
        if (plan.folders.front().photoFiles.isEmpty()) {
            reportImportError(kNoSupportedPhotos);
            co_return;
        }
        auto adding = addDirectory(plan.folders.front().path, token);
        co_await std::move(adding);
        co_return;
    }
    if (plan.folders.empty() && plan.looseFiles.isEmpty()) {
        reportImportError(kNothingImported);
        co_return;
    }

    // A file larger than any photo the app decodes is not read at all: its metadata read and
    // decode could hold a core for minutes. It is left out and the user told.
    FolderScanSkips skipped;
    QStringList looseFiles;
    for (const QString& file : plan.looseFiles) {
        // A file of exactly the limit is still read. With three files of which one is above it,
        // oversizedFiles becomes 1 and two files go on.
        if (QFileInfo(file).size() > FolderWalkLimits{}.maximumFileBytes)
            ++skipped.oversizedFiles;
        else
            looseFiles << file;
    }

    if (plan.folders.empty() && looseFiles.isEmpty()) { // the library keeps what it shows
        reportImportError(skippedFilesMessage(skipped), ImportErrorKind::filesLeftOut);
        co_return;
    }

    endTransientImport();
    m_selectedSampleCollectionID.set(std::nullopt);
    std::vector<photo::PhotoAsset> collected;
    // The clamp matters because a negative count cast to size_t would become a huge number and
    // make reserve throw.
    collected.reserve(std::size_t(std::max<qsizetype>(0, plan.distinctFileCount)));
    // Each addDirectory replaces m_photos, so a folder's photos are copied out before the next
    // folder is added.
    for (const auto& folder : plan.folders) {
        if (token.isCancelled()) co_return;
        auto adding = addDirectory(folder.path, token);
        co_await std::move(adding);
        if (!self || token.isCancelled()) co_return;
        for (const auto& photo : m_photos.peek()) collected.push_back(photo);
    }

    QStringList accessed;
    for (const auto& folder : plan.folders) accessed << folder.path;
    accessed << looseFiles;
    // Held locally until the import has succeeded and then moved to the store, where
    // endTransientImport ends it. The exits for cancellation and for an empty result therefore
    // have to end the scopes themselves.
    std::unique_ptr<ImportAccess> scopes =
        m_services.beginImportAccess ? m_services.beginImportAccess(accessed) : std::unique_ptr<ImportAccess>();

    if (!looseFiles.isEmpty()) {
        m_isImporting.set(true);
        m_indexingProgress.set(PhotoIndexProgress{0, qint64(looseFiles.size())});
        // The reader and the file list are copied into the job, which runs on a shared pool and so
        // needs nothing from the store while it works.
        auto readAsset = m_services.readAsset;
        try {
            std::function<std::vector<photo::PhotoAsset>(const platform::CancellationToken&)> job =
                [readAsset, files = looseFiles](const platform::CancellationToken& cancelled) {
                    std::vector<photo::PhotoAsset> read;
                    read.reserve(std::size_t(files.size()));
                    for (const auto& file : files) {
                        // Cancellation takes effect between files, so a read already begun
                        // finishes first. If the import's own token was cancelled, runDetachedWork
                        // throws and the partial result is not collected.
                        if (cancelled.isCancelled()) break;
                        read.push_back(readAsset(file));
                    }
                    return read;
                };
            auto task = runDetachedWork<std::vector<photo::PhotoAsset>>(std::move(job), token);
            auto photos = co_await std::move(task);
            if (!self) co_return;
            for (auto& photo : photos) collected.push_back(std::move(photo));
        } catch (const std::exception&) {
            // runDetachedWork also throws when the store has gone. With the store still there, a
            // failed read costs the loose photos, while those collected from folders stay.
            if (!self) co_return;
        }
        m_indexingProgress.set(std::nullopt);
        m_isImporting.set(false);
        // A change reported for the shown folder while the files were read still gets its rescan.
        if (m_changeDuringLooseImport) {
            m_changeDuringLooseImport = false;
            if (auto selected = m_selectedDirectoryID.peek()) scheduleDirectoryRescan(*selected);
        }
    }

    if (token.isCancelled()) {
        if (scopes) scopes->endAll();
        co_return;
    }
    if (collected.empty()) {
        if (scopes) scopes->endAll();
        reportImportError(kNothingImported);
        setPhotos({});
        m_selectedDirectoryID.set(std::nullopt);
        m_folderName.set(kLibraryTitle);
        co_return;
    }

    // The view now mixes several sources, so the monitor and the access of the folder added last
    // are given up before the selection is cleared.
    stopDirectoryMonitor();
    if (m_services.releaseFolderAccess) m_services.releaseFolderAccess();
    m_transientImportScopes = std::move(scopes);
    m_selectedDirectoryID.set(std::nullopt);
    m_folderName.set(plan.folders.empty() ? QStringLiteral("所选照片") : QStringLiteral("导入的照片"));
    collected = applyFavorites(std::move(collected), m_favoritePhotoKeys.peek());
    // Sorts pairs of name and position instead of the photos, and works out each name once. Photos
    // b and a give (b,0) and (a,1), sorted to (a,1) and (b,0), so position 1 is moved out first.
    // Equal names keep their collected order, and photos without a file URL sort by filename.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(collected.size());
    for (std::size_t i = 0; i < collected.size(); ++i)
        keys.emplace_back(collected[i].fileURL ? collected[i].filePath() : collected[i].filename, i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return localizedStandardCompare(a.first, b.first) < 0; });
    std::vector<photo::PhotoAsset> sorted;
    sorted.reserve(collected.size());
    for (const auto& key : keys) sorted.push_back(std::move(collected[key.second]));
    setPhotos(std::move(sorted));
    m_lastIndexedAt.set(now());
    // Clears what the folders added above may have reported. The note on skipped files has to
    // follow, or it would be wiped as well.
    m_importError.set(std::nullopt);
    if (skipped.any()) reportImportError(skippedFilesMessage(skipped), ImportErrorKind::filesLeftOut);
    auto refreshing = refreshStorageStats();
    co_await std::move(refreshing);
}

// Removes the stored index of the selected folder and opens it again, which scans it anew. If the
// removal fails, the folder is not reopened and its photos stay on show.
QCoro::Task<void> PhotoLibraryStore::rebuildCurrentDirectoryIndex()
{
    QPointer<PhotoLibraryStore> self(this);
    auto selected = m_selectedDirectoryID.peek();
    if (!selected) {
        m_storageActionMessage.set(QStringLiteral("请先在图库中选择一个目录。"));
        co_return;
    }
    bool removed = true;
    try {
        auto removing = m_services.indexStore->removeIndex(*selected);
        co_await std::move(removing);
    } catch (const std::exception&) {
        removed = false;
    }
    if (!self) co_return;
    if (!removed) {
        m_storageActionMessage.set(QStringLiteral("无法重建当前目录索引。"));
        auto refreshing = refreshStorageStats();
        co_await std::move(refreshing);
        co_return;
    }
    // The IDs are noted by path before openDirectory, because publishing the new scan replaces
    // m_photos. The table is cleared right after, so it serves this one opening.
    for (const photo::PhotoAsset& photo : m_photos.peek())
        if (photo.fileURL) m_rebuiltPhotoIDs.insert(photo.filePath(), photo.id);
    auto opening = openDirectory(*selected);
    bool opened = co_await std::move(opening);
    if (!self) co_return;
    m_rebuiltPhotoIDs.clear();
    m_storageActionMessage.set(opened ? QStringLiteral("当前目录索引已重建。")
                                      : QStringLiteral("无法重建当前目录索引。"));
    auto refreshing = refreshStorageStats();
    co_await std::move(refreshing);
}

namespace {
// A free coroutine that holds the index storage by shared pointer, so the removal can finish even
// if the store is destroyed first. In that case done is not called.
QCoro::Task<void> removeIndexLater(QPointer<PhotoLibraryStore> store, std::shared_ptr<IndexStorage> indexStore,
                                   QUuid id, std::function<void(bool)> done)
{
    bool removed = true;
    try {
        auto removing = indexStore->removeIndex(id);
        co_await std::move(removing);
    } catch (const std::exception&) {
        removed = false;
    }
    if (store) done(removed);
}
} // namespace

// The entry and its remembered path go at once, while the index files are deleted in the
// background. If another folder is on show, its photos and monitor are left alone.
void PhotoLibraryStore::removeDirectory(const QUuid& id)
{
    endTransientImport();
    m_directories.mutate([&](auto& folders) {
        folders.erase(std::remove_if(folders.begin(), folders.end(), [&](const auto& d) { return d.id == id; }),
                      folders.end());
    });
    m_transientDirectoryURLs.mutate([&](auto& urls) { urls.remove(id); });
    persistDirectories();

    QPointer<PhotoLibraryStore> self(this);
    // The callback uses self unchecked because removeIndexLater tests the same pointer just before
    // calling it. The storage figures are refreshed whether or not the deletion worked.
    platform::detach(removeIndexLater(self, m_services.indexStore, id, [self](bool removed) {
        if (!removed) self->m_storageActionMessage.set(QStringLiteral("目录已移除，但索引文件清理失败。"));
        platform::detach(self->refreshStorageStats());
    }));

    if (m_selectedDirectoryID.peek() == id) {
        // The folder's running operation is cancelled before the selection and photos are cleared,
        // so that its scan does not go on for a removed folder.
        cancelDirectoryOperation(id);
        stopDirectoryMonitor();
        if (m_services.releaseFolderAccess) m_services.releaseFolderAccess();
        m_selectedDirectoryID.set(std::nullopt);
        setPhotos({});
        m_folderName.set(kLibraryTitle);
    }
}

} // namespace borealith::library
