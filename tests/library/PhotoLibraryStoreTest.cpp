// The store's state, queries, favourites, framed marks, folder list and maintenance.
#include "LibraryStoreFakes.h"
#include "library/PhotoMetadataReader.h"
#include "library/store/PhotoDirectoryList.h"
#include "library/store/UITestFixturePhotos.h"
#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

using namespace borealith::testing;
using borealith::library::PhotoLibraryFilter;

namespace {

// Makes a photo whose metadata counts as loaded, without touching the disk. It has no modification
// time and no pixel size. Tests that need real files write them into the temp folder instead.
PhotoAsset photo(const QString& path, const QString& camera = "Sony ILCE-7M4", PhotoFormat format = PhotoFormat::jpeg)
{
    PhotoAsset p;
    p.id = QUuid::createUuid();
    p.filename = QFileInfo(path).fileName();
    p.fileURL = QUrl::fromLocalFile(path);
    p.format = format;
    p.metadata.camera = camera;
    p.metadataLoadState = PhotoMetadataLoadState::loaded;
    return p;
}

// The harness outlives the stores it makes and keeps their defaults, index and receipts. Calling
// make a second time within a test therefore acts as a restart of the application with the same
// stored data.
class StoreTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
};

TEST_F(StoreTest, FavouritesSurviveARestartAndForgettingThemClearsThem)
{
    auto a = photo("/p/a.jpg");
    auto b = photo("/p/b.jpg");
    {
        // The inner scope destroys this store before the next one is made, so the second store can
        // learn of the favourite just from the defaults.
        auto store = harness.make({a, b});
        store->toggleFavorite(b.id);
        store->toggleFavorite(QUuid::createUuid()); // not shown: ignored
        EXPECT_TRUE(store->photos()[1].isFavorite);
    }
    // The stored key is built from the file path and not from the photo's id, so a favourite can
    // be recognised again when the same file is listed under a new id.
    EXPECT_EQ(harness.defaults->stringListValue("favoritePhotoKeys"), QStringList{"file:/p/b.jpg"});
    {
        auto store = harness.make({a, b});
        EXPECT_FALSE(store->photos()[0].isFavorite);
        EXPECT_TRUE(store->photos()[1].isFavorite);
        // Two toggles cancel out, and the key must come back exactly once.
        store->toggleFavorite(b.id);
        store->toggleFavorite(b.id);
        EXPECT_EQ(store->favoritePhotoKeys(), QSet<QString>{"file:/p/b.jpg"});
    }
    // The startup option has to be set before make. It drops the marks in the new store and also
    // removes the stored list, so a later start would not bring them back.
    harness.startup.forgetFavorites = true;
    auto store = harness.make({a, b});
    EXPECT_FALSE(store->photos()[1].isFavorite);
    EXPECT_FALSE(harness.defaults->contains("favoritePhotoKeys"));
}

TEST_F(StoreTest, VisiblePhotosFilterSearchAndCacheByKey)
{
    // The raw file is passed second and the camera of the other photo starts with spaces, so the
    // searches below do not depend on position or on tidy text.
    auto raw = photo("/p/IMG_2.3fr", "Hasselblad X2D", PhotoFormat::threeFR);
    auto jpeg = photo("/p/IMG_10.jpg", "  Fujifilm X-T5");
    auto store = harness.make({jpeg, raw});
    EXPECT_EQ(store->visiblePhotos(PhotoLibraryFilter::raw, "", "k").size(), 1u);
    // The search text is trimmed and compared without regard to case, so this finds "Fujifilm
    // X-T5". These calls share the key "k" but differ in filter or text and get different results,
    // so the cache must tell filter and text apart as well.
    EXPECT_EQ(store->visiblePhotos(PhotoLibraryFilter::all, "  fujifilm \n", "k").size(), 1u);
    EXPECT_EQ(store->visiblePhotos(PhotoLibraryFilter::all, "\n ", "k").size(), 2u);
    // "jpg" comes from the name of one photo and "Hasselblad" from the camera of the other, so no
    // single photo matches the joined text.
    EXPECT_TRUE(store->visiblePhotos(PhotoLibraryFilter::all, "jpgHasselblad", "k").empty());

    // This is a plain text comparison: at the first difference "1" sorts before "2", so IMG_10.jpg
    // precedes IMG_2.3fr.
    auto byName = [](const PhotoAsset& l, const PhotoAsset& r) { return l.filename < r.filename; };
    auto first = store->visiblePhotos(PhotoLibraryFilter::all, "", "name", byName);
    EXPECT_EQ(first.front().filename, QStringLiteral("IMG_10.jpg"));
    // The same key returns the stored list even with another predicate.
    auto cached =
        store->visiblePhotos(PhotoLibraryFilter::all, "", "name",
                             [](const PhotoAsset& l, const PhotoAsset& r) { return l.filename > r.filename; });
    // The reversed predicate would have put IMG_2.3fr first. A caller that changes the order must
    // therefore change the key too, or it gets the earlier order back.
    EXPECT_EQ(cached.front().filename, QStringLiteral("IMG_10.jpg"));
    store->toggleFavorite(raw.id); // drops the cache
    EXPECT_EQ(store->visiblePhotos(PhotoLibraryFilter::favorites, "", "name").size(), 1u);
    EXPECT_FALSE(store->photo(QUuid::createUuid()));
}

// A photo from a photo library has its metadata read from its bytes the first time a view asks;
// photos read from files, and photos whose load already ended, are left alone.
TEST_F(StoreTest, MetadataOfALibraryPhotoLoadsOnDemand)
{
    const QString jpegPath = temp.file("source.jpg");
    // A real JPEG of 32 by 24 pixels, because the real metadata reader has to find the maker and
    // the size in its bytes.
    ASSERT_TRUE(writePhotoFixture(jpegPath, FixtureFormat::jpeg, {32, 24, {{"Exif.Image.Make", "Nikon"}}}));
    QFile jpegFile(jpegPath);
    ASSERT_TRUE(jpegFile.open(QIODevice::ReadOnly));
    const QByteArray jpeg = jpegFile.readAll();

    // Starts with the placeholder camera text and the unknown state, which leaves the load still
    // to be done. The photo also has a file URL, so it is the library identifier that sets it
    // apart from a file photo.
    auto libraryPhoto = [](const QString& path) {
        PhotoAsset p = photo(path, QString::fromUtf16(MetadataPlaceholder::cameraNotRead));
        p.photoLibraryIdentifier = QStringLiteral("L0/") + QFileInfo(path).baseName();
        p.metadataLoadState = PhotoMetadataLoadState::unknown;
        return p;
    };
    auto services = harness.services();
    // Uses the real reader, so the camera and size checked below come from the fixture's bytes and
    // the orientation passed along with them.
    services.readMetadata = [](const QByteArray& bytes, const PhotoMetadata& base, std::optional<int> orientation) {
        return PhotoMetadataReader::readMetadata(bytes, base, orientation);
    };
    int loads = 0;
    std::function<void(PhotoLibraryStore&, borealith::platform::CancellationToken&)> meanwhile;
    std::optional<borealith::imaging::PhotoSourceData> answer;
    // The loader is placed in the services before any store exists, so it reaches the store of the
    // running case through this pointer. It must be set before each load.
    PhotoLibraryStore* current = nullptr;
    // The captures live in the lambda object and not in the coroutine's own frame, so the loader
    // and the locals it refers to must outlive every load. Each load is run to its end inside the
    // loop.
    services.loadSourceData = [&](PhotoAsset, borealith::platform::CancellationToken token)
        -> QCoro::Task<std::optional<borealith::imaging::PhotoSourceData>> {
        ++loads;
        // Runs after the load has begun and before the bytes are handed over, which is the moment
        // when a cancellation or a removal has to be noticed.
        if (meanwhile) meanwhile(*current, token);
        co_return answer;
    };

    struct Case {
        const char* name;
        std::optional<borealith::imaging::PhotoSourceData> answer;
        std::function<void(PhotoLibraryStore&, borealith::platform::CancellationToken&)> meanwhile;
        std::optional<PhotoMetadataLoadState> state; // none: the photo is gone
        bool read;
    };
    // Missing bytes end the load for good as unavailable. A cancelled load goes back to unknown
    // even though bytes arrive, so it can be asked for again. A photo removed during the load must
    // not reappear when its bytes come in.
    const Case cases[] = {
        {"bytes with an orientation", borealith::imaging::PhotoSourceData{jpeg, 6}, nullptr,
         PhotoMetadataLoadState::loaded, true},
        {"no bytes", std::nullopt, nullptr, PhotoMetadataLoadState::unavailable, false},
        {"cancelled meanwhile", borealith::imaging::PhotoSourceData{jpeg, std::nullopt},
         [](PhotoLibraryStore&, borealith::platform::CancellationToken& token) { token.cancel(); },
         PhotoMetadataLoadState::unknown, false},
        {"removed meanwhile", borealith::imaging::PhotoSourceData{jpeg, std::nullopt},
         [](PhotoLibraryStore& store, borealith::platform::CancellationToken&) { store.showEmptyLibrary(); },
         std::nullopt, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PhotoAsset shown = libraryPhoto("/p/lib.jpg");
        // The second photo is an ordinary file photo. It is there to show further down that asking
        // for its metadata starts no load.
        PhotoLibraryStore store({shown, photo("/p/file.jpg")}, *harness.defaults, services, harness.options());
        current = &store;
        answer = test.answer;
        meanwhile = test.meanwhile;
        loads = 0;
        // Asking before the load also stores an empty result under this key. The same question
        // after the load finds the photo just when the new metadata has dropped that result.
        EXPECT_TRUE(store.visiblePhotos(PhotoLibraryFilter::all, "nikon", "k").empty());

        run(store.loadMetadata(shown.id, borealith::platform::CancellationToken()));
        EXPECT_EQ(loads, 1);
        const auto loaded = store.photo(shown.id);
        ASSERT_EQ(loaded.has_value(), test.state.has_value());
        // For the removed photo there is nothing left to check, and the list is empty, so the
        // index used below would be out of range.
        if (!loaded) continue;
        EXPECT_EQ(loaded->metadataLoadState, *test.state);
        EXPECT_EQ(store.visiblePhotos(PhotoLibraryFilter::all, "nikon", "k").size(), test.read ? 1u : 0u);
        if (test.read) { // turned by the given orientation
            // Orientation 6 is a quarter turn, so the 32 by 24 image is reported as 24 wide and 32
            // high.
            EXPECT_EQ(loaded->metadata.pixelWidth, 24);
            EXPECT_EQ(loaded->metadata.pixelHeight, 32);
        }

        // A load that ended, and a photo read from a file, are not loaded again.
        run(store.loadMetadata(shown.id, borealith::platform::CancellationToken()));
        run(store.loadMetadata(store.photos()[1].id, borealith::platform::CancellationToken()));
        // In the cancelled case the state is still unknown, so the second request calls the loader
        // again and the count is 2. After a loaded or unavailable result it stays 1. The file
        // photo adds nothing in either case.
        EXPECT_EQ(loads, *test.state == PhotoMetadataLoadState::unknown ? 2 : 1);
    }

    // A synchronous stand-in replaces the image loader.
    int standIns = 0;
    // The asynchronous loader is still set in these services, so the counts below show which of
    // the two is used when both are present.
    services.photoSourceDataLoader = [&](const PhotoAsset&) {
        ++standIns;
        return std::optional<borealith::imaging::PhotoSourceData>({jpeg, std::nullopt});
    };
    const PhotoAsset shown = libraryPhoto("/p/other.jpg");
    PhotoLibraryStore store({shown}, *harness.defaults, services, harness.options());
    loads = 0;
    run(store.loadMetadata(shown.id, borealith::platform::CancellationToken()));
    EXPECT_EQ(standIns, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(store.photo(shown.id)->metadata.camera, QStringLiteral("Nikon"));
}

// Adding the folder first gives it an id. The mark is then set while no folder is selected and
// looked up while that folder is, two situations in which framedAssetKey can be given different
// folders and so yield different directory identities.
TEST_F(StoreTest, FramedMarksRecordedInAnImportViewAreFoundWhenTheFolderIsOpened)
{
    QString folder = temp.path() + "/Roll";
    writePhotos(folder, 2);
    writeFile(temp.path() + "/loose.jpg");
    auto store = harness.make();
    run(store->addDirectory(folder));
    QUuid id = store->directories().front().id;

    // An import view of the folder and a loose file: no folder is selected while it is shown.
    run(store->importItems({folder, temp.path() + "/loose.jpg"}));
    ASSERT_EQ(store->folderName(), QStringLiteral("导入的照片"));
    ASSERT_FALSE(store->selectedDirectoryID());
    auto framed = std::find_if(store->photos().begin(), store->photos().end(),
                               [](const auto& p) { return p.filename == "IMG_2.jpg"; });
    // The iterator is dereferenced next, so a missing photo has to end the test here.
    ASSERT_NE(framed, store->photos().end());
    EXPECT_TRUE(run(store->markFramed(framed->id)));

    EXPECT_TRUE(run(store->openDirectory(id)));
    // The photo is searched for again by name, because the earlier iterator points into the list
    // shown before the folder was opened.
    auto reopened = std::find_if(store->photos().begin(), store->photos().end(),
                                 [](const auto& p) { return p.filename == "IMG_2.jpg"; });
    ASSERT_NE(reopened, store->photos().end());
    EXPECT_TRUE(reopened->hasFrame);
    // IMG_1.jpg lies in the same folder, so a count of one shows that the mark belongs to the file
    // and does not spread to its neighbours.
    EXPECT_EQ(std::count_if(store->photos().begin(), store->photos().end(), [](const auto& p) { return p.hasFrame; }),
              1);
}

TEST_F(StoreTest, AFailedFramedCommitSaysSoAndMarksNothing)
{
    auto a = photo("/p/a.jpg");
    // The fake is shared with the store, so the commit itself fails. Unlike a photo that merely
    // left the list, this does leave a message for the user.
    harness.receipts->fail = true;
    auto store = harness.make({a});
    EXPECT_FALSE(run(store->markFramed(a.id)));
    // Re-indexing cannot repair the receipts file, so the message promises no retry.
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("成品已写入，但 Framed 状态保存失败。"));
    // The mark is set after the receipt has been stored, so a failed commit leaves the photo as it
    // was.
    EXPECT_FALSE(store->photos()[0].hasFrame);
}

TEST_F(StoreTest, AddingTheSameFolderAgainKeepsItsIdAndOneEntry)
{
    QString folder = temp.path() + "/Trip 2";
    writePhotos(folder, 2);
    // In plain text order "Trip 10" would come before "Trip 2". The folder list compares the
    // numbers, so "Trip 2" is expected first although both are in the list.
    writePhotos(temp.path() + "/Trip 10", 1);
    auto store = harness.make();
    run(store->addDirectory(folder));
    QUuid id = store->directories().front().id;
    QFile::link(folder, temp.path() + "/alias");
    // The link and the ".." step both lead back to the first folder. The paths have to be resolved
    // before they are compared, or this would become a third entry with its own id.
    run(store->addDirectory(temp.path() + "/alias/../alias"));
    run(store->addDirectory(temp.path() + "/Trip 10"));
    ASSERT_EQ(store->directories().size(), 2u);
    EXPECT_EQ(store->directories()[0].id, id);
    EXPECT_EQ(store->directories()[0].name, QStringLiteral("Trip 2"));
    // Decoding what was saved and comparing it with the list in memory shows that the stored copy
    // was updated after the last change.
    auto stored = decodePhotoDirectories(*harness.defaults->dataValue("photoDirectories"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, store->directories());
}

TEST_F(StoreTest, AStaleBookmarkIsRenewedWithTheCanonicalPath)
{
    QString folder = temp.path() + "/Real";
    writePhotos(folder, 1);
    QFile::link(folder, temp.path() + "/link");
    auto store = harness.make();
    run(store->addDirectory(folder));
    QUuid id = store->directories().front().id;

    // The system reports the bookmark stale and resolves it through a link.
    auto services = harness.services();
    // The second value marks the bookmark as stale. The path goes through the link and ends in
    // "/.", so it differs as text from the folder's canonical path.
    services.resolveBookmark = [&](const QByteArray&) {
        return std::optional<ResolvedBookmark>(ResolvedBookmark{temp.path() + "/link/.", true});
    };
    // Built on the same defaults, so the folder and its id come from the list the first store
    // saved.
    PhotoLibraryStore restarted({}, *harness.defaults, services, harness.options());
    EXPECT_TRUE(run(restarted.openDirectory(id)));
    EXPECT_EQ(restarted.directories().front().path, QFileInfo(folder).canonicalFilePath());
    // If the path through the link had been kept, this add could not match it by path and the
    // folder would be listed twice.
    run(restarted.addDirectory(folder));
    EXPECT_EQ(restarted.directories().size(), 1u);
}

TEST_F(StoreTest, OpeningAnUnknownOrDisconnectedFolder)
{
    auto store = harness.make();
    // An id that is not in the list gives false without an error, whereas a listed folder that
    // cannot be reached tells the user its name.
    EXPECT_FALSE(run(store->openDirectory(QUuid::createUuid())));
    EXPECT_FALSE(store->importError());

    // The folder is stored with an empty bookmark, and its path is not created, as with a memory
    // card that has been taken out.
    PhotoDirectory gone{QUuid::createUuid(), "Card", temp.path() + "/card", {}, 4};
    harness.defaults->setData("photoDirectories", encodePhotoDirectories({gone}));
    auto restarted = harness.make();
    EXPECT_FALSE(run(restarted->openDirectory(gone.id)));
    EXPECT_TRUE(restarted->importError()->contains("“Card”"));
    // The failed attempt must also end the importing state, or the library would go on looking
    // busy.
    EXPECT_FALSE(restarted->isImporting());
    EXPECT_FALSE(restarted->isDirectoryReachable(gone));
}

TEST_F(StoreTest, ImportsEndInTheRightView)
{
    writePhotos(temp.path() + "/A", 1);
    writeFile(temp.path() + "/IMG_10.jpg");
    writeFile(temp.path() + "/IMG_2.jpg");
    writeFile(temp.path() + "/notes.txt");
    auto store = harness.make();

    run(store->importItems({temp.path() + "/notes.txt"}));
    EXPECT_EQ(store->importError(), QStringLiteral("没有找到受支持的照片文件或目录。"));

    // The files are passed with 10 before 2 and come back in number order, so the view does not
    // follow the order of selection.
    run(store->importItems({temp.path() + "/IMG_10.jpg", temp.path() + "/IMG_2.jpg"}));
    EXPECT_EQ(store->folderName(), QStringLiteral("所选照片"));
    ASSERT_EQ(store->photos().size(), 2u);
    EXPECT_EQ(store->photos()[0].filename, QStringLiteral("IMG_2.jpg"));
    // Loose files are shown without being added to the folder list, while the single folder
    // imported next is added and selected.
    EXPECT_TRUE(store->directories().empty());

    run(store->importItems({temp.path() + "/A"}));
    EXPECT_EQ(store->directories().size(), 1u);
    EXPECT_EQ(store->selectedDirectoryID(), store->directories().front().id);
}

// A dropped file larger than any photo is never read: the others are imported and the user is
// told what was left out; dropped alone, the library keeps what it showed.
TEST_F(StoreTest, ADroppedFileLargerThanAnyPhotoIsNotReadAndIsTold)
{
    writePhotos(temp.path() + "/A", 1);
    writeFile(temp.path() + "/small.jpg");
    QFile huge(temp.path() + "/huge.jpg");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The cast makes the shift run in 64 bits: 20 << 30 is 21474836480 bytes, which does not fit a
    // 32-bit int. That is far above the 4 GB named in the message.
    ASSERT_TRUE(huge.resize(qint64(20) << 30)); // sparse: no disk space
    huge.close();
    const QString told = QStringLiteral("有 1 个照片文件大于 4 GB，无法读取，未能加入图库。");
    auto store = harness.make();
    // A folder is shown first so that the next import has a view to preserve.
    run(store->importItems({temp.path() + "/A"}));
    const auto shown = store->selectedDirectoryID();
    ASSERT_TRUE(shown);
    // Reads are compared with this count, because importing the folder has already read one photo.
    const int readsBefore = harness.reads->count();

    run(store->importItems({temp.path() + "/huge.jpg"}));
    EXPECT_EQ(harness.reads->count(), readsBefore);
    EXPECT_EQ(store->importError(), told);
    EXPECT_EQ(store->importErrorKind(), borealith::library::ImportErrorKind::filesLeftOut);
    EXPECT_EQ(store->selectedDirectoryID(), shown);
    EXPECT_EQ(store->photos().size(), 1u);

    run(store->importItems({temp.path() + "/huge.jpg", temp.path() + "/small.jpg"}));
    // One more read than before: small.jpg was read and huge.jpg was not.
    EXPECT_EQ(harness.reads->count(), readsBefore + 1);
    ASSERT_EQ(store->photos().size(), 1u);
    EXPECT_EQ(store->photos()[0].filename, QStringLiteral("small.jpg"));
    // The message stays although the import itself succeeded, since one of the chosen files is
    // missing from the view.
    EXPECT_EQ(store->importError(), told);
}

TEST_F(StoreTest, AnImportedFolderWithoutPhotosLeavesTheLibraryAsItWas)
{
    writePhotos(temp.path() + "/A", 2);
    writeFile(temp.path() + "/emptydir/notes.txt");
    auto store = harness.make();
    run(store->importItems({temp.path() + "/A"}));
    const auto shown = store->selectedDirectoryID();
    ASSERT_TRUE(shown);

    // The folder must be found to hold photos before it is added or shown. Otherwise the
    // selection, the name and the grid would already be gone when the error appears.
    run(store->importItems({temp.path() + "/emptydir"}));
    EXPECT_EQ(store->importError(), QStringLiteral("该目录中没有找到受支持的照片或 RAW 文件。"));
    EXPECT_EQ(store->selectedDirectoryID(), shown);
    EXPECT_EQ(store->folderName(), QStringLiteral("A"));
    EXPECT_EQ(store->photos().size(), 2u);
    EXPECT_EQ(store->directories().size(), 1u);
}

TEST_F(StoreTest, ACancelledImportEndsQuietly)
{
    writeFile(temp.path() + "/IMG_1.jpg");
    auto store = harness.make();
    borealith::platform::CancellationToken token;
    // The token is cancelled before the import starts, so this covers an import that has to stop
    // at its first check. Cancelling is the user's choice and not an error, yet the importing
    // state still has to end.
    token.cancel();
    run(store->importItems({temp.path() + "/IMG_1.jpg"}, token));
    EXPECT_FALSE(store->importError());
    EXPECT_FALSE(store->isImporting());
}

TEST_F(StoreTest, MaintenanceActionsLeaveTheirMessages)
{
    auto store = harness.make();
    // Each action replaces the message of the one before, so every check must directly follow its
    // own action.
    run(store->clearThumbnailCache());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("缩略图缓存已清除。"));
    EXPECT_EQ(store->thumbnailCacheStats(), borealith::imaging::PhotoThumbnailCacheStats{});
    store->clearStorageActionMessage();
    EXPECT_FALSE(store->storageActionMessage());

    harness.thumbnails->fail = true;
    run(store->clearThumbnailCache());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("无法清除缩略图缓存。"));

    run(store->clearIndexFiles());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("索引文件已清除；下次打开目录时将自动重建。"));
    harness.index->failRemovals = true;
    run(store->clearIndexFiles());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("无法清除索引文件。"));

    // No folder was ever opened in this store, so there is nothing to rebuild and the user is
    // asked to choose one first.
    run(store->rebuildCurrentDirectoryIndex());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("请先在图库中选择一个目录。"));
    EXPECT_EQ(run(store->prepareIndexStoragePath()), std::optional<QString>(harness.index->root));
}

TEST_F(StoreTest, AStorageRefreshOvertakenByANewerOneKeepsTheNewerFigures)
{
    auto store = harness.make();
    harness.thumbnails->clock = &harness.clock;
    // The first measurement takes two seconds and the second one, so the refresh that starts first
    // finishes last.
    harness.thumbnails->measureSeconds = {2.0, 1.0};

    // The figures change between the two calls so that the results can be told apart: 5 and 500
    // belong to the older refresh, 1 and 100 to the newer.
    harness.thumbnails->figures = {5, 500};
    auto slow = store->refreshStorageStats();
    harness.thumbnails->figures = {1, 100};
    auto fast = store->refreshStorageStats();

    harness.clock.advance(borealith::platform::seconds(1.0));
    EXPECT_EQ(store->thumbnailCacheStats(), (borealith::imaging::PhotoThumbnailCacheStats{1, 100}));
    // At two seconds the older refresh ends. Its 5 and 500 arrive late and must be dropped,
    // because a newer refresh has already reported.
    harness.clock.advance(borealith::platform::seconds(1.0));
    run(std::move(fast));
    run(std::move(slow));
    EXPECT_EQ(store->thumbnailCacheStats(), (borealith::imaging::PhotoThumbnailCacheStats{1, 100}));
}

// A folder large enough that a first scan shows part of it before the rest.
TEST_F(StoreTest, RebuildingReadsEveryFileAgain)
{
    writePhotos(temp.path() + "/F", 30);
    auto store = harness.make();
    run(store->addDirectory(temp.path() + "/F"));
    // Forgets the reads of the first scan, so the 30 counted later belong to the rebuild alone.
    harness.reads->clear();
    // Ties each path to its photo's id, so that comparing two such maps shows both a missing file
    // and a photo that was given a new id.
    const auto photosByPath = [&] {
        std::map<QString, QUuid> ids;
        for (const borealith::photo::PhotoAsset& photo : store->photos()) ids[photo.filePath()] = photo.id;
        return ids;
    };
    const std::map<QString, QUuid> before = photosByPath();
    // How many photos the list holds as they were.
    ChangeRecorder<std::size_t> kept([&] {
        std::size_t count = 0;
        // Each comparison adds 0 or 1. The count check comes first because at throws for a path
        // that was not there before the rebuild.
        for (const auto& [path, id] : photosByPath()) count += before.count(path) && before.at(path) == id;
        return count;
    });
    run(store->rebuildCurrentDirectoryIndex());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("当前目录索引已重建。"));
    EXPECT_EQ(harness.reads->count(), 30);
    EXPECT_EQ(store->indexStorageStats().indexedPhotoCount, 30);
    // Read again, each photo is still the same photo, and none leaves the list on the way: what
    // refers to it (a framing session, the stage, the selection) still finds it.
    for (const std::size_t count : kept.values) EXPECT_EQ(count, 30u);
    // The map comparison covers the end state, while the recorded counts above cover the steps on
    // the way. A list that was emptied and filled again with the old ids would pass this check but
    // fail that one.
    EXPECT_EQ(photosByPath(), before);
}

TEST_F(StoreTest, TheFixtureLibraryReplacesTheStoredFolders)
{
    // Stored beforehand so that there is a folder list for the fixture library to take the place
    // of.
    PhotoDirectory stored{QUuid::createUuid(), "X", "/x", {}, 1};
    harness.defaults->setData("photoDirectories", encodePhotoDirectories({stored}));
    harness.startup.fixtureLibrary = uiTestFixturePhotos();
    auto store = harness.make();
    EXPECT_TRUE(store->directories().empty());
    // Stops the test if the count is wrong, because the checks below index up to 18.
    ASSERT_EQ(store->photos().size(), 19u);
    EXPECT_EQ(store->photos()[0].filename, QStringLiteral("UI-Test-01.ARW"));
    EXPECT_EQ(store->photos()[0].format, PhotoFormat::arw);
    EXPECT_TRUE(store->photos()[0].metadata.coordinate.has_value());
    EXPECT_EQ(store->photos()[18].filename, QStringLiteral("UI-Test-19.JPG"));
    EXPECT_TRUE(store->photos()[5].fileURL.has_value());
    // The stored folders are left out of this run but not erased, so they remain for a start
    // without the fixture library.
    EXPECT_EQ(harness.defaults->dataValue("photoDirectories").has_value(), true);
}

TEST_F(StoreTest, AStoredFolderListThatDoesNotDecodeIsEmpty)
{
    // Data that cannot be decoded must not keep the store from starting. It falls back to no
    // folders and the default title.
    harness.defaults->setData("photoDirectories", QByteArray("{broken"));
    auto store = harness.make();
    EXPECT_TRUE(store->directories().empty());
    EXPECT_EQ(store->folderName(), QStringLiteral("图库"));
}

} // namespace

namespace {

TEST_F(StoreTest, SampleCollectionsHideShowAndOpen)
{
    writePhotos(temp.path() + "/samples", 3);
    borealith::library::SampleCollectionCatalog catalog;
    borealith::library::SampleCollection nature;
    nature.id = "nature";
    nature.title = QStringLiteral("自然");
    for (int i = 1; i <= 3; ++i)
        nature.photoURLs.push_back(QUrl::fromLocalFile(temp.path() + QString("/samples/IMG_%1.jpg").arg(i)));
    // A copy with the same title and photos, so the two collections are told apart by id alone.
    borealith::library::SampleCollection city = nature;
    city.id = "city";
    catalog.collections = {nature, city};
    auto services = harness.services();
    services.sampleCatalog = catalog;
    PhotoLibraryStore store({}, *harness.defaults, services, harness.options());

    store.setSampleCollectionHidden("city", true);
    // Hiding the same collection twice must store its id once.
    store.setSampleCollectionHidden("city", true);
    EXPECT_EQ(harness.defaults->stringListValue("borealith.mac.hiddenSampleCollections"), QStringList{"city"});
    ASSERT_EQ(store.visibleSampleCollections().size(), 1u);

    // An unknown id gives false and leaves the store free to open another collection right after.
    EXPECT_FALSE(run(store.openSampleCollection("missing")));
    EXPECT_TRUE(run(store.openSampleCollection("nature")));
    EXPECT_EQ(store.selectedSampleCollectionID(), QStringLiteral("nature"));
    EXPECT_EQ(store.folderName(), QStringLiteral("自然"));
    EXPECT_EQ(store.photos().size(), 3u);
    EXPECT_FALSE(store.isImporting());

    writePhotos(temp.path() + "/F", 1);
    // Opening a real folder has to end the sample selection, or both would count as the source of
    // the photos shown.
    run(store.addDirectory(temp.path() + "/F"));
    EXPECT_FALSE(store.selectedSampleCollectionID());
}

} // namespace
