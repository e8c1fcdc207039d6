// The scan of one library folder: stored photos at once, then the walk, the diff by
// fingerprint, new and changed files read on every core with growing publications, and the
// save under the operation's generation.
#include "library/PhotoLibraryStore.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStoreDetachedWork.h"
#include "library/store/IndexPipeline.h"
#include "library/store/MetadataReadQueue.h"
#include "library/store/ScanSchedule.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace borealith::library {

namespace {
const QString kSaveFailed = L10N_KEY("无法保存目录索引。请检查磁盘空间或文件权限。");
const QString kNeedsPermission = L10N_KEY("无法访问该目录。请使用“添加目录”重新授权。");
} // namespace

QCoro::Task<std::optional<std::vector<photo::PhotoAsset>>>
PhotoLibraryStore::photosInFilenameOrder(const std::vector<PhotoIndexRecord>& records, std::size_t count,
                                         platform::CancellationToken token)
{
    QSet<QString> keys = m_favoritePhotoKeys.peek();
    // The detached work always runs to its end before this task resumes, so the records it
    // reads stay where they are: no copy of a large folder's records on the main thread.
    const std::vector<PhotoIndexRecord>* source = &records;
    try {
        std::function<std::vector<photo::PhotoAsset>(const platform::CancellationToken&)> job =
            [source, count, keys](const platform::CancellationToken&) {
                std::vector<photo::PhotoAsset> photos;
                photos.reserve(count);
                for (std::size_t i = 0; i < count; ++i) photos.push_back((*source)[i].asset);
                sortByFilename(photos);
                return applyFavorites(std::move(photos), keys);
            };
        auto task = runDetachedWork<std::vector<photo::PhotoAsset>>(std::move(job), token);
        co_return co_await std::move(task);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> PhotoLibraryStore::publishReusedRecords(const std::vector<PhotoIndexRecord>& records,
                                                          QUuid operationID, QUuid directoryID,
                                                          platform::CancellationToken token)
{
    auto ordering = photosInFilenameOrder(records, records.size(), token);
    auto photos = co_await std::move(ordering);
    if (!photos || !isCurrentDirectoryOperation(operationID, directoryID, true, token)) co_return false;
    setPhotos(std::move(*photos));
    co_return true;
}

QCoro::Task<std::optional<std::vector<photo::PhotoAsset>>>
PhotoLibraryStore::indexDirectory(QString folderPath, QUuid directoryID, QUuid operationID, quint64 generation,
                                  platform::CancellationToken token)
{
    using Result = std::optional<std::vector<photo::PhotoAsset>>;
    QPointer<PhotoLibraryStore> self(this);
    auto current = [&] { return self && isCurrentDirectoryOperation(operationID, directoryID, true, token); };

    // Shared by the jobs below without copies; the partition finally moves the kept records out.
    auto stored = std::make_shared<std::vector<PhotoIndexRecord>>();
    try {
        auto loading = m_services.indexStore->loadRecords(directoryID, folderPath);
        *stored = co_await std::move(loading);
    } catch (const std::exception&) {
        stored->clear(); // an index that cannot be read is rebuilt
    }
    if (!current()) co_return Result();
    const std::size_t storedCount = stored->size();

    if (storedCount > 0) {
        QSet<QString> keys = m_favoritePhotoKeys.peek();
        std::vector<photo::PhotoAsset> shown;
        try {
            std::function<std::vector<photo::PhotoAsset>(const platform::CancellationToken&)> job =
                [stored, keys](const platform::CancellationToken&) { return photosOf(*stored, keys); };
            auto task = runDetachedWork<std::vector<photo::PhotoAsset>>(std::move(job), token);
            shown = co_await std::move(task);
        } catch (const std::exception&) {
            co_return Result();
        }
        if (!current()) co_return Result();
        setPhotos(std::move(shown));
        m_folderName.set(QFileInfo(folderPath).fileName());
    }

    auto enumerator = m_services.photoFileEnumerator ? m_services.photoFileEnumerator : enumerateFingerprints;
    FolderEnumeration found;
    try {
        std::function<FolderEnumeration(const platform::CancellationToken&)> job =
            [enumerator, folderPath](const platform::CancellationToken& cancel) {
                return enumerator(folderPath, cancel);
            };
        auto task = runDetachedWork<FolderEnumeration>(std::move(job), token);
        found = co_await std::move(task);
    } catch (const std::exception&) {
        co_return Result();
    }
    if (!current()) co_return Result();
    if (found.status == FolderEnumeration::Status::cancelled) co_return Result();
    if (found.status == FolderEnumeration::Status::unreadable) {
        // Nothing could be listed: that is not an empty folder. Keep the stored index.
        reportImportError(kNeedsPermission);
        co_return Result();
    }
    // Files the scan left out are told once per folder, again only when their numbers change
    // (a rescan after every change in the folder would otherwise repeat the same alert).
    m_lastScanSkips = found.skipped;
    if (m_toldSkips.value(folderPath) != found.skipped) {
        m_toldSkips.insert(folderPath, found.skipped);
        if (found.skipped.any()) reportImportError(skippedFilesMessage(found.skipped), ImportErrorKind::filesLeftOut);
    }

    FingerprintPartition partition;
    try {
        std::function<FingerprintPartition(const platform::CancellationToken&)> job =
            [stored = std::move(stored), files = std::move(found.files),
             unreadable = std::move(found.unreadableFolders)](const platform::CancellationToken&) {
                return partitionByFingerprint(std::move(*stored), files, unreadable);
            };
        auto task = runDetachedWork<FingerprintPartition>(std::move(job), token);
        partition = co_await std::move(task);
    } catch (const std::exception&) {
        co_return Result();
    }
    if (!current()) co_return Result();

    if (storedCount > 0 && partition.reusable.size() < storedCount) {
        if (!partition.reusable.empty()) {
            auto publishing = publishReusedRecords(partition.reusable, operationID, directoryID, token);
            if (!co_await std::move(publishing)) co_return Result();
        } else {
            setPhotos({});
        }
    }

    const std::size_t total = partition.reusable.size() + partition.toRead.size();
    m_indexingProgress.set(PhotoIndexProgress{qint64(partition.reusable.size()), qint64(total)});
    ScanSchedule schedule(total, partition.reusable.size());

    const std::size_t reusableCount = partition.reusable.size();
    std::vector<PhotoIndexRecord> gathered = std::move(partition.reusable);
    gathered.reserve(total);
    if (!partition.toRead.empty()) {
        MetadataReadQueue reads(std::move(partition.toRead), folderPath, m_services.readAsset);
        while (gathered.size() < total) {
            if (!current()) co_return Result();
            auto taking = reads.take(ScanSchedule::kProgressStep);
            auto records = co_await std::move(taking);
            if (!current()) co_return Result();
            // However many records came in at once, the schedule counts them in its own steps:
            // progress and publications land on the same counts on any machine.
            for (auto& record : records) {
                if (!m_rebuiltPhotoIDs.isEmpty()) {
                    const QString path = folderPath + QLatin1Char('/') + record.fingerprint.relativePath;
                    if (const auto kept = m_rebuiltPhotoIDs.constFind(path); kept != m_rebuiltPhotoIDs.constEnd())
                        record.asset.id = *kept;
                }
                gathered.push_back(std::move(record));
                const std::size_t read = gathered.size() - reusableCount;
                if (read % ScanSchedule::kBatchSize != 0 && gathered.size() < total) continue;
                auto step = schedule.afterBatch(gathered.size());
                if (step.publishProgress)
                    m_indexingProgress.set(PhotoIndexProgress{qint64(gathered.size()), qint64(total)});
                // A rebuild keeps the photos on show until every one is read again: a part of
                // the list would take from the stage and a framing session the photo they show.
                if (!step.publishPhotos || !m_rebuiltPhotoIDs.isEmpty()) continue;
                auto ordering = photosInFilenameOrder(gathered, gathered.size(), token);
                auto photos = co_await std::move(ordering);
                if (!photos || !current()) co_return Result();
                setPhotos(std::move(*photos));
            }
        }
    }

    try {
        std::function<std::vector<PhotoIndexRecord>(const platform::CancellationToken&)> job =
            [records = std::move(gathered)](const platform::CancellationToken&) mutable {
                sortByFilename(records);
                return std::move(records);
            };
        auto task = runDetachedWork<std::vector<PhotoIndexRecord>>(std::move(job), token);
        gathered = co_await std::move(task);
    } catch (const std::exception&) {
        co_return Result();
    }
    if (!current()) co_return Result();

    // A folder that vanished during the walk looks empty: never save that over its index.
    if (!QFileInfo(folderPath).isDir()) {
        reportImportError(notConnectedMessage(QFileInfo(folderPath).fileName()), ImportErrorKind::notConnected);
        co_return Result();
    }

    // An unchanged folder keeps its index file as it is: rewriting the same records would only
    // cost a rescan its time (the generation was noted when the operation began).
    const bool unchanged = partition.keepsEveryStoredRecord;
    m_lastScanChangedIndex = !unchanged;
    // The save shares the records rather than copying a large folder's; the photos are taken
    // out of them once it is done.
    auto records = std::make_shared<std::vector<PhotoIndexRecord>>(std::move(gathered));
    if (!unchanged) try {
            auto saving = m_services.indexStore->saveRecords(records, directoryID, folderPath, generation);
            auto saved = co_await std::move(saving);
            if (saved == IndexStorage::SaveResult::staleOperation) co_return Result();
        } catch (const std::exception&) {
            if (self) {
                reportImportError(kSaveFailed);
                m_indexingProgress.set(std::nullopt);
            }
            co_return Result();
        }
    if (!current()) co_return Result();

    m_indexingProgress.set(std::nullopt);
    std::vector<photo::PhotoAsset> photos;
    photos.reserve(records->size());
    const bool ownsRecords = records.use_count() == 1;
    for (auto& record : *records) photos.push_back(ownsRecords ? std::move(record.asset) : record.asset);
    co_return photos;
}

} // namespace borealith::library
