#pragma once

// A fast walk of a library folder for the scan: regular files at any depth, hidden entries
// skipped, symbolic links never followed (so link loops cannot trap it). Names that are not valid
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
};

// `accepts` sees each file's lower-cased extension; `isCancelled` is polled per entry.
FolderWalkResult walkFolder(const QString& rootPath, const std::function<bool(const QString& lowerExtension)>& accepts,
                            const std::function<bool()>& isCancelled);

} // namespace borealith::library
