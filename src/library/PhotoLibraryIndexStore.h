#pragma once

#include "platform/files/AppPaths.h"

#include <QString>

namespace borealith::library {

// The place of a library-wide index file, "PhotoLibraryIndex/library-v1.json" beside the
// per-folder indexes. Nothing reads or writes it yet; creating the store touches no file.
class PhotoLibraryIndexStore {
public:
    PhotoLibraryIndexStore() : m_filePath(defaultFilePath()) {}

    static PhotoLibraryIndexStore& shared()
    {
        static PhotoLibraryIndexStore store;
        return store;
    }
    static QString defaultFilePath()
    {
        return platform::AppPaths::applicationSupport() + QStringLiteral("/PhotoLibraryIndex/library-v1.json");
    }
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace borealith::library
