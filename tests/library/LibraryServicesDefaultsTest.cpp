// The store over the real per-folder index store and metadata reader, in temporary folders.
#include "LibraryStoreFakes.h"
#include "library/PhotoIndexStore.h"
#include "library/PhotoMetadataReader.h"
#include "library/store/IndexPipeline.h"
#include "library/store/LibraryServicesDefaults.h"
#include "support/PhotoFixtures.h"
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
    PhotoLibraryStore store({}, *harness.defaults, services, harness.options());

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

// The real walk and reader: a file that is gone by the time it is read, or that is no image at
// all, still gets a record with whatever the reader makes of it, and the scan completes.
TEST(LibraryServicesDefaults, FilesThatVanishOrDoNotDecodeStillGetARecord)
{
    TempFolder temp;
    const QString folder = temp.path() + "/Photos";
    writePhotos(folder, 3); // text with a photo's name
    ASSERT_TRUE(writePhotoFixture(folder + "/real.jpg", FixtureFormat::jpeg, {32, 24, {{"Exif.Image.Make", "Nikon"}}}));
    borealith::library::PhotoIndexStore indexStore(temp.path() + "/PhotoIndexes");
    StoreHarness harness;
    auto services = harness.services();
    services.indexStore = borealith::library::makeIndexStorage(&indexStore);
    services.readAsset = [](const QString& path) { return borealith::library::PhotoMetadataReader::readAsset(path); };
    services.photoFileEnumerator = [folder](const QString& path, const borealith::platform::CancellationToken& token) {
        auto found = borealith::library::enumerateFingerprints(path, token);
        QFile::remove(folder + "/IMG_2.jpg"); // gone between the walk and the read
        return found;
    };
    PhotoLibraryStore store({}, *harness.defaults, services, harness.options());

    run(store.addDirectory(folder));
    ASSERT_EQ(store.photos().size(), 4u);
    for (const auto& photo : store.photos()) {
        SCOPED_TRACE(photo.filename.toStdString());
        if (photo.filename == QStringLiteral("real.jpg")) {
            EXPECT_EQ(photo.metadata.camera, QStringLiteral("Nikon"));
            EXPECT_EQ(photo.metadata.pixelWidth, 32);
        } else {
            EXPECT_EQ(photo.metadata.camera, QString::fromUtf16(borealith::photo::MetadataPlaceholder::cameraNotRead));
            EXPECT_FALSE(photo.metadata.pixelWidth);
        }
    }
    EXPECT_FALSE(store.importError());
    EXPECT_TRUE(QFileInfo::exists(indexStore.indexFilePath(store.directories().front().id)));
}

} // namespace
