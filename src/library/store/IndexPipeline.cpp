#include "library/store/IndexPipeline.h"

#include "library/FileNameOrder.h"
#include "library/PhotoFormat.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/CanonicalPath.h"

#include <QHash>

#include <algorithm>

namespace borealith::library {

FingerprintPartition partitionByFingerprint(const std::vector<IndexedFile>& stored,
                                            const std::vector<IndexedFile>& found,
                                            const std::vector<QString>& unreadableFolders)
{
    QHash<QString, const IndexedFile*> byPath;
    byPath.reserve(qsizetype(stored.size()));
    for (const auto& record : stored)
        if (!byPath.contains(record.relativePath)) byPath.insert(record.relativePath, &record);

    FingerprintPartition partition;
    partition.reusable.reserve(found.size());
    for (const auto& file : found) {
        auto it = byPath.constFind(file.relativePath);
        if (it != byPath.constEnd() && (*it)->sameFingerprint(file))
            partition.reusable.push_back(**it);
        else
            partition.toRead.push_back(file);
    }
    if (!unreadableFolders.empty()) {
        for (const auto& record : stored) {
            bool hidden = std::any_of(unreadableFolders.begin(), unreadableFolders.end(), [&](const QString& folder) {
                return record.relativePath.startsWith(folder + QLatin1Char('/'));
            });
            if (hidden && byPath.value(record.relativePath) == &record) partition.reusable.push_back(record);
        }
    }
    return partition;
}

FolderEnumeration enumerateFingerprints(const QString& folderPath, const platform::CancellationToken& token)
{
    const auto& supported = PhotoFormats::supportedExtensions();
    FolderWalkResult walk = walkFolder(
        folderPath, [&](const QString& extension) { return supported.contains(extension); },
        [&] { return token.isCancelled(); });
    FolderEnumeration result;
    switch (walk.status) {
    case FolderWalkResult::Status::complete: result.status = FolderEnumeration::Status::complete; break;
    case FolderWalkResult::Status::rootUnreadable: result.status = FolderEnumeration::Status::unreadable; break;
    case FolderWalkResult::Status::cancelled: result.status = FolderEnumeration::Status::cancelled; break;
    }
    result.unreadableFolders = std::move(walk.unreadableFolders);
    result.files.reserve(walk.files.size());
    for (auto& entry : walk.files) {
        IndexedFile file;
        file.relativePath = std::move(entry.relativePath);
        file.fileSize = entry.fileSize;
        file.modifiedAt = entry.modifiedAt;
        result.files.push_back(std::move(file));
    }
    sortByRelativePath(result.files);
    return result;
}

namespace {
// Sorting thousands of names with a collator is costly; compare keys made once per item.
template <class Key>
void stableSortByText(std::vector<IndexedFile>& files, Key key)
{
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) keys.emplace_back(key(files[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return localizedStandardCompare(a.first, b.first) < 0; });
    std::vector<IndexedFile> sorted;
    sorted.reserve(files.size());
    for (const auto& entry : keys) sorted.push_back(std::move(files[entry.second]));
    files = std::move(sorted);
}
} // namespace

void sortByRelativePath(std::vector<IndexedFile>& files)
{
    stableSortByText(files, [](const IndexedFile& f) { return f.relativePath; });
}

void sortByFilename(std::vector<IndexedFile>& records)
{
    stableSortByText(records, [](const IndexedFile& f) { return f.asset.filename; });
}

std::vector<PhotoAsset> photosOf(const std::vector<IndexedFile>& records, const QSet<QString>& favoriteKeys)
{
    std::vector<PhotoAsset> photos;
    photos.reserve(records.size());
    for (const auto& record : records) photos.push_back(record.asset);
    return applyFavorites(std::move(photos), favoriteKeys);
}

} // namespace borealith::library
