#pragma once

// Pure steps of a folder scan, runnable on any thread.

#include "library/store/FolderWalk.h"
#include "library/store/LibraryServices.h"

#include <utility>
#include <vector>

namespace borealith::library {

struct FingerprintPartition {
    std::vector<PhotoIndexRecord> reusable; // stored records whose file is unchanged, in walk order
    std::vector<PhotoFileFingerprint> toRead; // new and changed files
    bool keepsEveryStoredRecord = false; // nothing to read and nothing dropped
};

// Keeps a stored record only when its file's relative path, size and date all still match. The
// records of folders that could not be read are kept as they were: an unreadable subfolder must
// not wipe what the index knew about it. Stored records that repeat a path use the first. The
// kept records are moved out of `stored`.
FingerprintPartition partitionByFingerprint(std::vector<PhotoIndexRecord> stored,
                                            const std::vector<PhotoFileFingerprint>& found,
                                            const std::vector<QString>& unreadableFolders = {});

// The default enumeration: supported photo files, in relative-path order.
FolderEnumeration enumerateFingerprints(const QString& folderPath, const platform::CancellationToken& token);
// The same, opening each subfolder with `openFolder` (a test's, refusing the folders it chooses).
FolderEnumeration enumerateFingerprintsOpening(const QString& folderPath, const platform::CancellationToken& token,
                                               FolderOpener openFolder);

// Stable sorts in the order a file manager shows.
void sortByRelativePath(std::vector<PhotoFileFingerprint>& files);
void sortByFilename(std::vector<PhotoIndexRecord>& records);
void sortByFilename(std::vector<photo::PhotoAsset>& photos);

// The records' photos with favourites applied, in their current order.
std::vector<photo::PhotoAsset> photosOf(const std::vector<PhotoIndexRecord>& records,
                                        const QSet<QString>& favoriteKeys);

} // namespace borealith::library
