// Adding folders, their bookmarks, the stored folder list and publishing a folder's photos.
#include "library/PhotoLibraryStore.h"
#include "l10n/AppL10n.h"
#include "library/store/CanonicalPath.h"
#include "library/store/PhotoDirectoryList.h"
#include "library/store/SkippedFilesMessage.h"
#include "platform/signpost/Signposter.h"

#include <QFileInfo>
#include <QPointer>

namespace borealith::library {

namespace {
const QString kNoSupportedPhotos = L10N_KEY("该目录中没有找到受支持的照片或 RAW 文件。");
// The %@ stays in the localisation key and is filled in by notConnectedMessage, so text and
// placeholder must change together.
const QString kNotConnected =
    L10N_KEY("目录“%@”未连接（例如存储卡或外置硬盘已移除）。重新连接后再选择它；已建立的索引会保留。");
} // namespace

// Ends the access scopes that importItems handed over for a mixed import. Adding, opening,
// importing and removing folders call it, so it must tolerate there being none.
void PhotoLibraryStore::endTransientImport()
{
    if (!m_transientImportScopes) return;
    m_transientImportScopes->endAll();
    m_transientImportScopes.reset();
}

QString PhotoLibraryStore::notConnectedMessage(const QString& name) const
{
    // The lookup comes before the name is inserted, because the key is the template itself; a text
    // with the name already in it would match no translation. Without a localize service the key
    // serves as the text.
    QString text = m_services.localize ? m_services.localize(kNotConnected) : kNotConnected;
    return text.replace(QStringLiteral("%@"), name);
}

QString PhotoLibraryStore::skippedFilesMessage(const FolderScanSkips& skipped) const
{
    return library::skippedFilesMessage(skipped, m_services.localize);
}

void PhotoLibraryStore::reportImportError(QString message, ImportErrorKind kind)
{
    // The kind first: whoever observes the message reads its kind with it.
    m_importErrorKind.set(kind);
    m_importError.set(std::move(message));
}

// Selects the folder first, then scans it, and writes it to the stored list once the scan has
// found at least one photo. The operation ID and generation tie the scan to this call, so a result
// overtaken by another folder operation is dropped. The store can be destroyed during each
// co_await, hence the check of self after each one.
QCoro::Task<void> PhotoLibraryStore::addDirectory(QString path, platform::CancellationToken token)
{
    QPointer<PhotoLibraryStore> self(this);
    endTransientImport();
    // One interval per added folder for tracers, ended on every way out.
    const auto interval = platform::Signposter::library().scoped("LibraryIndex");

    const QString canonical = canonicalPath(path);
    const auto& list = m_directories.peek();
    // Recognised by canonical path: adding a stored folder again keeps its ID, and with it what is
    // filed under that ID. The iterator points into the live list, so it is used up before the
    // first co_await.
    auto existing = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.path == canonical; });
    PhotoDirectory record;
    record.id = existing != list.end() ? existing->id : QUuid::createUuid();
    record.photoCount = existing != list.end() ? existing->photoCount : 0;
    record.bookmarkData = m_services.createBookmark ? m_services.createBookmark(canonical) : QByteArray();
    record.name = QFileInfo(canonical).fileName();
    record.path = canonical;
    // Read before the selection changes below. Re-adding the folder on show keeps its photos
    // visible during the scan, while any other folder starts from an empty view.
    const bool wasCurrent = m_selectedDirectoryID.peek() == record.id;

    QUuid operationID = beginDirectoryOperation(record.id);
    quint64 generation = *m_operations.activeGeneration();
    auto noting = m_services.indexStore->noteGeneration(generation, record.id);
    co_await std::move(noting);
    if (!self) co_return;

    if (m_services.activateFolderAccess) m_services.activateFolderAccess(canonical);
    stopDirectoryMonitor();
    m_selectedDirectoryID.set(record.id);
    m_selectedSampleCollectionID.set(std::nullopt);
    m_folderName.set(record.name);
    if (!wasCurrent) setPhotos({});
    startDirectoryMonitor(canonical, record.id);

    auto scanning = indexDirectory(canonical, record.id, operationID, generation, token);
    auto scanned = co_await std::move(scanning);
    if (!self) co_return;
    // An empty optional means the scan gave no result, whereas an empty vector means it finished
    // and found no photos. Only the second is reported to the user.
    if (scanned && isCurrentDirectoryOperation(operationID, record.id, true, token)) {
        if (!scanned->empty()) {
            // Leaves out the old entry of the same path and appends the new record, so a path
            // stays unique. With A and B stored, adding B again gives A plus the new B, then
            // sorted.
            std::vector<PhotoDirectory> updated;
            for (const auto& d : m_directories.peek())
                if (d.path != record.path) updated.push_back(d);
            record.photoCount = qint64(scanned->size());
            updated.push_back(record);
            sortPhotoDirectories(updated);
            m_directories.set(std::move(updated));
            m_transientDirectoryURLs.mutate([&](auto& urls) { urls.insert(record.id, canonical); });
            persistDirectories();
            auto publishing = publishDirectoryPhotos(std::move(*scanned), canonical, record.id);
            co_await std::move(publishing);
            if (!self) co_return;
            auto refreshing = refreshStorageStats();
            co_await std::move(refreshing);
            if (!self) co_return;
        } else {
            setPhotos({});
            if (m_lastScanSkips.any())
                reportImportError(skippedFilesMessage(m_lastScanSkips), ImportErrorKind::filesLeftOut);
            else
                reportImportError(kNoSupportedPhotos);
        }
    }
    // Also reached when the scan gave no result or was overtaken, so an operation that got this
    // far is ended while the store exists.
    endDirectoryOperation(operationID, token);
}

// Puts a finished scan on show. Framed state comes first because it is awaited; everything after
// it runs without suspension, so photos, selection, name and count change together.
QCoro::Task<void> PhotoLibraryStore::publishDirectoryPhotos(std::vector<photo::PhotoAsset> photos, QString folderPath,
                                                            QUuid directoryID)
{
    QPointer<PhotoLibraryStore> self(this);
    auto marking = applyFramedState(std::move(photos), directoryID);
    auto marked = co_await std::move(marking);
    if (!self) co_return;
    // Counted before the vector is moved into applyFavorites.
    qint64 count = qint64(marked.size());
    setPhotos(applyFavorites(std::move(marked), m_favoritePhotoKeys.peek()));
    m_folderName.set(QFileInfo(folderPath).fileName());
    m_selectedDirectoryID.set(directoryID);
    m_selectedSampleCollectionID.set(std::nullopt);
    m_lastIndexedAt.set(now());
    updateDirectoryPhotoCount(count, directoryID);
}

// Tries the path remembered in memory, then the bookmark, then the stored path. Just the last is
// checked for existence here, so openDirectory checks the result again. Paths found by bookmark or
// stored path are remembered for the next call.
std::optional<QString> PhotoLibraryStore::resolveDirectoryPath(const PhotoDirectory& directory)
{
    const auto& urls = m_transientDirectoryURLs.peek();
    if (auto it = urls.constFind(directory.id); it != urls.constEnd()) return *it;
    if (!directory.bookmarkData.isEmpty() && m_services.resolveBookmark) {
        if (auto resolved = m_services.resolveBookmark(directory.bookmarkData)) {
            m_transientDirectoryURLs.mutate([&](auto& table) { table.insert(directory.id, resolved->path); });
            // A stale bookmark still gave a usable path, so the folder opens with it while a new
            // bookmark is stored for later.
            if (resolved->isStale) refreshDirectoryBookmark(directory.id, resolved->path);
            return resolved->path;
        }
    }
    if (!directory.path.isEmpty() && QFileInfo::exists(directory.path)) {
        m_transientDirectoryURLs.mutate([&](auto& table) { table.insert(directory.id, directory.path); });
        return directory.path;
    }
    return std::nullopt;
}

void PhotoLibraryStore::refreshDirectoryBookmark(const QUuid& id, const QString& path)
{
    const auto& list = m_directories.peek();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.id == id; });
    if (it == list.end() || !m_services.createBookmark) return;
    // The stored path is the key by which the folder is recognised when added again: keep it
    // canonical, or the next add of the same folder would become a second entry.
    const QString canonical = canonicalPath(path);
    QByteArray bookmark = m_services.createBookmark(canonical);
    // If no new bookmark can be made, the old one and its path stay as they are.
    if (bookmark.isEmpty()) return;
    // An index is kept because the iterator belongs to the peeked list, while the changes go
    // through the vector that mutate passes in.
    std::size_t index = std::size_t(it - list.begin());
    m_directories.mutate([&](auto& folders) { folders[index].bookmarkData = bookmark; });
    m_directories.mutate([&](auto& folders) { folders[index].path = canonical; });
    persistDirectories();
}

void PhotoLibraryStore::persistDirectories()
{
    try {
        m_defaults.setData(QStringLiteral("photoDirectories"), encodePhotoDirectories(m_directories.peek()));
    } catch (const std::exception&) {
        // Nothing is written; the previous value stays.
    }
}

// Does nothing for an ID that is not in the list, otherwise the new count is also written to the
// settings.
void PhotoLibraryStore::updateDirectoryPhotoCount(qint64 count, const QUuid& id)
{
    const auto& list = m_directories.peek();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.id == id; });
    if (it == list.end()) return;
    std::size_t index = std::size_t(it - list.begin());
    m_directories.mutate([&](auto& folders) { folders[index].photoCount = count; });
    persistDirectories();
}

} // namespace borealith::library
