// The store over the real per-folder index store and metadata reader, in temporary folders.
#include "LibraryStoreFakes.h"
#include "library/PhotoIndexStore.h"
#include "library/store/LibraryServicesDefaults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::testing;

namespace {

TEST(LibraryServicesDefaults, AFolderIsIndexedSavedAndReopenedThroughTheRealIndexStore)
{
    TempFolder temp;
    writePhotos(temp.path() + "/Photos", 30);
    borealith::library::PhotoIndexStore indexStore(temp.path() + "/PhotoIndexes");
    StoreHarness harness;
    auto services = harness.services();
    services.indexStore = borealith::library::makeIndexStorage(&indexStore);
    PhotoLibraryStore store({}, *harness.defaults, services, PhotoLibraryStoreOptions{harness.arguments, &harness.clock});

    run(store.addDirectory(temp.path() + "/Photos"));
    ASSERT_EQ(store.photos().size(), 30u);
    QUuid id = store.directories().front().id;
    EXPECT_TRUE(QFileInfo::exists(indexStore.indexFilePath(id)));

    harness.reads->clear();
    EXPECT_TRUE(run(store.openDirectory(id)));
    EXPECT_EQ(harness.reads->count(), 0);
    EXPECT_EQ(store.photos().size(), 30u);
    run(store.refreshStorageStats());
    EXPECT_EQ(store.indexStorageStats().indexedPhotoCount, 30);
}

} // namespace
