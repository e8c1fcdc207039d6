/*
 * Tests the object that holds the canvas centres while the app runs: it loads them asynchronously,
 * takes in moved and newly placed photos, and writes the table after a short wait. Time comes from
 * a test clock, so a write falls due when a test advances it, and flushPendingWrites or
 * waitForWrites then lets the writer finish before the file is examined. Most tests load the store
 * first, because changes made earlier are held back or dropped. Several delete the file after a
 * settled write, so that a file found later proves a further write.
 */
#include "browser/spatial/CanvasLayoutStore.h"

#include "browser/spatial/CanvasLayoutFile.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "support/TestClock.h"
#include "support/AwaitObserved.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

namespace borealith::browser {
namespace {

using platform::seconds;

// Each call makes a new id, so two photos of the same size still count as different ones. The
// default size has the ratio 3:2.
photo::PhotoAsset photo(qint64 width = 3000, qint64 height = 2000)
{
    photo::PhotoAsset asset;
    asset.id = QUuid::createUuid();
    asset.filename = QStringLiteral("photo.jpg");
    asset.metadata.pixelWidth = width;
    asset.metadata.pixelHeight = height;
    return asset;
}

// Each test makes its stores as local objects, so they are destroyed before the defaults and the
// clock that were handed to them.
class CanvasLayoutStoreTest : public ::testing::Test {
protected:
    // No filePath leaves the choice of file to the store, which also looks at the launch
    // arguments. Their first entry is the program name.
    std::unique_ptr<CanvasLayoutStore> makeStore(std::optional<QString> filePath, std::optional<QString> legacy = {},
                                                 QStringList arguments = {QStringLiteral("borealith")})
    {
        return std::make_unique<CanvasLayoutStore>(std::move(filePath), std::move(legacy), defaults.get(),
                                                   platform::LaunchArguments(std::move(arguments)), clock);
    }
    // Waits for the load to end, so merges made through this store take effect at once.
    std::unique_ptr<CanvasLayoutStore> makeLoadedStore()
    {
        auto store = makeStore(path);
        testing::awaitTask(store->loadIfNeeded());
        return store;
    }
    // Returns nullopt both for a missing file and for one that doesn't decode. Tests that care
    // about absence therefore use QFile::exists.
    std::optional<SpatialCenters> fileContents(CanvasLayoutStore& store, const QString& file)
    {
        store.flushPendingWrites(); // waits for the writer, whatever it has queued
        const auto bytes = platform::files::readFile(file);
        return bytes ? decodeCanvasEntries(*bytes) : std::nullopt;
    }
    // Lets the wait for the write run out, then waits for the writer to finish.
    void settle(CanvasLayoutStore& store, double secondsToWait = CanvasLayoutStore::writeDelaySeconds)
    {
        clock.advance(seconds(secondsToWait));
        store.flushPendingWrites();
    }

    testing::TempFolder folder;
    QString path = folder.file(CanvasLayoutFile::fileName);
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    borealith::testing::TestClock clock;
};

TEST_F(CanvasLayoutStoreTest, LoadingTwiceBeforeTheLoadEndsSharesOneLoad)
{
    const QUuid id = QUuid::createUuid();
    ASSERT_TRUE(writeCanvasEntries({{id, {5, 6}}}, path));
    auto store = makeStore(path);
    bool firstDone = false;
    // The pointers are passed as parameters and not captured. A coroutine's parameters are copied
    // into its frame, whereas captures would belong to the lambda object, which is gone at the end
    // of this statement while the task is still suspended.
    auto first = [](CanvasLayoutStore* store, bool* done) -> QCoro::Task<void> {
        co_await store->loadIfNeeded();
        *done = true;
    }(store.get(), &firstDone);
    // The first call has begun the load but not finished it, which makes the call on the next line
    // a second one during the same load.
    EXPECT_FALSE(store->isLoaded());
    testing::awaitTask(store->loadIfNeeded());
    EXPECT_TRUE(store->isLoaded());
    EXPECT_EQ(store->centers(), (SpatialCenters{{id, {5, 6}}}));
    // The task holds bare pointers to the store and to firstDone, so it has to finish before
    // either goes out of scope.
    testing::awaitTask(std::move(first));
    EXPECT_TRUE(firstDone);
    testing::awaitTask(store->loadIfNeeded()); // loaded: returns at once
}

TEST_F(CanvasLayoutStoreTest, DragsMadeBeforeTheFileLoadedAreKept)
{
    const QUuid onFile = QUuid::createUuid();
    const QUuid dragged = QUuid::createUuid();
    // The dragged photo has a place in the file as well, so the load must choose between (2, 2)
    // and the drag to (300, 400).
    ASSERT_TRUE(writeCanvasEntries({{onFile, {1, 1}}, {dragged, {2, 2}}}, path));
    auto store = makeStore(path);
    store->mergeCenters({{dragged, {300, 400}}});
    EXPECT_TRUE(store->centers().isEmpty()); // nothing changes before the load

    testing::awaitTask(store->loadIfNeeded());
    // The drag held back during the load is applied over the file's centres, and photos that
    // weren't dragged keep what the file says.
    const SpatialCenters expected{{onFile, {1, 1}}, {dragged, {300, 400}}};
    EXPECT_EQ(store->centers(), expected);
    settle(*store);
    EXPECT_EQ(fileContents(*store, path), expected);
}

TEST_F(CanvasLayoutStoreTest, ABurstOfMergesIsWrittenOnceAQuarterSecondAfterTheLast)
{
    auto store = makeLoadedStore();
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid(), third = QUuid::createUuid();
    store->mergeCenters({{first, {1, 0}}});
    clock.advance(seconds(0.1));
    store->mergeCenters({{second, {2, 0}}});
    clock.advance(seconds(0.1));
    store->mergeCenters({{third, {3, 0}}});
    clock.advance(seconds(0.24)); // 0.44 s after the first merge, 0.24 s after the last
    // Lets a write that had already started finish. Without this, the missing file might just mean
    // that the writer was not done yet.
    store->waitForWrites();
    EXPECT_FALSE(QFile::exists(path));
    // Brings the wait after the last merge to 0.25 s. Each merge starts the wait again, so the
    // 0.44 s since the first one did not count.
    clock.advance(seconds(0.01));
    store->waitForWrites();
    EXPECT_EQ(fileContents(*store, path), (SpatialCenters{{first, {1, 0}}, {second, {2, 0}}, {third, {3, 0}}}));
}

TEST_F(CanvasLayoutStoreTest, MergesThatChangeNothingWriteNothing)
{
    auto store = makeLoadedStore();
    const QUuid id = QUuid::createUuid();
    store->mergeCenters({{id, {1, 2}}});
    settle(*store);
    // With the file gone, any further write would create it again and be seen.
    ASSERT_TRUE(QFile::remove(path));

    // The same centre again and an empty table are the two ways a merge can change nothing.
    store->mergeCenters({{id, {1, 2}}});
    store->mergeCenters({});
    settle(*store);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CanvasLayoutStoreTest, NothingIsSeededOrMergedBeforeTheLoad)
{
    auto store = makeStore(path);
    // Before the load the store can't know which photos already have a place, so seeding now could
    // give new places to photos whose centres are still in the file.
    store->seedMissingCenters({photo()});
    // One second is four times the usual delay, so a write that had been scheduled would have been
    // made.
    settle(*store, 1);
    EXPECT_TRUE(store->centers().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CanvasLayoutStoreTest, SeedingGivesNewPhotosTheirCanvasPlaceOnce)
{
    auto store = makeLoadedStore();
    // A photo whose height was not read lays out as 3:2: 210 × 140, bottom edge at 70.
    const photo::PhotoAsset placed = photo(3000, 0);
    store->mergeCenters({{placed.id, {0, 0}}});
    const photo::PhotoAsset fresh = photo(1000, 1000);
    store->seedMissingCenters({placed, fresh});
    EXPECT_EQ(store->centers().value(placed.id), SpatialPhotoCenter({0, 0}));
    // The new photo is square, 210 × 210, and alone in its block, so x is 0. Its centre lies below
    // the placed tile's edge at 70 by the gap of 48 and half its own height, 105, giving 223.
    EXPECT_EQ(store->centers().value(fresh.id), SpatialPhotoCenter({0, 70 + 48 + 105}));
    settle(*store);
    ASSERT_TRUE(QFile::remove(path));

    store->seedMissingCenters({placed, fresh}); // both have centres now
    settle(*store);
    EXPECT_FALSE(QFile::exists(path));
}

// A long list is seeded off the main thread: its centres are those a seeding on the spot gives,
// and a drag made while they are worked out stays.
TEST_F(CanvasLayoutStoreTest, ALongListsCentresLandLaterAndNeverOverADragMadeMeanwhile)
{
    // Shared ownership lets the worker go on reading the list after the call that handed it over
    // has returned.
    auto list = std::make_shared<std::vector<photo::PhotoAsset>>();
    // The list is exactly as long as the count from which seeding is done off the main thread. The
    // widths run from 1000 to 4000 at a height of 2000, so the ratios vary from 0.5 to 2.
    for (std::size_t i = 0; i < CanvasLayoutStore::asyncSeedPhotoCount; ++i)
        list->push_back(photo(1000 + qint64(i % 7) * 500, 2000));
    const QUuid dragged = (*list)[3].id;
    // The reference store has its own file, so its writes can't reach the one that the stores in
    // the loop load from.
    auto reference = makeStore(folder.file(QStringLiteral("reference.json")));
    testing::awaitTask(reference->loadIfNeeded());
    reference->seedMissingCenters(*list);
    ASSERT_EQ(reference->centers().size(), qsizetype(list->size()));

    for (const bool dragMeanwhile : {false, true}) {
        SCOPED_TRACE(dragMeanwhile ? "a drag meanwhile" : "no drag");
        auto store = makeLoadedStore();
        store->seedMissingCentersSoon(list);
        // The call returns before any centre is set, which leaves room for the drag below.
        EXPECT_TRUE(store->centers().isEmpty());
        // This photo now has a centre that the worker didn't know of when it started. When the
        // results land, they must skip it.
        if (dragMeanwhile) store->mergeCenters({{dragged, {5000, -7000}}});
        // The size is a usable end condition in both rounds: a drag adds one of the listed ids
        // early, and the total is reached only when the others have landed.
        ASSERT_TRUE(testing::awaitObserved([&] { return store->centers().size() == qsizetype(list->size()); }));
        SpatialCenters expected = reference->centers();
        if (dragMeanwhile) expected.insert(dragged, {5000, -7000});
        EXPECT_EQ(store->centers(), expected);
        // The store is destroyed before the file is removed, because its destructor makes a write
        // that is still waiting. In the other order the file could come back and be loaded in the
        // next round.
        store.reset();
        QFile::remove(path);
    }
}

TEST_F(CanvasLayoutStoreTest, TheFileListsEveryCentreSortedById)
{
    auto store = makeLoadedStore();
    SpatialCenters centers;
    for (int i = 0; i < 20; ++i) centers.insert(QUuid::createUuid(), {double(i), 0});
    store->mergeCenters(centers);
    settle(*store);
    const QByteArray bytes = platform::files::readFile(path).value_or(QByteArray());
    // Comparing the bytes and not the decoded table also covers the order of the entries.
    EXPECT_EQ(bytes, encodeCanvasEntries(centers));
}

TEST_F(CanvasLayoutStoreTest, AWriteStillWaitingIsMadeAtQuit)
{
    auto store = makeLoadedStore();
    const QUuid id = QUuid::createUuid();
    store->mergeCenters({{id, {9, 9}}});
    // The clock isn't advanced, so the write is still waiting here. The signal is raised by name
    // through the meta-object, and the direct connection runs the connected slots before this line
    // returns.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    // Reads the file without calling the store again, so the write can have come only from the
    // quit signal.
    EXPECT_EQ(platform::files::readFile(path).value_or(QByteArray()), encodeCanvasEntries({{id, {9, 9}}}));
}

TEST_F(CanvasLayoutStoreTest, AWriteStillWaitingIsMadeWhenTheStoreGoes)
{
    auto store = makeLoadedStore();
    const QUuid id = QUuid::createUuid();
    store->mergeCenters({{id, {4, 4}}});
    // The destructor has to finish the write before it returns, since the file is read straight
    // afterwards.
    store.reset();
    EXPECT_EQ(platform::files::readFile(path).value_or(QByteArray()), encodeCanvasEntries({{id, {4, 4}}}));
}

TEST_F(CanvasLayoutStoreTest, ACorruptFileIsReplacedByTheNextWrite)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[{\"photoID\":");
    // Closing flushes the bytes, so the store finds the broken text and not an empty file.
    file.close();
    auto store = makeLoadedStore();
    // A file that can't be decoded still ends in the loaded state, with no centres. Otherwise
    // later merges would be held back for good.
    EXPECT_TRUE(store->isLoaded());
    EXPECT_TRUE(store->centers().isEmpty());
    const QUuid id = QUuid::createUuid();
    store->mergeCenters({{id, {1, 1}}});
    settle(*store);
    EXPECT_EQ(fileContents(*store, path), (SpatialCenters{{id, {1, 1}}}));
}

TEST_F(CanvasLayoutStoreTest, TheUsualStoreMigratesTheLegacyCopyFromACorruptFile)
{
    // No file given: the file in Application Support and the legacy copy in the defaults.
    const QString usual = platform::AppPaths::applicationSupport() + QLatin1Char('/') + CanvasLayoutFile::fileName;
    // This path lies outside the test's temporary folder and is used by more than one test, so it
    // is cleared before and after.
    QFile::remove(usual);
    ASSERT_TRUE(platform::files::writeAtomically(usual, "not json"));
    const SpatialCenters legacy{{QUuid::createUuid(), {12, 34}}};
    defaults->setString(CanvasLayoutFile::legacyDefaultsKey, QString::fromUtf8(encodeCanvasEntries(legacy)));

    // Without a path or legacy text the store uses the usual file and may read and clear the key
    // in the defaults.
    auto store = makeStore(std::nullopt);
    EXPECT_EQ(store->filePath(), usual);
    EXPECT_TRUE(store->readsStandardDefaults());
    testing::awaitTask(store->loadIfNeeded());
    EXPECT_EQ(store->centers(), legacy);
    EXPECT_EQ(fileContents(*store, usual), legacy);
    // The key goes once the centres have been written to the file, as the line before confirms.
    EXPECT_FALSE(defaults->contains(CanvasLayoutFile::legacyDefaultsKey));
    QFile::remove(usual);
}

TEST_F(CanvasLayoutStoreTest, ALaterWriteRemovesALegacyCopyThatAValidFileKeptInPlace)
{
    const QString usual = platform::AppPaths::applicationSupport() + QLatin1Char('/') + CanvasLayoutFile::fileName;
    ASSERT_TRUE(writeCanvasEntries({{QUuid::createUuid(), {1, 1}}}, usual));
    defaults->setString(CanvasLayoutFile::legacyDefaultsKey, QStringLiteral("[]"));
    auto store = makeStore(std::nullopt);
    testing::awaitTask(store->loadIfNeeded());
    // The load took the valid file and wrote nothing, so the legacy copy is still there at this
    // point.
    EXPECT_TRUE(defaults->contains(CanvasLayoutFile::legacyDefaultsKey));
    store->mergeCenters({{QUuid::createUuid(), {2, 2}}});
    // The first write after the load succeeds, and from then on the file holds everything, so the
    // old key is cleared.
    settle(*store);
    EXPECT_FALSE(defaults->contains(CanvasLayoutFile::legacyDefaultsKey));
    QFile::remove(usual);
}

TEST_F(CanvasLayoutStoreTest, AFixtureRunWritesToItsOwnTemporaryFolderAndLeavesTheLegacyCopy)
{
    defaults->setString(CanvasLayoutFile::legacyDefaultsKey,
                        QString::fromUtf8(encodeCanvasEntries({{QUuid::createUuid(), {5, 5}}})));
    // The path is left out as in the usual case, and the launch argument alone turns the store to
    // a temporary file.
    auto store = makeStore(std::nullopt, std::nullopt,
                           {QStringLiteral("borealith"), QStringLiteral("-BorealithUITestFixtureLibrary")});
    // Ends the test if there is no path, before the optional is dereferenced below.
    ASSERT_TRUE(store->filePath());
    EXPECT_TRUE(store->filePath()->startsWith(platform::AppPaths::privateTemporary() +
                                              QStringLiteral("/BorealithUITestFixtureLibrary-")));
    EXPECT_FALSE(store->readsStandardDefaults());
    testing::awaitTask(store->loadIfNeeded());
    // The defaults hold one centre, so an empty table shows that the legacy copy wasn't read.
    EXPECT_TRUE(store->centers().isEmpty());
    const QUuid id = QUuid::createUuid();
    store->mergeCenters({{id, {1, 1}}});
    settle(*store);
    EXPECT_EQ(fileContents(*store, *store->filePath()), (SpatialCenters{{id, {1, 1}}}));
    // Even a successful write leaves the key alone here, unlike in the usual store.
    EXPECT_TRUE(defaults->contains(CanvasLayoutFile::legacyDefaultsKey));
    QFile::remove(*store->filePath());
}

} // namespace
} // namespace borealith::browser
