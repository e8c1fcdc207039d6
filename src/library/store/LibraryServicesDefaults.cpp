/*
 * Builds the set of services the library store works with, by wrapping the app's shared stores,
 * caches and platform access in its narrow interfaces. The index and receipt adapters turn
 * synchronous store calls into awaitable jobs that run under a lock, while the thumbnail adapter
 * passes on tasks the cache already offers. defaultLibraryServices joins these adapters with
 * lambdas that convert between the types of the library classes and those of the interfaces.
 * Objects that several lambdas need are captured as shared pointers, so they live as long as any
 * of the lambdas does.
 */
#include "library/store/LibraryServicesDefaults.h"

#include "l10n/AppL10n.h"
#include "imaging/PhotoImageLoader.h"
#include "imaging/PhotoThumbnailCache.h"
#include "library/DirectoryChangeMonitor.h"
#include "library/FramedStateStore.h"
#include "library/ImportPlanner.h"
#include "library/ImportResourceScopeSet.h"
#include "library/PhotoIndexStore.h"
#include "library/PhotoMetadataReader.h"
#include "library/SecurityScopedResourceOwner.h"
#include "platform/access/SecurityScopedBookmark.h"
#include "platform/access/SystemSecurityScopedResourceAccessor.h"
#include "library/PhotoLibraryStoreDetachedWork.h"
#include "library/store/IndexPipeline.h"

#include <mutex>

namespace borealith::library {

namespace {

// Runs the synchronous operations of one actor-like store one at a time on the worker pool,
// exceptions carried back to the awaiting coroutine. Each job holds its adapter, so an adapter
// dropped with its library store never goes while a job of it still runs. The library store is the only caller of
// these stores, so this lock is what serialises their file work.
class LockedPool {
protected:
    // Not a coroutine itself: it wraps the job and returns the task of awaitJob. The wrapper holds
    // its own reference to the mutex and takes it on the thread that runs the job, so a waiting
    // job blocks that thread and not the caller. The mutex prevents overlap but promises no order
    // among waiting jobs. Callers that need an order must await one call before making the next.
    template <class R, class F>
    QCoro::Task<R> onStore(F job)
    {
        auto lock = m_lock;
        std::function<R()> locked = [lock, job]() mutable {
            std::lock_guard guard(*lock);
            return job();
        };
        return platform::awaitJob(platform::SerialExecutor::sharedPool(), locked);
    }

private:
    // One mutex for each adapter object. Two adapters over the same store would not exclude each
    // other.
    std::shared_ptr<std::mutex> m_lock = std::make_shared<std::mutex>();
};

// The index store's synchronous operations, run one at a time on the worker pool. The library
// store is the index store's only user, so this lock is what serialises its file work.
class IndexStoreAdapter final : public IndexStorage,
                                private LockedPool,
                                public std::enable_shared_from_this<IndexStoreAdapter> {
public:
    // The store is held by reference and must outlive the adapter and each job still running. The
    // adapter itself must be owned by a shared_ptr, because shared_from_this throws otherwise.
    explicit IndexStoreAdapter(PhotoIndexStore& store) : m_store(store) {}

    QCoro::Task<std::vector<PhotoIndexRecord>> loadRecords(QUuid directoryID, QString directoryPath) override
    {
        return onStore<std::vector<PhotoIndexRecord>>([self = shared_from_this(), directoryID, directoryPath] {
            return self->m_store.loadRecordsNow(directoryID, directoryPath);
        });
    }
    QCoro::Task<void> noteGeneration(quint64 generation, QUuid directoryID) override
    {
        return onStore<void>([self = shared_from_this(), generation, directoryID] {
            self->m_store.noteGenerationNow(generation, directoryID);
        });
    }
    QCoro::Task<SaveResult> saveRecords(std::shared_ptr<const std::vector<PhotoIndexRecord>> records, QUuid directoryID,
                                        QString directoryPath, quint64 generation) override
    {
        // The job holds the shared pointer, so the records stay alive and are not copied even if
        // the caller lets go of its own pointer before the save runs.
        return onStore<SaveResult>([self = shared_from_this(), records, directoryID, directoryPath, generation] {
            try {
                self->m_store.saveRecordsNow(*records, directoryID, directoryPath, generation);
            } catch (const PhotoIndexStoreError& error) {
                // A save overtaken by a newer generation is an expected outcome and becomes a
                // result. Any other store error is rethrown and reaches the awaiting coroutine as
                // an exception.
                if (error.which() == PhotoIndexStoreError::Case::staleOperation) return SaveResult::staleOperation;
                throw;
            }
            return SaveResult::saved;
        });
    }
    QCoro::Task<void> removeIndex(QUuid directoryID) override
    {
        return onStore<void>([self = shared_from_this(), directoryID] { self->m_store.removeIndexNow(directoryID); });
    }
    QCoro::Task<void> removeAllIndexes() override
    {
        return onStore<void>([self = shared_from_this()] { self->m_store.removeAllIndexesNow(); });
    }
    QCoro::Task<PhotoIndexStorageStats> storageStats() override
    {
        return onStore<PhotoIndexStorageStats>([self = shared_from_this()] { return self->m_store.storageStatsNow(); });
    }
    QCoro::Task<QString> ensureRootDirectory() override
    {
        // Creating the folder and reading its path form one job, so no other job of this adapter
        // runs between them.
        return onStore<QString>([self = shared_from_this()] {
            self->m_store.ensureRootDirectoryNow();
            return self->m_store.rootPath();
        });
    }

private:
    PhotoIndexStore& m_store;
};

class ThumbnailCacheAdapter final : public ThumbnailCacheMaintenance {
public:
    // The cache reports failure as a value, while the interface promises an exception, so the
    // error text is rethrown as a runtime_error. The adapter has no members, and nothing of it is
    // used after the wait.
    QCoro::Task<void> removeAll() override
    {
        auto clearing = imaging::PhotoThumbnailCache::shared().removeAll();
        auto error = co_await std::move(clearing);
        if (error) throw std::runtime_error(error->toStdString());
    }
    QCoro::Task<imaging::PhotoThumbnailCacheStats> diskStats() override
    {
        return imaging::PhotoThumbnailCache::shared().diskStats();
    }
};

// Makes the keys for lookups and for commits through the same keyOf, so a receipt is filed under
// the text that receiptKey gives for the same identity. As with the index adapter, a shared_ptr
// must own it and the store must outlive it.
class FramedStoreAdapter final : public FramedReceipts,
                                 private LockedPool,
                                 public std::enable_shared_from_this<FramedStoreAdapter> {
public:
    explicit FramedStoreAdapter(FramedStateStore& store) : m_store(store) {}

    QString receiptKey(const FramedIdentity& identity) const override { return keyOf(identity).receiptKey(); }

    QCoro::Task<std::optional<QSet<QString>>> receiptKeys() override
    {
        // An empty set means the receipts were loaded and there are none, whereas nullopt means
        // loading failed. Callers must keep the two apart, or a failed load would look like a
        // folder with no framed photos.
        return onStore<std::optional<QSet<QString>>>([self = shared_from_this()]() -> std::optional<QSet<QString>> {
            try {
                self->m_store.loadIfNeededNow();
            } catch (const std::exception&) {
                return std::nullopt; // an unreadable receipts file leaves the marks as they are
            }
            QSet<QString> keys;
            for (const auto& receipt : self->m_store.receiptsNow()) keys.insert(receipt.key.receiptKey());
            return keys;
        });
    }

    QCoro::Task<void> commit(FramedIdentity identity, platform::Date committedAt) override
    {
        // The receipt is built at the time of the call, on the caller's thread. The job gets its
        // own copy and needs nothing more from the caller.
        FramedReceipt receipt{keyOf(identity), committedAt, std::nullopt};
        return onStore<void>([self = shared_from_this(), receipt] { self->m_store.commitNow(receipt); });
    }

private:
    static FramedAssetKey keyOf(const FramedIdentity& identity)
    {
        FramedAssetKey key;
        // The value depends only on where the photo came from, not on the system the app runs on:
        // a folder file gets `mac` everywhere, and a photo library item gets `ios`.
        key.platform = identity.fromPhotoLibrary ? FramedAssetKey::Platform::ios : FramedAssetKey::Platform::mac;
        key.directoryIdentity = identity.directoryIdentity;
        // The path is normalised here so that receiptKey and commit agree on it whatever form the
        // caller passes. An absent path is left unset.
        if (identity.relativePath) key.relativePath = normalizedRelativePath(*identity.relativePath);
        key.localIdentifier = identity.localIdentifier;
        key.sourceRevision = identity.sourceRevision;
        return key;
    }

    FramedStateStore& m_store;
};

// Collects the access begun for each path of one import view so that a single endAll can end it.
// It is built on the shared accessor, not on the owner that holds the store's active folder.
class ImportScopes final : public ImportAccess {
public:
    explicit ImportScopes(std::shared_ptr<platform::SecurityScopedResourceAccessing> accessor)
        : m_set(std::move(accessor))
    {}
    void begin(const QString& path) { m_set.begin(path); }
    void endAll() override { m_set.endAll(); }

private:
    ImportResourceScopeSet m_set;
};

} // namespace

// A store passed in is not owned, so the caller must keep it alive. Each call makes a new adapter
// with its own lock, so share one result instead of calling twice for the same store.
std::shared_ptr<IndexStorage> makeIndexStorage(PhotoIndexStore* store)
{
    return std::make_shared<IndexStoreAdapter>(store ? *store : PhotoIndexStore::shared());
}

// photoSourceDataLoader and localize stay empty here. Calling an empty std::function throws, so
// they must be set or tested first.
LibraryServices defaultLibraryServices()
{
    LibraryServices services;
    services.indexStore = makeIndexStorage();
    services.thumbnailCache = std::make_shared<ThumbnailCacheAdapter>();
    services.readAsset = [](const QString& path) { return PhotoMetadataReader::readAsset(path); };
    services.readMetadata = [](const QByteArray& bytes, const photo::PhotoMetadata& base,
                               std::optional<int> orientation) {
        return PhotoMetadataReader::readMetadata(bytes, base, orientation);
    };
    services.loadSourceData = [](photo::PhotoAsset photo, platform::CancellationToken token) {
        return imaging::PhotoImageLoader::shared().sourceData(std::move(photo), std::move(token));
    };
    services.photoFileEnumerator = enumerateFingerprints;
    services.framedStateStore = std::make_shared<FramedStoreAdapter>(FramedStateStore::shared());
    services.sampleCatalog = SampleCollectionCatalog::loadBundled();

    auto monitors = defaultDirectoryChangeMonitorFactory();
    services.directoryChangeMonitorFactory = [monitors](const QString& path, std::function<void()> onChange) {
        // A shared_ptr<void> remembers how to delete the real monitor, so dropping the last handle
        // destroys it although its type is hidden.
        return std::shared_ptr<void>(monitors(path, std::move(onChange)));
    };

    auto accessor = std::make_shared<platform::SystemSecurityScopedResourceAccessor>();
    // Activate and release capture the same owner, so a release acts on the folder that the last
    // activate was given.
    auto owner = std::make_shared<SecurityScopedResourceOwner>(accessor);
    services.activateFolderAccess = [owner](const QString& path) { owner->activate(path); };
    services.releaseFolderAccess = [owner] { owner->release(); };
    services.createBookmark = [](const QString& path) { return platform::SecurityScopedBookmark::create(path); };
    services.resolveBookmark = [](const QByteArray& bookmark) -> std::optional<ResolvedBookmark> {
        auto resolved = platform::SecurityScopedBookmark::resolve(bookmark);
        if (!resolved) return std::nullopt;
        return ResolvedBookmark{resolved->path, resolved->isStale};
    };

    services.planImport = [](const QStringList& paths, const platform::CancellationToken& token) {
        // The token is passed to the planning step alone; collecting the candidates and counting
        // the distinct files do not receive it.
        auto plan =
            ImportPlanner::plan(ImportPlanner::candidates(std::vector<QString>(paths.begin(), paths.end())), token);
        ImportPlan result;
        for (const auto& directory : plan.directories)
            result.folders.push_back(
                {directory.path, QStringList(directory.photoFiles.begin(), directory.photoFiles.end())});
        result.looseFiles = QStringList(plan.looseFiles.begin(), plan.looseFiles.end());
        // Counted over folders and loose files together. Adding up the list lengths would count a
        // file twice if it appeared in two lists.
        result.distinctFileCount = qsizetype(ImportPlanner::distinctFiles(plan.directories, plan.looseFiles).size());
        return result;
    };
    // The returned handle keeps the accessor alive, so it stays usable after the services are
    // gone. An empty path list still gives a handle, not null.
    services.beginImportAccess = [accessor](const QStringList& paths) -> std::unique_ptr<ImportAccess> {
        auto scopes = std::make_unique<ImportScopes>(accessor);
        for (const auto& path : paths) scopes->begin(path);
        return scopes;
    };
    return services;
}

} // namespace borealith::library
