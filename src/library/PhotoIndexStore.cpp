#include "library/PhotoIndexStore.h"

#include "library/RelativePath.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/Json.h"
#include "platform/json/StreamedArray.h"
#include "platform/tasks/AwaitJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace borealith::library {

namespace json = platform::json;

namespace {

constexpr int kIndexVersion = 3;
// An index of even a huge folder stays far below this; anything larger is not ours.
constexpr qint64 kMaxIndexBytes = qint64(1) << 30;

const char* messageFor(PhotoIndexStoreError::Case which)
{
    switch (which) {
    case PhotoIndexStoreError::Case::staleOperation: return "索引保存来自已被取代的操作。";
    }
    return "";
}

QFileInfoList jsonEntries(const QString& rootPath)
{
    QDir root(rootPath);
    QFileInfoList entries;
    for (const QFileInfo& entry : root.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.suffix() == QLatin1String("json")) entries << entry;
    return entries;
}

// Decodes a whole index file, handing each record over as the parser reaches it (a large index
// never exists as one tree). Throws a JSON exception unless every part decodes.
json::Json decodeIndex(const QByteArray& bytes, const std::function<void(PhotoIndexRecord&&)>& record)
{
    json::Json header =
        json::parseStreamingArray(bytes, "records", [&](json::Json&& entry) { record(entry.get<PhotoIndexRecord>()); });
    json::getRequired<int>(header, "version");
    json::getRequired<QString>(header, "directoryPath");
    json::getRequired<platform::Date>(header, "updatedAt");
    header.at("records");
    return header;
}

} // namespace

PhotoIndexStoreError::PhotoIndexStoreError(Case which) : std::runtime_error(messageFor(which)), m_case(which)
{}

PhotoIndexStore::PhotoIndexStore() : PhotoIndexStore(defaultRootPath())
{}

PhotoIndexStore::PhotoIndexStore(QString rootPath) : m_rootPath(std::move(rootPath))
{}

PhotoIndexStore& PhotoIndexStore::shared()
{
    static PhotoIndexStore store;
    return store;
}

QString PhotoIndexStore::defaultRootPath()
{
    return platform::AppPaths::applicationSupport() + QStringLiteral("/PhotoIndexes");
}

QString PhotoIndexStore::indexFilePath(const QUuid& directoryID) const
{
    return m_rootPath + QLatin1Char('/') + json::uuidString(directoryID) + QStringLiteral(".json");
}

QString PhotoIndexStore::standardizedPath(const QString& directoryPath)
{
    return QDir::cleanPath(QDir(directoryPath).absolutePath());
}

std::vector<PhotoIndexRecord> PhotoIndexStore::loadRecordsNow(const QUuid& directoryID,
                                                              const QString& directoryPath) const
{
    const auto bytes = platform::files::readStateFile(indexFilePath(directoryID), kMaxIndexBytes);
    if (!bytes) return {};
    const QString folder = standardizedPath(directoryPath);
    std::vector<PhotoIndexRecord> records;
    try {
        const json::Json header = decodeIndex(*bytes, [&](PhotoIndexRecord&& record) {
            // A path that leaves the folder would point the photo at someone else's file.
            if (!staysInsideRoot(record.fingerprint.relativePath)) return;
            record.asset.fileURL = QUrl::fromLocalFile(folder + QLatin1Char('/') + record.fingerprint.relativePath);
            records.push_back(std::move(record));
        });
        if (json::getRequired<int>(header, "version") != kIndexVersion) return {};
        if (json::getRequired<QString>(header, "directoryPath") != folder) return {};
    } catch (const json::Json::exception&) {
        return {};
    }
    return records;
}

void PhotoIndexStore::noteGenerationNow(quint64 generation, const QUuid& directoryID)
{
    quint64& latest = m_latestGenerationByDirectory[directoryID];
    latest = std::max(latest, generation);
}

void PhotoIndexStore::saveRecordsNow(std::vector<PhotoIndexRecord> records, const QUuid& directoryID,
                                     const QString& directoryPath, quint64 generation)
{
    auto known = m_latestGenerationByDirectory.constFind(directoryID);
    if (known != m_latestGenerationByDirectory.constEnd() && generation < *known)
        throw PhotoIndexStoreError(PhotoIndexStoreError::Case::staleOperation);
    m_latestGenerationByDirectory.insert(directoryID, generation);
    ensureRootDirectoryNow();

    // Written record by record, in the layout of a sorted-key dump of the whole snapshot, so the
    // file never exists twice in memory as a tree and as text.
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * 768 + 256);
    bytes += "{\"directoryPath\":";
    bytes += json::dumpBytes(json::Json(standardizedPath(directoryPath)));
    bytes += ",\"records\":[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].asset.fileURL.reset();
        if (i > 0) bytes += ',';
        bytes += json::dumpBytes(json::Json(records[i])); // throws on a non-finite number
    }
    bytes += "],\"updatedAt\":";
    bytes += json::dumpBytes(json::Json(platform::Date::now()));
    bytes += ",\"version\":";
    bytes += QByteArray::number(kIndexVersion);
    bytes += '}';
    QString error;
    if (!platform::files::saveStateFile(platform::files::StateFile::libraryIndex, indexFilePath(directoryID), bytes,
                                        &error))
        throw PhotoIndexFileError(error.toStdString());
}

void PhotoIndexStore::removeIndexNow(const QUuid& directoryID) const
{
    QFile file(indexFilePath(directoryID));
    if (!file.exists()) return;
    if (!file.remove()) throw PhotoIndexFileError(file.errorString().toStdString());
}

void PhotoIndexStore::removeAllIndexesNow() const
{
    if (!QFileInfo(m_rootPath).isDir()) return;
    if (!QFileInfo(m_rootPath).isReadable()) throw PhotoIndexFileError("cannot list " + m_rootPath.toStdString());
    for (const QFileInfo& entry : jsonEntries(m_rootPath)) {
        QFile file(entry.filePath());
        if (!file.remove()) throw PhotoIndexFileError(file.errorString().toStdString());
    }
}

PhotoIndexStorageStats PhotoIndexStore::storageStatsNow() const
{
    PhotoIndexStorageStats stats;
    for (const QFileInfo& entry : jsonEntries(m_rootPath)) {
        if (!entry.exists()) continue;
        ++stats.indexFileCount;
        stats.bytes += entry.size();
        const auto bytes = platform::files::readStateFile(entry.filePath(), kMaxIndexBytes);
        if (!bytes) continue;
        try {
            qint64 count = 0; // only a file that decodes in full adds its photos
            decodeIndex(*bytes, [&](PhotoIndexRecord&&) { ++count; });
            stats.indexedPhotoCount += count;
        } catch (const json::Json::exception&) {}
    }
    return stats;
}

void PhotoIndexStore::ensureRootDirectoryNow() const
{
    if (!QDir().mkpath(m_rootPath)) throw PhotoIndexFileError("cannot create " + m_rootPath.toStdString());
}

QCoro::Task<std::vector<PhotoIndexRecord>> PhotoIndexStore::loadRecords(QUuid directoryID, QString directoryPath)
{
    auto job = [this, directoryID, directoryPath] { return loadRecordsNow(directoryID, directoryPath); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> PhotoIndexStore::noteGeneration(quint64 generation, QUuid directoryID)
{
    auto job = [this, generation, directoryID] { noteGenerationNow(generation, directoryID); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> PhotoIndexStore::saveRecords(std::vector<PhotoIndexRecord> records, QUuid directoryID,
                                               QString directoryPath, quint64 generation)
{
    auto job = [this, records = std::move(records), directoryID, directoryPath, generation] {
        saveRecordsNow(records, directoryID, directoryPath, generation);
    };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> PhotoIndexStore::removeIndex(QUuid directoryID)
{
    auto job = [this, directoryID] { removeIndexNow(directoryID); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> PhotoIndexStore::removeAllIndexes()
{
    auto job = [this] { removeAllIndexesNow(); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<PhotoIndexStorageStats> PhotoIndexStore::storageStats()
{
    auto job = [this] { return storageStatsNow(); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<void> PhotoIndexStore::ensureRootDirectory()
{
    auto job = [this] { ensureRootDirectoryNow(); };
    return platform::awaitJob(m_executor, job);
}

} // namespace borealith::library
