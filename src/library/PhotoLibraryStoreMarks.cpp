// Favourites (kept by photo key in user defaults) and framed marks (kept as receipts).
#include "library/PhotoLibraryStore.h"
#include "library/FramedStateStore.h"
#include "photo/PhotoRevision.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace borealith::library {

// Joins modification time, width, height and format with colons, so a change in one of them gives
// another revision and receipts made for the old one no longer match. A photo without a
// modification time counts as 0 seconds.
QString sourceRevision(const photo::PhotoAsset& photo)
{
    double seconds = photo.sourceModifiedAt ? photo.sourceModifiedAt->unixSeconds() : 0.0;
    return QStringList{photo::revisionText(seconds), QString::number(photo.metadata.pixelWidth),
                       QString::number(photo.metadata.pixelHeight), photo::PhotoFormats::rawValue(photo.format)}
        .join(QLatin1Char(':'));
}

// Flips the flag on the shown photo first, then brings the key set, the cached visible list and
// the saved defaults into line with it. An unknown id changes nothing.
void PhotoLibraryStore::toggleFavorite(const QUuid& id)
{
    auto it = m_photoIndexByID.constFind(id);
    if (it == m_photoIndexByID.constEnd()) return;
    std::size_t index = *it;
    changePhotoInPlace(index, [](photo::PhotoAsset& p) { p.isFavorite = !p.isFavorite; });
    // Read after the flip, so the key is inserted or removed by the new state. With the two steps
    // swapped, the set would record the opposite of what is shown.
    const photo::PhotoAsset& photo = m_photos.peek()[index];
    QString key = photo::favoriteKey(photo);
    bool favorite = photo.isFavorite;
    m_favoritePhotoKeys.mutate([&](auto& keys) {
        if (favorite)
            keys.insert(key);
        else
            keys.remove(key);
    });
    // The cached visible list was built before the flip, so it is dropped and has to be built
    // anew.
    m_visiblePhotosCacheKey.reset();
    m_visiblePhotosCache.reset();
    persistFavorites();
}

void PhotoLibraryStore::persistFavorites()
{
    // A QSet has no stable order; sorting makes the same favourites give the same stored list
    // every time.
    QStringList keys(m_favoritePhotoKeys.peek().begin(), m_favoritePhotoKeys.peek().end());
    std::sort(keys.begin(), keys.end()); // plain code-unit order, not localised
    m_defaults.setStringList(QStringLiteral("favoritePhotoKeys"), keys);
}

// Builds the identity a receipt is filed under. Marking and looking up both go through here, so a
// change to how the parts are formed would leave existing receipts unmatched.
std::optional<FramedIdentity> PhotoLibraryStore::framedAssetKey(const photo::PhotoAsset& photo,
                                                                const std::optional<QUuid>& directoryID) const
{
    FramedIdentity identity;
    identity.sourceRevision = sourceRevision(photo);
    // A photo library identifier wins over a file path; the directory and relative path are then
    // left unset.
    if (photo.photoLibraryIdentifier && !photo.photoLibraryIdentifier->isEmpty()) {
        identity.fromPhotoLibrary = true;
        identity.localIdentifier = *photo.photoLibraryIdentifier;
        return identity;
    }
    if (!photo.fileURL) return std::nullopt;
    const QString file = QDir::cleanPath(photo.filePath());
    QString base;
    QString directoryIdentity;
    const auto& list = m_directories.peek();
    // No directoryID, or one that is no longer in the list, ends at list.end() and so falls back
    // to the file's own parent folder.
    auto folder = directoryID
        ? std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.id == *directoryID; })
        : list.end();
    if (folder != list.end()) {
        base = folder->path;
        directoryIdentity = folder->id.toString(QUuid::WithoutBraces).toUpper();
    } else {
        base = QDir::cleanPath(QFileInfo(file).path());
        directoryIdentity = base;
    }
    identity.directoryIdentity = directoryIdentity;
    // For /p/a/x.jpg, library folder /p gives its id with "a/x.jpg", while the fallback gives
    // "/p/a" with "x.jpg". The added slash keeps /p/ab from passing as inside /p/a. A file outside
    // the base is known by its bare name.
    QString relative =
        file.startsWith(base + QLatin1Char('/')) ? file.mid(base.size() + 1) : QFileInfo(file).fileName();
    identity.relativePath = relative;
    return identity;
}

QCoro::Task<std::vector<photo::PhotoAsset>> PhotoLibraryStore::applyFramedState(std::vector<photo::PhotoAsset> photos,
                                                                                std::optional<QUuid> directoryID)
{
    QPointer<PhotoLibraryStore> self(this);
    if (!m_services.framedStateStore) co_return photos;
    std::optional<QSet<QString>> receipts;
    try {
        auto reading = m_services.framedStateStore->receiptKeys();
        receipts = co_await std::move(reading);
    } catch (const std::exception&) {
        receipts.reset();
    }
    // If the store is gone, the receipts could not be read or there are none, the photos go back
    // with the flags they came with.
    if (!self || !receipts || receipts->isEmpty()) co_return photos;
    for (auto& photo : photos) {
        // The flag is assigned, not only switched on: a photo whose revision has changed since its
        // receipt loses the mark.
        if (auto identity = framedAssetKey(photo, directoryID))
            photo.hasFrame = receipts->contains(m_services.framedStateStore->receiptKey(*identity));
    }
    co_return photos;
}

// Commits the receipts first and sets the flag on the shown photo only after that, so a failed
// save never shows a mark that would be missing after the next load.
QCoro::Task<bool> PhotoLibraryStore::markFramed(QUuid id)
{
    QPointer<PhotoLibraryStore> self(this);
    auto shown = photo(id);
    if (!shown || !m_services.framedStateStore) co_return false;
    // In an import view no folder is selected; the photo's stored folders are still where it
    // will be looked for later, so its receipt is filed under each library folder holding it.
    std::vector<std::optional<QUuid>> folders{m_selectedDirectoryID.peek()};
    if (!folders.front() && shown->fileURL) {
        const QString file = QDir::cleanPath(shown->filePath());
        for (const auto& directory : m_directories.peek())
            if (file.startsWith(directory.path + QLatin1Char('/'))) folders.push_back(directory.id);
        // The first entry is the empty selection. It is dropped once a library folder is found,
        // and otherwise stays so that the parent folder is used. With /p and /p/a both in the
        // library, /p/a/x.jpg gets two receipts, "a/x.jpg" and "x.jpg".
        if (folders.size() > 1) folders.erase(folders.begin());
    }
    std::vector<FramedIdentity> identities;
    for (const auto& folder : folders)
        if (auto identity = framedAssetKey(*shown, folder)) identities.push_back(*identity);
    if (identities.empty()) co_return false;
    try {
        for (auto& identity : identities) {
            auto committing = m_services.framedStateStore->commit(identity, now());
            co_await std::move(committing);
        }
    } catch (const std::exception&) {
        if (self) m_storageActionMessage.set(QString::fromUtf16(kFramedStateSaveFailedMessage));
        co_return false;
    }
    if (!self) co_return false;
    // The list may have been replaced while the receipts were being saved, so the index is looked
    // up only now. A photo no longer shown returns false although its receipt is stored.
    auto it = m_photoIndexByID.constFind(id);
    if (it == m_photoIndexByID.constEnd()) co_return false;
    changePhotoInPlace(*it, [](photo::PhotoAsset& p) { p.hasFrame = true; });
    m_visiblePhotosCacheKey.reset();
    m_visiblePhotosCache.reset();
    co_return true;
}

} // namespace borealith::library
