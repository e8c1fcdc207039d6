/*
 * Holds the list of shown photos with the lookups derived from it, answers queries about it, and
 * loads photo metadata and sample collections asynchronously. Replacing the list through setPhotos
 * rebuilds the table from ID to position and drops the cached search texts and visible list; an
 * edit in place leaves them to the caller. After a suspension the coroutines check that the store
 * still exists and that their target is still current, because the list and the selection can
 * change while they wait. Favourites and hidden collections are read from the user defaults at the
 * start.
 */
#include "library/PhotoLibraryStore.h"

#include "photo/PhotoFormat.h"
#include "library/store/CanonicalPath.h"
#include "library/store/PhotoDirectoryList.h"
#include "library/PhotoLibraryStoreDetachedWork.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace borealith::library {

namespace {
const QString kLibraryTitle = QStringLiteral("图库");
const QString kFavoritesKey = QStringLiteral("favoritePhotoKeys");
const QString kDirectoriesKey = QStringLiteral("photoDirectories");
// The key keeps "mac" so the hidden collections chosen before still read.
const QString kHiddenCollectionsKey = QStringLiteral("borealith.mac.hiddenSampleCollections");
// A control character that ordinary names and queries do not contain. It keeps a search from
// matching across two joined fields and keeps the parts of the cache key apart.
constexpr QChar kUnitSeparator = QChar(0x1F);
} // namespace

PhotoLibraryStore::PhotoLibraryStore(std::vector<photo::PhotoAsset> photos, platform::UserDefaults& defaults,
                                     LibraryServices services, Options options)
    : m_folderName(kLibraryTitle),
      m_defaults(defaults),
      m_services(std::move(services)),
      m_clock(options.clock ? options.clock : &platform::Clock::system())
{
    m_lastIndexedAt.set(now());
    m_sampleCatalog = m_services.sampleCatalog.value_or(SampleCollectionCatalog::empty());
    if (auto hidden = m_defaults.stringListValue(kHiddenCollectionsKey))
        m_hiddenSampleCollectionIDs.set(QSet<QString>(hidden->begin(), hidden->end()));

    // Has to come before the read below, or the removed favourites would still be loaded for this
    // run.
    if (options.forgetFavorites) m_defaults.remove(kFavoritesKey);
    if (auto keys = m_defaults.stringListValue(kFavoritesKey))
        m_favoritePhotoKeys.set(QSet<QString>(keys->begin(), keys->end()));

    // The first source present wins: the fixture library, then the performance fixture, then the
    // photos passed in. Only the last branch reads the stored folders, and a folder list that does
    // not decode becomes an empty one.
    if (options.fixtureLibrary) {
        m_photos.set(applyFavorites(std::move(*options.fixtureLibrary), m_favoritePhotoKeys.peek()));
    } else if (options.perfFixture) {
        m_photos.set(std::move(*options.perfFixture));
        m_folderName.set(QStringLiteral("Perf Fixture"));
    } else {
        if (auto data = m_defaults.dataValue(kDirectoriesKey))
            m_directories.set(decodePhotoDirectories(*data).value_or(std::vector<PhotoDirectory>{}));
        m_photos.set(applyFavorites(std::move(photos), m_favoritePhotoKeys.peek()));
    }
    // The branches above set the list directly, without setPhotos, so the lookup has to be built
    // here.
    rebuildPhotoLookup();
}

PhotoLibraryStore::~PhotoLibraryStore()
{
    // Coroutines that are still suspended find out through their QPointer that the store is gone.
    cancelActiveDetachedWork();
    endTransientImport();
}

void PhotoLibraryStore::setPhotos(std::vector<photo::PhotoAsset> photos)
{
    m_photos.set(std::move(photos));
    rebuildPhotoLookup();
}

void PhotoLibraryStore::showEmptyLibrary()
{
    cancelActiveDetachedWork();
    // Clearing the selection also makes a collection load that is still waiting drop its photos,
    // because it compares the selected ID before publishing.
    m_selectedSampleCollectionID.set(std::nullopt);
    setPhotos({});
    m_folderName.set(kLibraryTitle);
}

// Must run after each replacement of the list, since the table stores positions that would
// otherwise point at other photos or past the end. If two photos share an ID, the later one wins.
// Search texts are not built here but on first use.
void PhotoLibraryStore::rebuildPhotoLookup()
{
    const auto& list = m_photos.peek();
    m_photoIndexByID.clear();
    m_photoIndexByID.reserve(qsizetype(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) m_photoIndexByID.insert(list[i].id, i);
    m_photoSearchTextByID.clear();
    m_photoSearchTextByID.reserve(qsizetype(list.size()));
    m_visiblePhotosCacheKey.reset();
    m_visiblePhotosCache.reset();
}

std::optional<photo::PhotoAsset> PhotoLibraryStore::photo(const QUuid& id) const
{
    auto it = m_photoIndexByID.constFind(id);
    if (it == m_photoIndexByID.constEnd()) return std::nullopt;
    return m_photos.get()[*it];
}

bool PhotoLibraryStore::holdsFile(const QString& path) const
{
    const QString canonical = canonicalPath(path);
    // Folder paths from the list are compared as stored, while the transient ones below are
    // resolved first. An entry with an empty path is skipped.
    for (const PhotoDirectory& folder : m_directories.peek())
        if (!folder.path.isEmpty() && (canonical == folder.path || pathLiesInside(canonical, folder.path))) return true;
    for (const QString& folder : m_transientDirectoryURLs.peek())
        if (pathLiesInside(canonical, canonicalPath(folder))) return true;
    // Photos shown without a folder of their own (imported files), also reached through a link;
    // only a photo with the same name is resolved, so a large library costs no file system calls.
    const QString name = QFileInfo(canonical).fileName();
    for (const photo::PhotoAsset& photo : m_photos.peek()) {
        const QString file = photo.filePath();
        if (file.isEmpty()) continue;
        if (file == path || (QFileInfo(file).fileName() == name && canonicalPath(file) == canonical)) return true;
    }
    return false;
}

QString PhotoLibraryStore::searchText(const photo::PhotoAsset& photo)
{
    // The text is cached by ID alone, so a change to a photo's metadata must remove its entry, as
    // loadMetadata does. It is stored unfolded; visiblePhotos folds it for each search.
    auto it = m_photoSearchTextByID.constFind(photo.id);
    if (it != m_photoSearchTextByID.constEnd()) return *it;
    QString text = QStringList{photo.filename,          photo.metadata.displayCamera(),
                               photo.metadata.camera,   photo.metadata.displayLens(),
                               photo.metadata.location, photo::PhotoFormats::rawValue(photo.format)}
                       .join(kUnitSeparator);
    m_photoSearchTextByID.insert(photo.id, text);
    return text;
}

namespace {
bool passesFilter(PhotoLibraryFilter filter, const photo::PhotoAsset& photo)
{
    switch (filter) {
    case PhotoLibraryFilter::all: return true;
    case PhotoLibraryFilter::raw: return photo::PhotoFormats::isRaw(photo.format);
    case PhotoLibraryFilter::favorites: return photo.isFavorite;
    case PhotoLibraryFilter::framed: return photo.hasFrame;
    }
    return false;
}

// These names serve here as the filter's part of the cache key, so each filter needs a different
// one.
const char* filterRawValue(PhotoLibraryFilter filter)
{
    switch (filter) {
    case PhotoLibraryFilter::all: return "all";
    case PhotoLibraryFilter::raw: return "raw";
    case PhotoLibraryFilter::favorites: return "favorites";
    case PhotoLibraryFilter::framed: return "framed";
    }
    return "all";
}

// Case- and diacritic-insensitive containment, as a search field expects.
QString foldForSearch(const QString& text)
{
    // Decomposition splits an accented letter into its base and a mark, and the loop drops the
    // mark: "CAFÉ" and "cafe" both end as "cafe". The query and the searched text must both pass
    // through here to match.
    QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) folded.append(c);
    return folded.toCaseFolded();
}
} // namespace

// The result refers to the cache, so it is valid only until a call with another key or a reset of
// the cache. The ordering function is not part of the key; two different orderings must come with
// different sort keys, or the second call gets the list sorted by the first.
const std::vector<photo::PhotoAsset>& PhotoLibraryStore::visiblePhotos(
    PhotoLibraryFilter filter, const QString& query, const QString& sortKey,
    const std::function<bool(const photo::PhotoAsset&, const photo::PhotoAsset&)>& ordering)
{
    QString trimmed = query.trimmed();
    QString key = QString::fromLatin1(filterRawValue(filter)) + kUnitSeparator + trimmed + kUnitSeparator + sortKey;
    const auto& list = m_photos.get();
    if (m_visiblePhotosCacheKey == key && m_visiblePhotosCache) return *m_visiblePhotosCache;

    // A query of spaces only is empty after trimming and filters nothing.
    QString needle = trimmed.isEmpty() ? QString() : foldForSearch(trimmed);
    std::vector<photo::PhotoAsset> result;
    for (const auto& photo : list) {
        if (!passesFilter(filter, photo)) continue;
        if (!needle.isEmpty() && !foldForSearch(searchText(photo)).contains(needle)) continue;
        result.push_back(photo);
    }
    // The stable sort keeps photos that compare equal in library order, which is also the order
    // when no function is given.
    if (ordering) std::stable_sort(result.begin(), result.end(), ordering);
    m_visiblePhotosCacheKey = key;
    m_visiblePhotosCache = std::move(result);
    return *m_visiblePhotosCache;
}

QCoro::Task<void> PhotoLibraryStore::loadMetadata(QUuid id, platform::CancellationToken token)
{
    QPointer<PhotoLibraryStore> self(this);
    auto it = m_photoIndexByID.constFind(id);
    if (it == m_photoIndexByID.constEnd()) co_return;
    const photo::PhotoAsset& current = m_photos.peek()[*it];
    // Only a photo with a library identifier and a state of unknown goes on. Setting the state to
    // loading before the first suspension makes a second call for the same photo return here.
    if (!current.photoLibraryIdentifier || current.metadataLoadState != photo::PhotoMetadataLoadState::unknown)
        co_return;
    changePhotoInPlace(*it, [](photo::PhotoAsset& p) { p.metadataLoadState = photo::PhotoMetadataLoadState::loading; });
    // A copy, because the list may be replaced while the loader runs and a reference into it would
    // dangle.
    photo::PhotoAsset copy = m_photos.peek()[*it];

    std::optional<imaging::PhotoSourceData> source;
    // The direct loader takes precedence and does not suspend. With neither loader set, the source
    // stays empty and the photo ends as unavailable.
    if (m_services.photoSourceDataLoader) {
        source = m_services.photoSourceDataLoader(copy);
    } else if (m_services.loadSourceData) {
        auto loading = m_services.loadSourceData(copy, token);
        source = co_await std::move(loading);
        // The loader may finish on another thread, and the store may only be touched on the main
        // one.
        co_await platform::resumeOnMainThread();
    }
    if (!self) co_return;

    // The position found earlier may now belong to another photo, or the photo may have left the
    // list, so it is looked up again by ID.
    auto again = m_photoIndexByID.constFind(id);
    if (again == m_photoIndexByID.constEnd()) co_return;
    std::size_t index = *again;
    // Going back to unknown lets a later call try again, whereas unavailable is final for this
    // method because of the check at its start.
    if (token.isCancelled()) {
        changePhotoInPlace(index,
                           [](photo::PhotoAsset& p) { p.metadataLoadState = photo::PhotoMetadataLoadState::unknown; });
        co_return;
    }
    if (source && m_services.readMetadata) {
        photo::PhotoMetadata metadata =
            m_services.readMetadata(source->data, m_photos.peek()[index].metadata, source->orientation);
        changePhotoInPlace(index, [&](photo::PhotoAsset& p) {
            p.metadata = metadata;
            p.metadataLoadState = photo::PhotoMetadataLoadState::loaded;
        });
        // The search text contains the camera, lens and location just replaced, and the cached
        // list holds copies of the photo with the old values.
        m_photoSearchTextByID.remove(id);
        m_visiblePhotosCacheKey.reset();
        m_visiblePhotosCache.reset();
    } else {
        changePhotoInPlace(
            index, [](photo::PhotoAsset& p) { p.metadataLoadState = photo::PhotoMetadataLoadState::unavailable; });
    }
}

bool PhotoLibraryStore::isDirectoryReachable(const PhotoDirectory& directory) const
{
    const auto& urls = m_transientDirectoryURLs.get();
    auto it = urls.constFind(directory.id);
    // A transient folder that has disappeared does not settle the answer; the stored path is still
    // tried.
    if (it != urls.constEnd() && QFileInfo::exists(*it)) return true;
    return !directory.path.isEmpty() && QFileInfo::exists(directory.path);
}

std::vector<SampleCollection> PhotoLibraryStore::visibleSampleCollections() const
{
    const auto& hidden = m_hiddenSampleCollectionIDs.get();
    std::vector<SampleCollection> visible;
    for (const auto& collection : m_sampleCatalog.collections)
        if (!hidden.contains(collection.id)) visible.push_back(collection);
    return visible;
}

void PhotoLibraryStore::setSampleCollectionHidden(const QString& id, bool hidden)
{
    m_hiddenSampleCollectionIDs.mutate([&](QSet<QString>& ids) {
        if (hidden)
            ids.insert(id);
        else
            ids.remove(id);
    });
    QStringList ids(m_hiddenSampleCollectionIDs.peek().begin(), m_hiddenSampleCollectionIDs.peek().end());
    // A QSet has no fixed iteration order, so sorting gives the same stored list for the same set.
    std::sort(ids.begin(), ids.end());
    m_defaults.setStringList(kHiddenCollectionsKey, ids);
}

QCoro::Task<bool> PhotoLibraryStore::openSampleCollection(QString id, platform::CancellationToken token)
{
    QPointer<PhotoLibraryStore> self(this);
    auto collection = m_sampleCatalog.collection(id);
    // An unknown ID leaves before any state changes, so the current folder stays open.
    if (!collection) co_return false;
    endTransientImport();
    QUuid operationID = beginCollectionOperation();
    stopDirectoryMonitor();
    if (m_services.releaseFolderAccess) m_services.releaseFolderAccess();
    m_selectedDirectoryID.set(std::nullopt);
    m_selectedSampleCollectionID.set(id);
    m_folderName.set(collection->title);
    // Empties the list at once, so the previous photos do not appear under the new title while the
    // files are read.
    setPhotos({});

    auto readAsset = m_services.readAsset;
    std::vector<QString> paths;
    for (const auto& url : collection->photoURLs) paths.push_back(url.toLocalFile());
    // The reader and the paths are captured by value, so the detached job does not reach into the
    // store.
    std::function<std::vector<photo::PhotoAsset>(const platform::CancellationToken&)> job =
        [readAsset, paths](const platform::CancellationToken&) {
            std::vector<photo::PhotoAsset> read;
            for (const auto& path : paths) read.push_back(readAsset(path));
            return read;
        };
    std::vector<photo::PhotoAsset> photos;
    try {
        auto reading = runDetachedWork<std::vector<photo::PhotoAsset>>(std::move(job), token);
        photos = co_await std::move(reading);
    } catch (const std::exception&) {
        // The collection stays selected with an empty list; only the operation is closed.
        if (self) endDirectoryOperation(operationID, token);
        co_return false;
    }
    if (!self) co_return false;
    // Another folder or collection may have been opened during the read. The token, the ledger and
    // the selected ID must all still agree before the photos are used.
    auto stillShown = [&] {
        return !token.isCancelled() && m_operations.isActive(operationID, std::nullopt) &&
            m_selectedSampleCollectionID.peek() == id;
    };
    if (!stillShown()) {
        endDirectoryOperation(operationID, token);
        co_return false;
    }
    // A collection belongs to no library folder, so no directory ID is passed.
    auto marking = applyFramedState(std::move(photos), std::nullopt);
    auto marked = co_await std::move(marking);
    if (!self) co_return false;
    if (m_selectedSampleCollectionID.peek() != id) {
        endDirectoryOperation(operationID, token);
        co_return false;
    }
    // Favourites are applied with the keys as they are now, which includes changes made while the
    // files were being read.
    setPhotos(applyFavorites(std::move(marked), m_favoritePhotoKeys.peek()));
    m_lastIndexedAt.set(now());
    m_importError.set(std::nullopt);
    endDirectoryOperation(operationID, token);
    co_return true;
}

std::vector<photo::PhotoAsset> applyFavorites(std::vector<photo::PhotoAsset> photos, const QSet<QString>& keys)
{
    // The list comes in by value and is returned as it is when there are no keys, so marks the
    // photos already carry are kept.
    if (keys.isEmpty()) return photos;
    for (auto& photo : photos)
        if (!photo.isFavorite) photo.isFavorite = keys.contains(photo::favoriteKey(photo));
    return photos;
}

} // namespace borealith::library
