#pragma once

// The application-wide model of the photo library: the library folders, the photos shown (one
// folder, an import, or the fixture library), favourites, framed marks, the running folder
// operation and the storage figures. Main thread only; every property notifies observers only
// when its value changes.
//
// Every load of a folder is one folder operation (an id, a target and a generation). After each
// suspension it checks it is still the current one and silently drops its results otherwise; the
// next operation cancels the previous one's detached work.

#include "photo/PhotoAsset.h"
#include "library/PhotoDirectory.h"
#include "library/store/DirectoryOperationLedger.h"
#include "library/store/LibraryServices.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::library {

enum class PhotoLibraryFilter { all, raw, favorites, framed };

// What an import error is about: a folder or files that could not be added, a folder that is not
// connected, or files a scan left out while adding the rest.
enum class ImportErrorKind { couldNotAdd, notConnected, filesLeftOut };

struct PhotoIndexProgress {
    qint64 completed = 0;
    qint64 total = 0;
    friend bool operator==(const PhotoIndexProgress&, const PhotoIndexProgress&) = default;
};

// How the store starts. The entry point fills the fixture fields for UI-test and performance runs.
struct PhotoLibraryStoreOptions {
    platform::Clock* clock = nullptr; // the system clock when none
    // The stored favourites are removed before they are read.
    bool forgetFavorites = false;
    // Shown instead of the stored folders (which are not read), favourites applied.
    std::optional<std::vector<photo::PhotoAsset>> fixtureLibrary;
    // Shown instead of the stored folders under the name "Perf Fixture", favourites not applied.
    std::optional<std::vector<photo::PhotoAsset>> perfFixture;
};

class PhotoLibraryStore : public QObject {
public:
    using Options = PhotoLibraryStoreOptions;

    PhotoLibraryStore(std::vector<photo::PhotoAsset> photos, platform::UserDefaults& defaults, LibraryServices services,
                      Options options = {});
    ~PhotoLibraryStore() override;

    // Observed state.
    const std::vector<photo::PhotoAsset>& photos() const { return m_photos.get(); }
    const QString& folderName() const { return m_folderName.get(); }
    const std::vector<PhotoDirectory>& directories() const { return m_directories.get(); }
    std::optional<QUuid> selectedDirectoryID() const { return m_selectedDirectoryID.get(); }
    std::optional<QString> selectedSampleCollectionID() const { return m_selectedSampleCollectionID.get(); }
    bool isImporting() const { return m_isImporting.get(); }
    std::optional<PhotoIndexProgress> indexingProgress() const { return m_indexingProgress.get(); }
    platform::Date lastIndexedAt() const { return m_lastIndexedAt.get(); }
    PhotoIndexStorageStats indexStorageStats() const { return m_indexStorageStats.get(); }
    imaging::PhotoThumbnailCacheStats thumbnailCacheStats() const { return m_thumbnailCacheStats.get(); }
    std::optional<QString> storageActionMessage() const { return m_storageActionMessage.get(); }
    std::optional<QString> importError() const { return m_importError.get(); }
    // What the import error is about, which its alert's title says.
    ImportErrorKind importErrorKind() const { return m_importErrorKind.get(); }
    const QSet<QString>& favoritePhotoKeys() const { return m_favoritePhotoKeys.get(); }
    const QSet<QString>& hiddenSampleCollectionIDs() const { return m_hiddenSampleCollectionIDs.get(); }
    std::optional<QUuid> directoryChangeMonitorID() const { return m_directoryChangeMonitorID.get(); }
    bool hasDirectoryChangeMonitor() const { return m_directoryChangeMonitor.get() != nullptr; }

    // The window clears the error once its alert is dismissed.
    void setImportError(std::optional<QString> message) { m_importError.set(std::move(message)); }
    // Leaving a shown collection for the stored folders (the library model's own transition).
    void showEmptyLibrary();

    // Queries.
    std::optional<photo::PhotoAsset> photo(const QUuid& id) const;
    // True when `path` (after resolving links) lies in one of the library's folders or is one of
    // the photos shown: a file no export may replace.
    bool holdsFile(const QString& path) const;
    // The shown photos, filtered, searched and sorted; kept until the photos, the filter, the query
    // or the order change, so counting them or asking again costs nothing. A caller that keeps
    // the list copies it.
    const std::vector<photo::PhotoAsset>&
    visiblePhotos(PhotoLibraryFilter filter, const QString& query, const QString& sortKey,
                  const std::function<bool(const photo::PhotoAsset&, const photo::PhotoAsset&)>& ordering = {});
    QString searchText(const photo::PhotoAsset& photo);
    void rebuildPhotoLookup();
    QCoro::Task<void> loadMetadata(QUuid id, platform::CancellationToken token = {});
    bool isDirectoryReachable(const PhotoDirectory& directory) const;

    // Sample collections.
    // The shipped catalogue, fixed for the life of the store.
    const SampleCollectionCatalog& sampleCatalog() const { return m_sampleCatalog; }
    std::vector<SampleCollection> visibleSampleCollections() const;
    void setSampleCollectionHidden(const QString& id, bool hidden);
    QCoro::Task<bool> openSampleCollection(QString id, platform::CancellationToken token = {});

    // Folders.
    QCoro::Task<bool> openDirectory(QUuid id, platform::CancellationToken token = {});
    QCoro::Task<void> importItems(QStringList paths, platform::CancellationToken token = {});
    QCoro::Task<void> addDirectory(QString path, platform::CancellationToken token = {});
    QCoro::Task<void> rebuildCurrentDirectoryIndex();
    void removeDirectory(const QUuid& id);
    std::optional<QString> resolveDirectoryPath(const PhotoDirectory& directory);

    // Favourites and framed marks.
    void toggleFavorite(const QUuid& id);
    QCoro::Task<bool> markFramed(QUuid id);
    std::optional<FramedIdentity> framedAssetKey(const photo::PhotoAsset& photo,
                                                 const std::optional<QUuid>& directoryID) const;
    QCoro::Task<std::vector<photo::PhotoAsset>> applyFramedState(std::vector<photo::PhotoAsset> photos,
                                                                 std::optional<QUuid> directoryID);

    // The scan of one folder (see PhotoLibraryStoreIndexing.cpp).
    QCoro::Task<std::optional<std::vector<photo::PhotoAsset>>> indexDirectory(QString folderPath, QUuid directoryID,
                                                                              QUuid operationID, quint64 generation,
                                                                              platform::CancellationToken token);
    void cancelActiveDetachedWork();

    // Maintenance.
    QCoro::Task<void> refreshStorageStats();
    QCoro::Task<void> clearThumbnailCache();
    QCoro::Task<void> clearIndexFiles();
    QCoro::Task<std::optional<QString>> prepareIndexStoragePath();
    void clearStorageActionMessage() { m_storageActionMessage.set(std::nullopt); }

    // Test hooks: the ledger of folder operations.
    const DirectoryOperationLedger& operations() const { return m_operations; }

private:
    // Folder operations and rescans (PhotoLibraryStoreRescans.cpp).
    QUuid beginDirectoryOperation(const QUuid& directoryID);
    QUuid beginCollectionOperation();
    bool isCurrentDirectoryOperation(const QUuid& operationID, const QUuid& directoryID, bool checkSelection,
                                     const platform::CancellationToken& token) const;
    void endDirectoryOperation(const QUuid& operationID, const platform::CancellationToken& token);
    void cancelDirectoryOperation(const QUuid& directoryID);
    void startDirectoryMonitor(const QString& folderPath, const QUuid& directoryID);
    void stopDirectoryMonitor();
    void handleDirectoryChange(const QUuid& directoryID, const QUuid& monitorToken);
    void scheduleDirectoryRescan(const QUuid& directoryID);
    QCoro::Task<void> runDirectoryRescan(QUuid token, QUuid directoryID);
    void finishDirectoryRescan(const QUuid& token, const QUuid& directoryID);

    // Detached work: one piece at a time, cancelled by the next folder operation.
    template <class T>
    QCoro::Task<T> runDetachedWork(std::function<T(const platform::CancellationToken&)> work,
                                   platform::CancellationToken caller);
    void finishDetachedWork(const QUuid& workID);

    // Scan steps.
    QCoro::Task<bool> publishReusedRecords(const std::vector<PhotoIndexRecord>& records, QUuid operationID,
                                           QUuid directoryID, platform::CancellationToken token);
    // The photos of the first `count` records in filename order, favourites applied, made off
    // the main thread from the records themselves: the caller leaves them untouched meanwhile.
    QCoro::Task<std::optional<std::vector<photo::PhotoAsset>>>
    photosInFilenameOrder(const std::vector<PhotoIndexRecord>& records, std::size_t count,
                          platform::CancellationToken token);

    // Folder list and publication (PhotoLibraryStoreDirectories.cpp).
    void refreshDirectoryBookmark(const QUuid& id, const QString& path);
    void persistDirectories();
    void updateDirectoryPhotoCount(qint64 count, const QUuid& id);
    QCoro::Task<void> publishDirectoryPhotos(std::vector<photo::PhotoAsset> photos, QString folderPath,
                                             QUuid directoryID);
    QString notConnectedMessage(const QString& name) const;
    QString skippedFilesMessage(const FolderScanSkips& skipped) const;
    void reportImportError(QString message, ImportErrorKind kind = ImportErrorKind::couldNotAdd);
    void endTransientImport();

    void persistFavorites();
    void setPhotos(std::vector<photo::PhotoAsset> photos);
    template <class F>
    void changePhotoInPlace(std::size_t index, F&& change)
    {
        m_photos.mutate([&](std::vector<photo::PhotoAsset>& list) { change(list[index]); });
    }
    platform::Date now() const { return m_clock->date(); }

    platform::Observable<std::vector<photo::PhotoAsset>> m_photos;
    platform::Observable<QString> m_folderName;
    platform::Observable<std::vector<PhotoDirectory>> m_directories;
    platform::Observable<std::optional<QUuid>> m_selectedDirectoryID;
    platform::Observable<std::optional<QString>> m_selectedSampleCollectionID;
    platform::Observable<QSet<QString>> m_hiddenSampleCollectionIDs;
    platform::Observable<bool> m_isImporting{false};
    platform::Observable<std::optional<PhotoIndexProgress>> m_indexingProgress;
    platform::Observable<platform::Date> m_lastIndexedAt;
    platform::Observable<PhotoIndexStorageStats> m_indexStorageStats;
    platform::Observable<imaging::PhotoThumbnailCacheStats> m_thumbnailCacheStats;
    // Counts storage refreshes, so a slow one that finishes after a newer one drops its figures.
    quint64 m_storageRefreshTicket = 0;
    platform::Observable<std::optional<QString>> m_storageActionMessage;
    platform::Observable<std::optional<QString>> m_importError;
    platform::Observable<ImportErrorKind> m_importErrorKind{ImportErrorKind::couldNotAdd};
    platform::Observable<QHash<QUuid, QString>> m_transientDirectoryURLs;
    platform::Observable<QSet<QString>> m_favoritePhotoKeys;

    platform::UserDefaults& m_defaults;
    LibraryServices m_services;
    platform::Clock* m_clock;
    SampleCollectionCatalog m_sampleCatalog;

    DirectoryOperationLedger m_operations;
    std::optional<QUuid> m_activeDetachedWorkID;
    std::optional<platform::CancellationToken> m_activeDetachedWorkToken;

    QHash<QUuid, std::size_t> m_photoIndexByID;
    QHash<QUuid, QString> m_photoSearchTextByID;
    std::optional<QString> m_visiblePhotosCacheKey;
    std::optional<std::vector<photo::PhotoAsset>> m_visiblePhotosCache;

    platform::AlwaysNotifying<std::shared_ptr<void>> m_directoryChangeMonitor;
    platform::Observable<std::optional<QUuid>> m_directoryChangeMonitorID;
    std::optional<QUuid> m_directoryMonitorToken;
    std::unique_ptr<ImportAccess> m_transientImportScopes;
    bool m_changeDuringLooseImport = false;
    bool m_lastScanChangedIndex = true; // the last scan wrote its folder's index
    FolderScanSkips m_lastScanSkips; // what the last scan left out
    QHash<QString, FolderScanSkips> m_toldSkips; // by folder path: what the user was last told
    // While the current folder's index is rebuilt: the ids its photos had, by file path, which
    // they keep when read again (a framing session, the stage and the selection refer to them).
    QHash<QString, QUuid> m_rebuiltPhotoIDs;
};

// Favourites applied to loaded photos: a photo already marked stays marked; any other is marked
// exactly when its key is in `keys`. Pure; runs on any thread.
std::vector<photo::PhotoAsset> applyFavorites(std::vector<photo::PhotoAsset> photos, const QSet<QString>& keys);

// "<modified seconds since 1970>:<width>:<height>:<format>": changes when the file is rewritten.
QString sourceRevision(const photo::PhotoAsset& photo);

} // namespace borealith::library
