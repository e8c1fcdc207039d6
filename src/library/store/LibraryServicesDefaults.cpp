#include "library/store/LibraryServicesDefaults.h"

#include "app/AppL10n.h"
#include "imaging/PhotoThumbnailCache.h"
#include "library/PhotoIndexStore.h"
#include "library/PhotoMetadataReader.h"
#include "library/PhotoLibraryStoreDetachedWork.h"
#include "library/store/IndexPipeline.h"

#include <mutex>

namespace borealith::library {

namespace {

// The index store's synchronous operations, run one at a time on the worker pool. The library
// store is the index store's only user, so this lock is what serialises its file work.
class IndexStoreAdapter final : public IndexStorage {
public:
    explicit IndexStoreAdapter(PhotoIndexStore& store) : m_store(store) {}

    QCoro::Task<std::vector<PhotoIndexRecord>> loadRecords(QUuid directoryID, QString directoryPath) override
    {
        return onStore<std::vector<PhotoIndexRecord>>(
            [this, directoryID, directoryPath] { return m_store.loadRecordsNow(directoryID, directoryPath); });
    }
    QCoro::Task<void> noteGeneration(quint64 generation, QUuid directoryID) override
    {
        return onStore<void>([this, generation, directoryID] { m_store.noteGenerationNow(generation, directoryID); });
    }
    QCoro::Task<SaveResult> saveRecords(std::vector<PhotoIndexRecord> records, QUuid directoryID,
                                        QString directoryPath, quint64 generation) override
    {
        auto shared = std::make_shared<std::vector<PhotoIndexRecord>>(std::move(records));
        return onStore<SaveResult>([this, shared, directoryID, directoryPath, generation] {
            try {
                m_store.saveRecordsNow(std::move(*shared), directoryID, directoryPath, generation);
            } catch (const PhotoIndexStoreError& error) {
                if (error.which() == PhotoIndexStoreError::Case::staleOperation) return SaveResult::staleOperation;
                throw;
            }
            return SaveResult::saved;
        });
    }
    QCoro::Task<void> removeIndex(QUuid directoryID) override
    {
        return onStore<void>([this, directoryID] { m_store.removeIndexNow(directoryID); });
    }
    QCoro::Task<void> removeAllIndexes() override
    {
        return onStore<void>([this] { m_store.removeAllIndexesNow(); });
    }
    QCoro::Task<PhotoIndexStorageStats> storageStats() override
    {
        return onStore<PhotoIndexStorageStats>([this] { return m_store.storageStatsNow(); });
    }
    QCoro::Task<QString> ensureRootDirectory() override
    {
        return onStore<QString>([this] {
            m_store.ensureRootDirectoryNow();
            return m_store.rootPath();
        });
    }

private:
    // Exceptions travel back to the awaiting coroutine inside the result.
    template <class R>
    static QCoro::Task<R> awaitOutcome(std::function<R()> job)
    {
        using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;
        std::function<std::pair<std::optional<Stored>, std::exception_ptr>()> guarded = [job] {
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    return std::pair<std::optional<Stored>, std::exception_ptr>(true, nullptr);
                } else {
                    return std::pair<std::optional<Stored>, std::exception_ptr>(job(), nullptr);
                }
            } catch (...) {
                return std::pair<std::optional<Stored>, std::exception_ptr>(std::nullopt, std::current_exception());
            }
        };
        auto running = runOnWorkerPool(std::move(guarded));
        auto outcome = co_await std::move(running);
        if (outcome.second) std::rethrow_exception(outcome.second);
        if constexpr (!std::is_void_v<R>) co_return std::move(*outcome.first);
    }

    template <class R, class F>
    QCoro::Task<R> onStore(F job)
    {
        auto lock = m_lock;
        return awaitOutcome<R>([lock, job]() mutable {
            std::lock_guard guard(*lock);
            return job();
        });
    }

    PhotoIndexStore& m_store;
    std::shared_ptr<std::mutex> m_lock = std::make_shared<std::mutex>();
};

class ThumbnailCacheAdapter final : public ThumbnailCacheMaintenance {
public:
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

} // namespace

std::shared_ptr<IndexStorage> makeIndexStorage(PhotoIndexStore* store)
{
    return std::make_shared<IndexStoreAdapter>(store ? *store : PhotoIndexStore::shared());
}

LibraryServices defaultLibraryServices()
{
    LibraryServices services;
    services.indexStore = makeIndexStorage();
    services.thumbnailCache = std::make_shared<ThumbnailCacheAdapter>();
    services.readAsset = [](const QString& path) { return PhotoMetadataReader::readAsset(path); };
    services.readMetadata = [](const QByteArray& bytes, const PhotoMetadata& base) {
        return PhotoMetadataReader::readMetadata(bytes, base);
    };
    services.photoFileEnumerator = enumerateFingerprints;
    services.localize = [](const QString& key) { return app::AppL10n::string(key, app::currentAppLanguage()); };
    return services;
}

} // namespace borealith::library
