#pragma once

// A fast walk of a library folder for the scan: regular files down to a bounded depth, hidden
// entries skipped, symbolic links never followed (so link loops cannot trap it). Folders nested
// deeper than the limit and files larger than any photo the app can decode are left out and
// counted, so the user can be told. Names that are not valid
// UTF-8 could not be named again from the index: such files are left out and counted (with the
// files inside folders so named), so the user can be told. Folders below the root that cannot
// be read are reported, so their stored records are kept rather than dropped.

#include "platform/json/Date.h"

#include <QString>

#include <functional>
#include <vector>

namespace borealith::library {

struct FolderWalkEntry {
    QString relativePath; // "/"-separated, no leading "/"
    qint64 fileSize = 0;
    platform::Date modifiedAt;
};

struct FolderWalkResult {
    enum class Status { complete, rootUnreadable, cancelled };
    Status status = Status::complete;
    std::vector<FolderWalkEntry> files; // in walk order
    std::vector<QString> unreadableFolders; // relative paths of subfolders that could not be read
    qint64 unnamedFiles = 0; // accepted files left out because their path is not valid UTF-8
    qint64 oversizedFiles = 0; // accepted files left out because they are larger than the limit
    qint64 tooDeepFolders = 0; // folders below the depth limit, not entered
};

struct FolderWalkLimits {
    // Photo libraries nest a handful of levels; a path this deep is already near the system's
    // limit on path lengths, past which its files could not be opened by name anyway.
    int maximumDepth = 64;
    // Beyond any photo the decoders take: the largest image they decode (500 million pixels)
    // stored uncompressed as 16-bit RGBA is 4 GB. A larger file is damaged or not a photo, and
    // reading its metadata could take a core for minutes.
    qint64 maximumFileBytes = qint64(4) << 30;
};

// Opens the folder `name` inside the open folder `parent` for reading, as openat(2) does: a new
// descriptor, or -1 with errno set. Tests hand in one that refuses chosen folders, which the
// system does not do for a test running as root.
using FolderOpener = int (*)(int parent, const char* name);
int openSubfolder(int parent, const char* name);

// `accepts` sees each file's lower-cased extension; `isCancelled` is polled per entry.
FolderWalkResult walkFolder(const QString& rootPath, const std::function<bool(const QString& lowerExtension)>& accepts,
                            const std::function<bool()>& isCancelled, const FolderWalkLimits& limits = {},
                            FolderOpener openFolder = openSubfolder);

} // namespace borealith::library
