#pragma once

// What the library store needs of its collaborators, as narrow interfaces. The app wires the
// real per-folder index store, framed-receipt store, metadata reader, folder monitor, access
// grants, import planner and thumbnail cache in (LibraryServicesDefaults); tests pass fakes.

#include "imaging/PhotoSourceData.h"
#include "imaging/PhotoThumbnailCache.h"
#include "photo/PhotoAsset.h"
#include "library/PhotoIndexRecord.h"
#include "library/SampleCollectionCatalog.h"
#include "platform/json/Date.h"
#include "platform/tasks/CancellationToken.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::library {

// The per-folder index files. Every call may suspend; failures throw.
class IndexStorage {
public:
    enum class SaveResult { saved, staleOperation };

    virtual ~IndexStorage() = default;
    // The stored records of a folder in stored order, their photos' file URLs set; empty when
    // there is no usable index.
    virtual QCoro::Task<std::vector<PhotoIndexRecord>> loadRecords(QUuid directoryID, QString directoryPath) = 0;
    virtual QCoro::Task<void> noteGeneration(quint64 generation, QUuid directoryID) = 0;
    // Refuses (staleOperation) a save older than the newest generation noted for the folder;
    // throws on any other failure. The records are shared, not copied: a large folder's records
    // never exist twice; the store lets go of them when the save ends.
    virtual QCoro::Task<SaveResult> saveRecords(std::shared_ptr<const std::vector<PhotoIndexRecord>> records,
                                                QUuid directoryID, QString directoryPath, quint64 generation) = 0;
    virtual QCoro::Task<void> removeIndex(QUuid directoryID) = 0;
    virtual QCoro::Task<void> removeAllIndexes() = 0;
    virtual QCoro::Task<PhotoIndexStorageStats> storageStats() = 0;
    // Creates the folder of the index files when missing and returns its path; throws on failure.
    virtual QCoro::Task<QString> ensureRootDirectory() = 0;
};

// The identity of one revision of a framed source file (folder and relative path, or a photo
// library identifier) as the framed-receipt store files it.
struct FramedIdentity {
    bool fromPhotoLibrary = false;
    std::optional<QString> directoryIdentity;
    std::optional<QString> relativePath;
    std::optional<QString> localIdentifier;
    QString sourceRevision;
};

class FramedReceipts {
public:
    virtual ~FramedReceipts() = default;
    // The text under which a receipt for `identity` is filed.
    virtual QString receiptKey(const FramedIdentity& identity) const = 0;
    // Loads the receipts when needed and returns every receipt key; none when they cannot be read.
    virtual QCoro::Task<std::optional<QSet<QString>>> receiptKeys() = 0;
    // Records that a framed copy of `identity` was exported; throws when it cannot be stored.
    virtual QCoro::Task<void> commit(FramedIdentity identity, platform::Date committedAt) = 0;
};

class ThumbnailCacheMaintenance {
public:
    virtual ~ThumbnailCacheMaintenance() = default;
    virtual QCoro::Task<void> removeAll() = 0; // throws when files cannot be removed
    virtual QCoro::Task<imaging::PhotoThumbnailCacheStats> diskStats() = 0;
};

// Access held to the items of an import view while it is shown.
class ImportAccess {
public:
    virtual ~ImportAccess() = default;
    virtual void endAll() = 0;
};

struct ImportPlan {
    struct Folder {
        QString path; // canonical
        QStringList photoFiles;
    };
    std::vector<Folder> folders;
    QStringList looseFiles;
    qsizetype distinctFileCount = 0;
};

struct ResolvedBookmark {
    QString path;
    bool isStale = false;
};

// What a folder scan left out, by reason, so the user can be told.
struct FolderScanSkips {
    qint64 unnamedFiles = 0; // photo files whose names are not valid UTF-8
    qint64 oversizedFiles = 0; // photo files larger than any the app can decode
    qint64 tooDeepFolders = 0; // folders nested beyond the depth the scan enters
    qint64 unreadableFolders = 0; // folders below the root that could not be read
    bool any() const { return unnamedFiles > 0 || oversizedFiles > 0 || tooDeepFolders > 0 || unreadableFolders > 0; }
    friend bool operator==(const FolderScanSkips&, const FolderScanSkips&) = default;
};

// The result of walking a folder for its photo files.
struct FolderEnumeration {
    enum class Status { complete, unreadable, cancelled };
    Status status = Status::complete;
    std::vector<PhotoFileFingerprint> files; // in relative-path order
    std::vector<QString> unreadableFolders;
    FolderScanSkips skipped;
};

struct LibraryServices {
    std::shared_ptr<IndexStorage> indexStore;
    std::shared_ptr<FramedReceipts> framedStateStore;
    std::shared_ptr<ThumbnailCacheMaintenance> thumbnailCache;

    // Reads a photo file into a photo; never fails; called on worker threads.
    std::function<photo::PhotoAsset(const QString& path)> readAsset;
    // Walks a folder; called on a worker thread.
    std::function<FolderEnumeration(const QString& folderPath, const platform::CancellationToken& token)>
        photoFileEnumerator;
    // Starts watching a folder; `onChange` may be called on any thread. Dropping the returned
    // handle stops the watch.
    std::function<std::shared_ptr<void>(const QString& folderPath, std::function<void()> onChange)>
        directoryChangeMonitorFactory;

    // The one folder whose access the store holds.
    std::function<void(const QString& folderPath)> activateFolderAccess;
    std::function<void()> releaseFolderAccess;
    // Lasting access grants; an empty result means none could be made.
    std::function<QByteArray(const QString& folderPath)> createBookmark;
    std::function<std::optional<ResolvedBookmark>(const QByteArray& bookmark)> resolveBookmark;

    // Chosen or dropped items into folders and loose files (runs on the main thread).
    std::function<ImportPlan(const QStringList& paths, const platform::CancellationToken& token)> planImport;
    std::function<std::unique_ptr<ImportAccess>(const QStringList& paths)> beginImportAccess;

    // The stored bytes of a photo that comes from a photo library, for its metadata on demand:
    // the image loader's, unless a synchronous stand-in is given (it wins when present).
    std::function<QCoro::Task<std::optional<imaging::PhotoSourceData>>(photo::PhotoAsset photo,
                                                                       platform::CancellationToken token)>
        loadSourceData;
    std::function<std::optional<imaging::PhotoSourceData>(const photo::PhotoAsset& photo)> photoSourceDataLoader;
    // Metadata read from those bytes over `base`, turned by `orientation` when given.
    std::function<photo::PhotoMetadata(const QByteArray& bytes, const photo::PhotoMetadata& base,
                                       std::optional<int> orientation)>
        readMetadata;

    // The sample collections shipped with the app (none when absent).
    std::optional<SampleCollectionCatalog> sampleCatalog;

    // A user-visible text in the chosen language.
    std::function<QString(const QString& key)> localize;
};

} // namespace borealith::library
