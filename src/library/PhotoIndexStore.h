#pragma once

// One JSON index per library folder ("PhotoIndexes/<folder UUID>.json", version 3): the
// fingerprint and photo of every file, so a folder reopens without reading each file again.
// An actor: every operation runs on its own executor, one at a time. A save from a folder
// operation older than the newest one noted for that folder is refused.

#include "library/PhotoIndexRecord.h"
#include "platform/tasks/SerialExecutor.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace borealith::library {

class PhotoIndexStoreError : public std::runtime_error {
public:
    enum class Case { staleOperation };
    explicit PhotoIndexStoreError(Case which);
    Case which() const { return m_case; }

private:
    Case m_case;
};

// A file-system failure (creating the root, writing, listing, removing).
class PhotoIndexFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PhotoIndexStore {
public:
    // The default root: Application Support/Borealith/PhotoIndexes. Nothing is created yet.
    PhotoIndexStore();
    explicit PhotoIndexStore(QString rootPath);

    static PhotoIndexStore& shared();
    static QString defaultRootPath();

    QString rootPath() const { return m_rootPath; }

    // The folder's records, each with its fileURL rebuilt; empty when there is no usable index.
    QCoro::Task<std::vector<PhotoIndexRecord>> loadRecords(QUuid directoryID, QString directoryPath);
    QCoro::Task<void> noteGeneration(quint64 generation, QUuid directoryID);
    // Throws PhotoIndexStoreError (stale), PhotoIndexFileError or json::EncodingError.
    QCoro::Task<void> saveRecords(std::vector<PhotoIndexRecord> records, QUuid directoryID, QString directoryPath,
                                  quint64 generation);
    QCoro::Task<void> removeIndex(QUuid directoryID);
    QCoro::Task<void> removeAllIndexes();
    QCoro::Task<PhotoIndexStorageStats> storageStats();
    QCoro::Task<void> ensureRootDirectory();

    // The same operations run synchronously on the caller's thread; the async ones above call
    // these on the executor. For the bench and for callers already on the executor.
    std::vector<PhotoIndexRecord> loadRecordsNow(const QUuid& directoryID, const QString& directoryPath) const;
    void noteGenerationNow(quint64 generation, const QUuid& directoryID);
    void saveRecordsNow(const std::vector<PhotoIndexRecord>& records, const QUuid& directoryID,
                        const QString& directoryPath, quint64 generation);
    void removeIndexNow(const QUuid& directoryID) const;
    void removeAllIndexesNow() const;
    PhotoIndexStorageStats storageStatsNow() const;
    void ensureRootDirectoryNow() const;

    QString indexFilePath(const QUuid& directoryID) const;
    // The folder path as an index file records it: absolute, "." and ".." resolved, no trailing
    // "/", symbolic links kept.
    static QString standardizedPath(const QString& directoryPath);

private:
    // An index file as it was when its records were last counted: a file unchanged since (the
    // same inode, size and modification time) is not decoded again for the storage figures.
    struct CountedFile {
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        qint64 records = 0;
        friend bool operator==(const CountedFile&, const CountedFile&) = default;
    };
    static std::optional<CountedFile> fileState(const QString& path);

    QString m_rootPath;
    QHash<QUuid, quint64> m_latestGenerationByDirectory;
    mutable QHash<QString, CountedFile> m_countedFiles; // by index file path
    platform::SerialExecutor m_executor{QStringLiteral("PhotoIndexStore")};
};

} // namespace borealith::library
