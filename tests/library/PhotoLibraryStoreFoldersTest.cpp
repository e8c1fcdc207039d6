// Removing, rebuilding, re-adding and importing folders: what stays shown and what is said.
#include "LibraryStoreFakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::testing;

namespace {

class FoldersTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;

    QUuid add(PhotoLibraryStore& store, const QString& name, int photos)
    {
        writePhotos(temp.path() + "/" + name, photos);
        run(store.addDirectory(temp.path() + "/" + name));
        return *store.selectedDirectoryID();
    }
};

} // namespace

TEST_F(FoldersTest, RemovingAnotherFolderKeepsTheShownPhotosAndReportsAFailedCleanUp)
{
    auto store = harness.make();
    const QUuid other = add(*store, "A", 2);
    const QUuid shown = add(*store, "B", 3);
    harness.index->failRemovals = true;

    store->removeDirectory(other);
    EXPECT_EQ(store->selectedDirectoryID(), shown);
    EXPECT_EQ(store->photos().size(), 3u);
    ASSERT_EQ(store->directories().size(), 1u);
    EXPECT_EQ(store->directories().front().id, shown);
    drainEvents(); // the index file goes in a task of its own
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("目录已移除，但索引文件清理失败。"));
    EXPECT_TRUE(harness.index->files.count(other)); // kept, as the removal failed
}

TEST_F(FoldersTest, ARebuildThatCannotRemoveOrReopenSaysSo)
{
    auto store = harness.make();
    const QUuid id = add(*store, "F", 4);

    // The index file cannot be deleted: the folder is not reopened.
    harness.index->failRemovals = true;
    harness.reads->clear();
    run(store->rebuildCurrentDirectoryIndex());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("无法重建当前目录索引。"));
    EXPECT_EQ(harness.reads->count(), 0);
    EXPECT_TRUE(harness.index->files.count(id));

    // The folder is gone from the disk: the reopening fails.
    harness.index->failRemovals = false;
    store->clearStorageActionMessage();
    QDir(temp.path() + "/F").removeRecursively();
    run(store->rebuildCurrentDirectoryIndex());
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("无法重建当前目录索引。"));
}

TEST_F(FoldersTest, AnIndexFolderThatCannotBeMadeCannotBeOpened)
{
    auto store = harness.make();
    harness.index->failRoot = true;
    EXPECT_FALSE(run(store->prepareIndexStoragePath()));
    EXPECT_EQ(store->storageActionMessage(), QStringLiteral("无法打开索引存储位置。"));
}

TEST_F(FoldersTest, AddingTheShownFolderAgainKeepsItsPhotosOnScreen)
{
    auto store = harness.make();
    add(*store, "F", 30);
    ChangeRecorder<std::size_t> shown([&] { return store->photos().size(); });
    run(store->addDirectory(temp.path() + "/F"));
    EXPECT_EQ(std::count(shown.values.begin(), shown.values.end(), 0u), 0);
    EXPECT_EQ(store->photos().size(), 30u);
    EXPECT_EQ(store->directories().size(), 1u);
}

TEST_F(FoldersTest, AStoredFolderWithoutABookmarkOpensThroughItsPath)
{
    QUuid id;
    {
        auto store = harness.make();
        id = add(*store, "F", 2);
    }
    // What an older entry, or one whose bookmark could not be made, looks like.
    auto stored = harness.services();
    stored.createBookmark = [](const QString&) { return QByteArray(); };
    {
        PhotoLibraryStore store({}, *harness.defaults, stored, harness.options());
        run(store.addDirectory(temp.path() + "/F")); // rewrites the entry with an empty bookmark
        ASSERT_TRUE(store.directories().front().bookmarkData.isEmpty());
    }
    auto reopened = harness.make();
    EXPECT_TRUE(run(reopened->openDirectory(id)));
    EXPECT_EQ(reopened->photos().size(), 2u);
    EXPECT_FALSE(reopened->importError());
}

TEST_F(FoldersTest, ImportingTwoFoldersShowsThemTogetherAndKeepsBothInTheLibrary)
{
    writePhotos(temp.path() + "/B", 2);
    writePhotos(temp.path() + "/A", 1);
    auto store = harness.make();
    run(store->importItems({temp.path() + "/B", temp.path() + "/A"}));

    EXPECT_EQ(store->folderName(), QStringLiteral("导入的照片"));
    EXPECT_FALSE(store->selectedDirectoryID());
    EXPECT_EQ(store->directories().size(), 2u);
    QStringList paths;
    for (const auto& photo : store->photos()) paths << photo.filePath().mid(temp.path().size());
    EXPECT_EQ(paths, (QStringList{"/A/IMG_1.jpg", "/B/IMG_1.jpg", "/B/IMG_2.jpg"})); // by path, not by import order
}
