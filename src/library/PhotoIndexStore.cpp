/*
 * Reads, writes, counts and deletes the folder index files under one root path. The coroutine
 * methods near the end wrap the synchronous methods in jobs for the store's executor, so those
 * jobs share the generation table and the count cache without a lock. A save checks its
 * generation, joins slices of dumped records into one text, writes it and remembers the state of
 * the new file. The storage figures compare that state with the disk to avoid decoding a file
 * again. Loading answers a malformed or mismatched file with an empty list, not an error.
 */
#include "library/PhotoIndexStore.h"

#include "library/RelativePath.h"
#include "library/store/SharedTexts.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/Json.h"
#include "platform/json/StreamedArray.h"
#include "platform/tasks/AwaitJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <sys/stat.h>

#include <functional>

namespace borealith::library {

namespace json = platform::json;

namespace {

// Written at the end of each file and compared on load, so raising it makes the existing indexes
// load as empty. The storage figures do not compare it and still count files of another version.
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

// Looks at the root itself, not at subfolders, in name order. The suffix is the text after the
// last dot and is compared with case, so "a.b.json" is listed and "a.JSON" is not.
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
    // Records reach the callback before the header fields are checked, so a caller must treat what
    // it collected as provisional until this function returns.
    json::Json header =
        json::parseStreamingArray(bytes, "records", [&](json::Json&& entry) { record(entry.get<PhotoIndexRecord>()); });
    json::getRequired<int>(header, "version");
    json::getRequired<QString>(header, "directoryPath");
    json::getRequired<platform::Date>(header, "updatedAt");
    // Throws when the key is absent, so a file without it is not taken for the index of an empty
    // folder.
    header.at("records");
    return header;
}

// The records dumped one by one and joined with commas, in slices of consecutive records. The
// slices of a large folder are dumped on several workers at once; the waiting thread takes the
// work on itself when no worker is free, so the dump never waits for the busy pool it runs on.
std::vector<QByteArray> dumpedSlices(const std::vector<PhotoIndexRecord>& records)
{
    constexpr std::size_t kRecordsPerSlice = 1024;
    // Rounds up so that a partial last slice gets its place: 2500 records give 3 slices, covering
    // 0 to 1023, 1024 to 2047 and 2048 to 2499.
    const std::size_t count = (records.size() + kRecordsPerSlice - 1) / kRecordsPerSlice;
    std::vector<QByteArray> slices(count);
    std::vector<std::size_t> indices(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = i;
    // Each call writes to its own element of a vector that is already at its full size, and only
    // reads the records, so the workers need no lock.
    auto dumpSlice = [&](std::size_t slice) {
        const std::size_t first = slice * kRecordsPerSlice;
        const std::size_t end = std::min(records.size(), first + kRecordsPerSlice);
        QByteArray& bytes = slices[slice];
        for (std::size_t i = first; i < end; ++i) {
            json::Json record(records[i]);
            record["asset"].erase("fileURL"); // rebuilt from the folder when the index is read
            // The test uses the position in the whole list, not in the slice. Slice 1 therefore
            // starts with a comma before record 1024, and the slices can be joined with nothing
            // between them.
            if (i > 0) bytes += ',';
            bytes += json::dumpBytes(record);
        }
    };
    if (count < 2)
        for (std::size_t i : indices) dumpSlice(i);
    else
        QtConcurrent::blockingMap(&platform::SerialExecutor::sharedPool(), indices, dumpSlice);
    return slices;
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
    // Saving and loading both pass through here because the stored path is compared as text.
    // "/photos/./trip/" becomes "/photos/trip", and a relative path is resolved against the
    // current working directory.
    return QDir::cleanPath(QDir(directoryPath).absolutePath());
}

std::vector<PhotoIndexRecord> PhotoIndexStore::loadRecordsNow(const QUuid& directoryID,
                                                              const QString& directoryPath) const
{
    const auto bytes = platform::files::readStateFile(indexFilePath(directoryID), kMaxIndexBytes);
    if (!bytes) return {};
    const QString folder = standardizedPath(directoryPath);
    std::vector<PhotoIndexRecord> records;
    SharedTexts texts;
    try {
        const json::Json header = decodeIndex(*bytes, [&](PhotoIndexRecord&& record) {
            // A path that leaves the folder would point the photo at someone else's file.
            if (!staysInsideRoot(record.fingerprint.relativePath)) return;
            texts.share(record.asset.metadata);
            record.asset.fileURL = QUrl::fromLocalFile(folder + QLatin1Char('/') + record.fingerprint.relativePath);
            records.push_back(std::move(record));
        });
        // Both checks come after the records were collected, and returning an empty list discards
        // them. A folder that now has another path gets no records, even under the same ID.
        if (json::getRequired<int>(header, "version") != kIndexVersion) return {};
        if (json::getRequired<QString>(header, "directoryPath") != folder) return {};
    } catch (const json::Json::exception&) {
        return {};
    }
    return records;
}

void PhotoIndexStore::noteGenerationNow(quint64 generation, const QUuid& directoryID)
{
    // An unknown folder starts at 0, and the maximum keeps a note that arrives late from lowering
    // the number: noting 5 and then 4 leaves 5.
    quint64& latest = m_latestGenerationByDirectory[directoryID];
    latest = std::max(latest, generation);
}

void PhotoIndexStore::saveRecordsNow(const std::vector<PhotoIndexRecord>& records, const QUuid& directoryID,
                                     const QString& directoryPath, quint64 generation)
{
    // An equal generation passes, since an operation notes its number before it saves. With 5
    // noted, a save with 5 is written and one with 4 throws; a folder with nothing noted accepts
    // any number.
    auto known = m_latestGenerationByDirectory.constFind(directoryID);
    if (known != m_latestGenerationByDirectory.constEnd() && generation < *known)
        throw PhotoIndexStoreError(PhotoIndexStoreError::Case::staleOperation);
    // Recorded before the write, so older saves stay refused even if this one fails on disk.
    m_latestGenerationByDirectory.insert(directoryID, generation);
    ensureRootDirectoryNow();

    // Written record by record, in the layout of a sorted-key dump of the whole snapshot, so the
    // file never exists twice in memory as a tree and as text.
    std::vector<QByteArray> slices = dumpedSlices(records); // throws on a non-finite number
    // The 256 bytes are an allowance for the keys, path, date and version. It is only a
    // reservation, so a longer path makes the array grow and does no other harm.
    qsizetype length = 256;
    for (const QByteArray& slice : slices) length += slice.size();
    QByteArray bytes;
    bytes.reserve(length);
    bytes += "{\"directoryPath\":";
    bytes += json::dumpBytes(json::Json(standardizedPath(directoryPath)));
    bytes += ",\"records\":[";
    for (QByteArray& slice : slices) {
        bytes += slice;
        // Frees each slice as soon as it is copied, so the slices and the joined text do not both
        // stay in memory in full.
        slice = QByteArray();
    }
    bytes += "],\"updatedAt\":";
    bytes += json::dumpBytes(json::Json(platform::Date::now()));
    bytes += ",\"version\":";
    bytes += QByteArray::number(kIndexVersion);
    bytes += '}';
    QString error;
    const QString path = indexFilePath(directoryID);
    if (!platform::files::saveStateFile(platform::files::StateFile::libraryIndex, path, bytes, &error))
        throw PhotoIndexFileError(error.toStdString());
    // Spares the next storage count a decode of the file just written. If the state cannot be
    // read, the save still succeeds and the count decodes the file later.
    if (auto saved = fileState(path)) {
        saved->records = qint64(records.size());
        m_countedFiles.insert(path, *saved);
    }
}

// A missing file counts as removed. The folder's generation is kept, so an older save arriving
// afterwards is still refused and cannot bring the index back.
void PhotoIndexStore::removeIndexNow(const QUuid& directoryID) const
{
    QFile file(indexFilePath(directoryID));
    if (!file.exists()) return;
    if (!file.remove()) throw PhotoIndexFileError(file.errorString().toStdString());
}

void PhotoIndexStore::removeAllIndexesNow() const
{
    if (!QFileInfo(m_rootPath).isDir()) return;
    // Listing an unreadable folder yields an empty list without an error, which would pass for a
    // successful removal.
    if (!QFileInfo(m_rootPath).isReadable()) throw PhotoIndexFileError("cannot list " + m_rootPath.toStdString());
    for (const QFileInfo& entry : jsonEntries(m_rootPath)) {
        QFile file(entry.filePath());
        // Stops at the first failure; the files before it in name order are already gone.
        if (!file.remove()) throw PhotoIndexFileError(file.errorString().toStdString());
    }
}

PhotoIndexStorageStats PhotoIndexStore::storageStatsNow() const
{
    PhotoIndexStorageStats stats;
    // Filled only with files met in this pass, then swapped in for the old cache.
    QHash<QString, CountedFile> counted;
    for (const QFileInfo& entry : jsonEntries(m_rootPath)) {
        if (!entry.exists()) continue;
        ++stats.indexFileCount;
        stats.bytes += entry.size();
        const QString path = entry.filePath();
        // Taken before the file is read, so that it can be compared with the state after reading.
        std::optional<CountedFile> state = fileState(path);
        auto known = m_countedFiles.constFind(path);
        if (state && known != m_countedFiles.constEnd()) {
            CountedFile unchanged = *state;
            // A fresh state carries 0 records. Copying the known count leaves the comparison to
            // the inode, size and modification time.
            unchanged.records = known->records;
            if (unchanged == *known) {
                stats.indexedPhotoCount += known->records;
                counted.insert(path, *known);
                continue;
            }
        }
        const auto bytes = platform::files::readStateFile(path, kMaxIndexBytes);
        // Such a file has already been added to the file count and the bytes; only its photos are
        // missing from the figures.
        if (!bytes) continue;
        try {
            qint64 count = 0; // only a file that decodes in full adds its photos
            decodeIndex(*bytes, [&](PhotoIndexRecord&&) { ++count; });
            stats.indexedPhotoCount += count;
            // Both states still hold 0 records here, so the count must be stored after this
            // comparison, not before it.
            if (state && fileState(path) == state) { // not replaced while it was read
                state->records = count;
                counted.insert(path, *state);
            }
        } catch (const json::Json::exception&) {}
    }
    m_countedFiles = std::move(counted); // files gone since are forgotten
    return stats;
}

std::optional<PhotoIndexStore::CountedFile> PhotoIndexStore::fileState(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    // Joins seconds and nanoseconds into one number: 2 s and 5 ns give 2000000005. The record
    // count is left at 0 for the caller to fill in.
    return CountedFile{quint64(info.st_ino), qint64(info.st_size),
                       qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec), 0};
}

void PhotoIndexStore::ensureRootDirectoryNow() const
{
    // Succeeds when the folder already exists, so it can run before every save.
    if (!QDir().mkpath(m_rootPath)) throw PhotoIndexFileError("cannot create " + m_rootPath.toStdString());
}

QCoro::Task<std::vector<PhotoIndexRecord>> PhotoIndexStore::loadRecords(QUuid directoryID, QString directoryPath)
{
    // Holds its own copies of the arguments because it runs on the executor. It also holds a bare
    // pointer to the store, which must outlive the job.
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
    // The list is moved into the job, which spares a copy of a large index.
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
