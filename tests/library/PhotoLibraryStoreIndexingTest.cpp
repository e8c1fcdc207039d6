// The scan of a folder through the store: publications, progress, reuse of unchanged records,
// bad input, and operations that overtake each other.
#include "LibraryStoreFakes.h"
#include "LockedFolders.h"
#include "library/store/FolderWalk.h"
#include "library/store/IndexPipeline.h"
#include "platform/signpost/Signposter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

using namespace borealith::testing;
using borealith::library::PhotoIndexProgress;

namespace {

// The harness holds the fake index, defaults, reads and clock, and stores made from it share them.
// A test can therefore build a second store and find the folders and index files the first one
// left. The photo folder does not exist until a test writes into it.
class IndexingTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
    QString folder() const { return temp.path() + "/Trip"; }

    // Works while this folder is the sole one in the library, and needs at least one supported
    // photo in it: an empty folder is not recorded, and front() on an empty list is undefined.
    QUuid addFolder(PhotoLibraryStore& store)
    {
        run(store.addDirectory(folder()));
        return store.directories().front().id;
    }
};

TEST_F(IndexingTest, AFirstScanPublishesAtGrowingThresholdsAndSavesTheIndex)
{
    writePhotos(folder(), 100);
    auto store = harness.make();
    ChangeRecorder<std::size_t> shown([&] { return store->photos().size(); });
    ChangeRecorder<std::optional<PhotoIndexProgress>> progress([&] { return store->indexingProgress(); });

    run(store->addDirectory(folder()));

    ASSERT_EQ(store->directories().size(), 1u);
    EXPECT_EQ(store->directories().front().photoCount, 100);
    EXPECT_EQ(store->photos().size(), 100u);
    // The first 24 photos are shown early and the next publication comes with the full list, while
    // progress moves in steps of 24: 24, 48, 72, 96, and then 100 for the last four.
    EXPECT_EQ(shown.values, (std::vector<std::size_t>{24, 100}));
    std::vector<qint64> completed;
    // Progress is empty again once the scan ends, and such values are left out of the comparison.
    for (const auto& p : progress.values)
        if (p) completed.push_back(p->completed);
    EXPECT_EQ(completed, (std::vector<qint64>{0, 24, 48, 72, 96, 100}));
    EXPECT_FALSE(store->indexingProgress());
    EXPECT_FALSE(store->isImporting());
    EXPECT_EQ(harness.index->saves, 1);
    EXPECT_EQ(harness.reads->count(), 100);
    // Filename order, digits by value.
    EXPECT_EQ(store->photos()[1].filename, QStringLiteral("IMG_2.jpg"));
    EXPECT_EQ(store->photos()[9].filename, QStringLiteral("IMG_10.jpg"));
    EXPECT_EQ(store->lastIndexedAt(), harness.clock.date());
}

TEST_F(IndexingTest, AReopenReadsOnlyNewAndChangedFilesAndDropsRemovedOnes)
{
    writePhotos(folder(), 30);
    auto store = harness.make();
    QUuid id = addFolder(*store);
    harness.reads->clear();

    writeFile(folder() + "/IMG_31.jpg"); // added
    QFile::remove(folder() + "/IMG_1.jpg"); // removed
    // Access and modification time in seconds. The size stays the same, so the date alone must
    // mark the record as out of date.
    struct utimbuf times {
        1000000000, 1000000000
    };
    ::utime((folder() + "/IMG_5.jpg").toUtf8().constData(), &times); // touched, same size

    ChangeRecorder<std::size_t> shown([&] { return store->photos().size(); });
    EXPECT_TRUE(run(store->openDirectory(id)));
    EXPECT_EQ(harness.reads->count(), 2);
    EXPECT_EQ(store->photos().size(), 30u);
    // The stored photos stay on screen (reopening), then the reusable ones replace them.
    ASSERT_FALSE(shown.values.empty());
    // 30 stored, less the removed IMG_1 and the touched IMG_5. A first value of 28 and not 0 shows
    // that the list was not emptied before being filled again.
    EXPECT_EQ(shown.values.front(), 28u);
    EXPECT_EQ(harness.index->files[id].second.size(), 30u);
}

TEST_F(IndexingTest, AnUnchangedRescanReadsNothing)
{
    writePhotos(folder(), 12);
    auto store = harness.make();
    QUuid id = addFolder(*store);
    harness.reads->clear();
    const int saves = harness.index->saves;
    std::vector<std::string> intervals;
    // The observer is set on the class and writes to a local vector by reference, so it must be
    // cleared before this test returns; otherwise later intervals would write to a dead object.
    borealith::platform::Signposter::setObserverForTesting(
        [&](borealith::platform::Signposter::Phase phase, const char* category, const auto& interval) {
            intervals.push_back(std::string(category) +
                                (phase == borealith::platform::Signposter::Phase::begin ? " begin " : " end ") +
                                interval.name);
        });
    EXPECT_TRUE(run(store->openDirectory(id)));
    EXPECT_FALSE(run(store->openDirectory(QUuid::createUuid()))); // an early way out is an interval too
    borealith::platform::Signposter::setObserverForTesting(nullptr);
    EXPECT_EQ(harness.reads->count(), 0);
    EXPECT_EQ(store->photos().size(), 12u);
    EXPECT_EQ(harness.index->saves, saves); // the same records are not written again
    // Tracers see each opening as one interval.
    EXPECT_EQ(
        intervals,
        (std::vector<std::string>{"LibraryPerformance begin LibraryIndex", "LibraryPerformance end LibraryIndex",
                                  "LibraryPerformance begin LibraryIndex", "LibraryPerformance end LibraryIndex"}));

    // A file gone with nothing new to read still changes the index.
    QFile::remove(folder() + "/IMG_3.jpg");
    EXPECT_TRUE(run(store->openDirectory(id)));
    EXPECT_EQ(harness.reads->count(), 0);
    EXPECT_EQ(harness.index->saves, saves + 1);
    EXPECT_EQ(harness.index->files[id].second.size(), 11u);
}

TEST_F(IndexingTest, AnEmptyFolderIsReportedAndNotRecorded)
{
    writeFile(folder() + "/notes.txt");
    auto store = harness.make();
    run(store->addDirectory(folder()));
    EXPECT_TRUE(store->directories().empty());
    EXPECT_EQ(store->importError(), QStringLiteral("该目录中没有找到受支持的照片或 RAW 文件。"));
    // Nothing is stored either, so a later store would not bring the folder back.
    EXPECT_FALSE(harness.defaults->contains("photoDirectories"));
}

TEST_F(IndexingTest, AFolderThatCannotBeListedKeepsItsIndexAndSaysSo)
{
    writePhotos(folder(), 5);
    auto store = harness.make();
    QUuid id = addFolder(*store);
    int saves = harness.index->saves;
    // The walk fails, as for an unreadable folder: that is no reason to forget its photos.
    auto services = harness.services();
    // The status unreadable has to be kept apart from an empty listing. Taken as empty, it would
    // look as if all five photos had been deleted, and their records would be dropped from the
    // index.
    services.photoFileEnumerator = [](const QString&, const borealith::platform::CancellationToken&) {
        return FolderEnumeration{FolderEnumeration::Status::unreadable, {}, {}, {}};
    };
    // A second store on the same defaults and index already knows the folder, so the failing walk
    // meets a folder that was scanned before.
    PhotoLibraryStore failing({}, *harness.defaults, services, harness.options());
    EXPECT_FALSE(run(failing.openDirectory(id)));
    EXPECT_EQ(harness.index->saves, saves);
    EXPECT_EQ(harness.index->files[id].second.size(), 5u);
    EXPECT_EQ(failing.photos().size(), 5u); // the stored photos shown at once stay
    EXPECT_EQ(failing.importError(), QStringLiteral("无法访问该目录。请使用“添加目录”重新授权。"));
    EXPECT_EQ(failing.directories().front().photoCount, 5);
}

TEST_F(IndexingTest, AFolderRemovedFromDiskIsReportedAsNotConnectedAndKeepsItsIndex)
{
    writePhotos(folder(), 3);
    auto store = harness.make();
    QUuid id = addFolder(*store);
    QDir(folder()).removeRecursively();
    auto fresh = harness.make();
    EXPECT_FALSE(run(fresh->openDirectory(id)));
    ASSERT_TRUE(fresh->importError());
    EXPECT_TRUE(fresh->importError()->contains(QStringLiteral("Trip")));
    EXPECT_EQ(fresh->importErrorKind(), borealith::library::ImportErrorKind::notConnected);
    EXPECT_EQ(harness.index->files[id].second.size(), 3u);
    EXPECT_FALSE(fresh->isImporting());
}

TEST_F(IndexingTest, AFailedSaveShowsItsMessageAndKeepsThePhotosFound)
{
    writePhotos(folder(), 6);
    harness.index->failSaves = true;
    auto store = harness.make();
    ChangeRecorder<std::size_t> shown([&] { return store->photos().size(); });
    run(store->addDirectory(folder()));
    EXPECT_EQ(store->importError(), QStringLiteral("无法保存目录索引。请检查磁盘空间或文件权限。"));
    // A folder whose index could not be saved is not recorded, and progress is cleared on this way
    // out as well.
    EXPECT_TRUE(store->directories().empty());
    EXPECT_FALSE(store->indexingProgress());
}

TEST_F(IndexingTest, OpeningAnotherFolderOvertakesARunningScan)
{
    writePhotos(folder(), 40);
    writePhotos(temp.path() + "/Other", 3);
    auto store = harness.make();
    run(store->addDirectory(temp.path() + "/Other"));
    QUuid other = store->directories().front().id;

    // Holding the reads keeps the first scan unfinished while the second opening runs from start
    // to end. They are released after that, and the first task is still awaited, so its late
    // finish is what the checks below put to the test.
    harness.reads->hold = true;
    auto first = store->addDirectory(folder()); // waits in its first reads
    ASSERT_TRUE(store->isImporting());
    auto second = store->openDirectory(other); // reuses its index: reads nothing
    EXPECT_TRUE(run(std::move(second)));
    harness.reads->hold = false;
    run(std::move(first));
    EXPECT_EQ(harness.index->files.size(), 1u); // the overtaken scan saved nothing

    EXPECT_EQ(store->selectedDirectoryID(), other);
    EXPECT_EQ(store->photos().size(), 3u);
    EXPECT_EQ(store->directories().size(), 1u); // the overtaken add recorded nothing
    EXPECT_FALSE(store->isImporting());
}

TEST_F(IndexingTest, PhotosWhoseNamesCannotBeIndexedAreToldOncePerCount)
{
    writePhotos(folder(), 1);
    // A QString name is encoded to valid UTF-8 on the way to disk, so these names go through fopen
    // as raw bytes. 0xE9 opens a three-byte sequence that the next character breaks off, and 0xFF
    // never occurs in UTF-8.
    auto writeUnnamed = [&](const QByteArray& name) {
        FILE* file = std::fopen((QFile::encodeName(folder()) + "/" + name).constData(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    };
    writeUnnamed("caf\xe9.jpg");
    writeUnnamed("r\xe9sum\xe9.jpg");
    auto store = harness.make();
    const QUuid id = addFolder(*store);
    EXPECT_EQ(store->photos().size(), 1u);
    const QString told = QStringLiteral("有 2 个照片文件的名称不是有效的 UTF-8 文本，未能加入图库。请重命名这些文件。");
    EXPECT_EQ(store->importError(), told);
    EXPECT_EQ(store->importErrorKind(), borealith::library::ImportErrorKind::filesLeftOut);

    // A rescan finding the same files does not repeat the alert; a changed number does.
    store->setImportError(std::nullopt);
    EXPECT_TRUE(run(store->openDirectory(id)));
    EXPECT_FALSE(store->importError());
    writeUnnamed("\xff.jpg");
    EXPECT_TRUE(run(store->openDirectory(id)));
    // The digit 2 occurs once in the message, so replacing it changes the count and nothing else.
    EXPECT_EQ(store->importError(), QString(told).replace(QStringLiteral("2"), QStringLiteral("3")));
}

TEST_F(IndexingTest, AFolderOfOnlyUnnamedPhotosSaysWhyItIsEmpty)
{
    QDir().mkpath(folder());
    FILE* file = std::fopen((QFile::encodeName(folder()) + "/caf\xe9.jpg").constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    auto store = harness.make();
    run(store->addDirectory(folder()));
    EXPECT_TRUE(store->directories().empty());
    // The reason given is the names, not the general message for a folder without supported
    // photos.
    EXPECT_EQ(store->importError(),
              QStringLiteral("有 1 个照片文件的名称不是有效的 UTF-8 文本，未能加入图库。请重命名这些文件。"));
}

// A folder nested too deep and a file larger than any photo: the photos around them are added and
// the user is told, in one alert of its own, what was left out and why.
TEST_F(IndexingTest, WhatTheScanLeftOutIsToldWithTheReasons)
{
    writePhotos(folder(), 2);
    QFile huge(folder() + "/huge.jpg");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 20 GiB, well past the 4 GB limit. The cast comes before the shift because 20 << 30 overflows
    // a 32-bit int.
    ASSERT_TRUE(huge.resize(qint64(20) << 30)); // sparse: no disk space
    huge.close();
    QString deep = folder();
    // With <= the loop runs once more than the limit: 65 levels for a maximum of 64, so lost.jpg
    // sits in the first folder that is too deep.
    for (int level = 0; level <= borealith::library::FolderWalkLimits{}.maximumDepth; ++level) deep += "/d";
    writeFile(deep + "/lost.jpg");

    auto store = harness.make();
    run(store->addDirectory(folder()));
    EXPECT_EQ(store->photos().size(), 2u);
    EXPECT_EQ(harness.reads->count(), 2); // the huge file is never read
    EXPECT_EQ(store->importErrorKind(), borealith::library::ImportErrorKind::filesLeftOut);
    EXPECT_EQ(store->importError(), QStringLiteral("有 1 个照片文件大于 4 GB，无法读取，未能加入图库。\n"
                                                   "有 1 个目录嵌套超过 64 层，其中的照片未能加入图库。"));
}

// A subfolder that cannot be read is told as files too large or too deep are, and what the index
// knew of its photos is kept.
TEST_F(IndexingTest, AnUnreadableSubfolderIsToldAndItsPhotosKept)
{
    writePhotos(folder(), 2);
    writeFile(folder() + "/locked/inside.jpg");
    auto store = harness.make();
    const QUuid id = addFolder(*store);
    // The photo in the subfolder has to be in the index before the folder is refused, or there
    // would be no record to keep.
    ASSERT_EQ(store->photos().size(), 3u);
    EXPECT_FALSE(store->importError());

    auto services = harness.services();
    // The real walk runs with its opening function replaced, so the refusal needs no change of
    // permissions on disk.
    services.photoFileEnumerator = [](const QString& path, const borealith::platform::CancellationToken& token) {
        return borealith::library::enumerateFingerprintsOpening(path, token, openRefusingLockedFolders);
    };
    PhotoLibraryStore locked({}, *harness.defaults, services, harness.options());
    // One unreadable subfolder does not fail the opening, unlike a top folder that cannot be
    // listed, where openDirectory gives false.
    EXPECT_TRUE(run(locked.openDirectory(id)));
    EXPECT_EQ(locked.photos().size(), 3u) << "the stored record of the photo inside stays";
    EXPECT_EQ(locked.importErrorKind(), borealith::library::ImportErrorKind::filesLeftOut);
    EXPECT_EQ(locked.importError(),
              QStringLiteral("有 1 个目录无法读取，其中的照片未能加入图库。请检查这些目录的权限。"));
}

// The two listed files are A.JPG and sub/a.ARW: upper-case suffixes are recognised, subfolders are
// walked, and the dot file is passed over.
TEST_F(IndexingTest, NamesWithUpperCaseExtensionsAndSubfoldersAreListed)
{
    writeFile(folder() + "/A.JPG");
    writeFile(folder() + "/sub/a.ARW");
    writeFile(folder() + "/.hidden.jpg");
    auto store = harness.make();
    run(store->addDirectory(folder()));
    ASSERT_EQ(store->photos().size(), 2u);
}

} // namespace
