/*
 * Walks a folder, compares what it finds with the stored records, and puts files, records and
 * photos in name order. An enumeration yields the sorted fingerprints and the folders that could
 * not be read, which are the two inputs partitionByFingerprint needs beside the stored records.
 * The partition then separates records that can be used again from files that must be read.
 * Nothing here keeps state between calls.
 */
#include "library/store/IndexPipeline.h"

#include "library/FileNameOrder.h"
#include "photo/PhotoFormat.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/CanonicalPath.h"

#include <QHash>

#include <algorithm>

namespace borealith::library {

// Collects indexes into `stored` and moves the records out only at the end, so every comparison
// sees whole records. Each index must enter `kept` once, which means `found` may not repeat a path
// or list one inside an unreadable folder.
FingerprintPartition partitionByFingerprint(std::vector<PhotoIndexRecord> stored,
                                            const std::vector<PhotoFileFingerprint>& found,
                                            const std::vector<QString>& unreadableFolders)
{
    QHash<QString, std::size_t> byPath; // the first stored record of each path
    byPath.reserve(qsizetype(stored.size()));
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!byPath.contains(stored[i].fingerprint.relativePath)) byPath.insert(stored[i].fingerprint.relativePath, i);

    FingerprintPartition partition;
    std::vector<std::size_t> kept;
    kept.reserve(found.size());
    for (const auto& file : found) {
        auto it = byPath.constFind(file.relativePath);
        if (it != byPath.constEnd() && stored[*it].fingerprint == file)
            kept.push_back(*it);
        else
            partition.toRead.push_back(file);
    }
    // The walk could not list the files of these folders, so they would otherwise look deleted.
    // Their records are added after the matched ones, in stored order.
    if (!unreadableFolders.empty()) {
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const QString& path = stored[i].fingerprint.relativePath;
            bool hidden = std::any_of(unreadableFolders.begin(), unreadableFolders.end(), [&](const QString& folder) {
                // The slash ends the folder name: "trip" covers "trip/a.jpg" but not
                // "trip2/a.jpg".
                return path.startsWith(folder + QLatin1Char('/'));
            });
            // Every stored path is in `byPath`, so this holds only for the first record of a path
            // and skips its repeats.
            if (hidden && byPath.value(path) == i) kept.push_back(i);
        }
    }
    // A repeated path also makes this false: with three stored records, two of them for one path,
    // at most two are kept, and 2 differs from 3.
    partition.keepsEveryStoredRecord = partition.toRead.empty() && kept.size() == stored.size();
    partition.reusable.reserve(kept.size());
    for (std::size_t i : kept) partition.reusable.push_back(std::move(stored[i]));
    return partition;
}

FolderEnumeration enumerateFingerprints(const QString& folderPath, const platform::CancellationToken& token)
{
    return enumerateFingerprintsOpening(folderPath, token, openSubfolder);
}

// Files gathered are converted and sorted whatever the status, so check `status` before treating
// the list as the whole folder.
FolderEnumeration enumerateFingerprintsOpening(const QString& folderPath, const platform::CancellationToken& token,
                                               FolderOpener openFolder)
{
    const auto& supported = photo::PhotoFormats::supportedExtensions();
    FolderWalkResult walk = walkFolder(
        folderPath, [&](const QString& extension) { return supported.contains(extension); },
        [&] { return token.isCancelled(); }, FolderWalkLimits{}, openFolder);
    FolderEnumeration result;
    switch (walk.status) {
    case FolderWalkResult::Status::complete: result.status = FolderEnumeration::Status::complete; break;
    case FolderWalkResult::Status::rootUnreadable: result.status = FolderEnumeration::Status::unreadable; break;
    case FolderWalkResult::Status::cancelled: result.status = FolderEnumeration::Status::cancelled; break;
    }
    // The unreadable folders must be counted before the list is moved out below.
    result.skipped = {walk.unnamedFiles, walk.oversizedFiles, walk.tooDeepFolders,
                      qint64(walk.unreadableFolders.size())};
    result.unreadableFolders = std::move(walk.unreadableFolders);
    result.files.reserve(walk.files.size());
    for (auto& entry : walk.files) {
        result.files.push_back({std::move(entry.relativePath), entry.fileSize, entry.modifiedAt});
    }
    sortByRelativePath(result.files);
    return result;
}

namespace {
// Sorting thousands of names is costly; compare keys made once per item.
template <class Item, class Key>
void stableSortByText(std::vector<Item>& files, Key key)
{
    // Each key carries its item's old position. Names b, a, c sort to positions 1, 0, 2, and the
    // items are then moved once each in that order. Only keys are compared, so equal names stay in
    // their earlier order.
    std::vector<std::pair<FileNameSortKey, std::size_t>> keys;
    keys.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) keys.emplace_back(localizedStandardSortKey(key(files[i])), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> sorted;
    sorted.reserve(files.size());
    for (const auto& entry : keys) sorted.push_back(std::move(files[entry.second]));
    files = std::move(sorted);
}
} // namespace

void sortByRelativePath(std::vector<PhotoFileFingerprint>& files)
{
    stableSortByText(files, [](const PhotoFileFingerprint& f) { return f.relativePath; });
}

void sortByFilename(std::vector<PhotoIndexRecord>& records)
{
    stableSortByText(records, [](const PhotoIndexRecord& r) { return r.asset.filename; });
}

void sortByFilename(std::vector<photo::PhotoAsset>& photos)
{
    stableSortByText(photos, [](const photo::PhotoAsset& p) { return p.filename; });
}

std::vector<photo::PhotoAsset> photosOf(const std::vector<PhotoIndexRecord>& records, const QSet<QString>& favoriteKeys)
{
    std::vector<photo::PhotoAsset> photos;
    photos.reserve(records.size());
    for (const auto& record : records) photos.push_back(record.asset);
    return applyFavorites(std::move(photos), favoriteKeys);
}

} // namespace borealith::library
