/*
 * Writes a manifest into a temporary resources folder, loads it as a SampleCollectionCatalog and
 * checks collections, credits, sizes and titles. A malformed manifest empties the whole catalogue,
 * while an entry that points outside the folder is dropped alone. The last test loads the
 * project's own resources and compares the credits with the metadata of the photos.
 */
#include "library/SampleCollectionCatalog.h"

#include "library/PhotoMetadataReader.h"
#include "platform/json/Json.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace borealith::library;
using namespace borealith::photo;
using borealith::l10n::AppLanguage;
using borealith::testing::TempFolder;
namespace json = borealith::platform::json;

namespace {

// Apart from the plain case this holds a repeated id, a collection with neither photos nor
// translated titles, a photo without a lens, and a photo whose collection does not exist. All of
// these load; none makes the manifest malformed.
json::Json validManifest()
{
    return json::Json::parse(R"({
      "version": 1,
      "collections": [
        {"id": "city", "title": "城市", "titles": {"en": "City", "ja": "都市"}, "symbol": "building.2"},
        {"id": "empty", "title": "空", "symbol": "tray"},
        {"id": "city", "title": "重复", "symbol": "x"}
      ],
      "photos": [
        {"file": "city/a.jpg", "collection": "city", "title": "A", "author": "Ann", "license": "CC0",
         "make": "Canon", "model": "EOS R5", "lens": "RF 35mm", "source_url": "https://example.org/a"},
        {"file": "city/b.jpg", "collection": "city", "title": "B", "author": "Bo", "license": "CC0",
         "make": "", "model": "", "source_url": ""},
        {"file": "lost.jpg", "collection": "nowhere", "title": "L", "author": "Li", "license": "CC0",
         "make": "", "model": "", "source_url": ""}
      ]
    })");
}

class SampleCollectionCatalogTest : public ::testing::Test {
protected:
    TempFolder resources;

    // Opening with WriteOnly truncates the old manifest and mkpath accepts an existing folder, so
    // a test may call this repeatedly. The file is closed before loading so that its buffered
    // bytes are on disk.
    SampleCollectionCatalog loadWith(const json::Json& manifest)
    {
        QDir().mkpath(resources.file(QStringLiteral("SampleCollections/city")));
        QFile file(resources.file(QStringLiteral("SampleCollections/manifest.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(manifest.dump()));
        file.close();
        return SampleCollectionCatalog::load(resources.path());
    }
};

} // namespace

TEST_F(SampleCollectionCatalogTest, LoadsCollectionsCreditsAndSizes)
{
    // The photo has to exist before loadWith runs, because byteCount is a stored value filled in
    // by the load.
    QDir().mkpath(resources.file(QStringLiteral("SampleCollections/city")));
    QFile photo(resources.file(QStringLiteral("SampleCollections/city/a.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(QByteArray(1234, 'x'));
    photo.close();

    const SampleCollectionCatalog catalog = loadWith(validManifest());
    ASSERT_EQ(catalog.collections.size(), 3u);
    // The photo of the unknown collection keeps its credit, though no collection lists it.
    EXPECT_EQ(catalog.credits.size(), 3u);
    const SampleCollection& city = catalog.collections[0];
    ASSERT_EQ(city.photoURLs.size(), 2u);
    // A URL is listed even though b.jpg was never written.
    EXPECT_EQ(city.photoURLs[1], QUrl::fromLocalFile(resources.file(QStringLiteral("SampleCollections/city/b.jpg"))));
    EXPECT_EQ(city.byteCount, 1234); // the missing b.jpg counts 0
    EXPECT_EQ(catalog.collections[1].byteCount, 0);
    EXPECT_TRUE(catalog.collections[1].titles.isEmpty());
    EXPECT_EQ(catalog.credits[0].lens, QStringLiteral("RF 35mm"));
    // A missing lens key gives no value, whereas maker and model must be present even when empty.
    EXPECT_FALSE(catalog.credits[1].lens);
    // With two collections of the same id the first one is found, not the one titled 重复.
    EXPECT_EQ(catalog.collection(QStringLiteral("city"))->title, QStringLiteral("城市"));
    EXPECT_FALSE(catalog.collection(QStringLiteral("nowhere")));
    EXPECT_EQ(catalog.rootPath, resources.file(QStringLiteral("SampleCollections")));
}

TEST_F(SampleCollectionCatalogTest, LocalizedTitles)
{
    const SampleCollectionCatalog catalog = loadWith(validManifest());
    const SampleCollection& city = catalog.collections[0];
    EXPECT_EQ(city.localizedTitle(AppLanguage::japanese), QStringLiteral("都市"));
    // There is no French title, so the English one is used; a collection without translations
    // falls back to its plain title.
    EXPECT_EQ(city.localizedTitle(AppLanguage::french), QStringLiteral("City"));
    EXPECT_EQ(catalog.collections[1].localizedTitle(AppLanguage::simplifiedChinese), QStringLiteral("空"));
}

TEST_F(SampleCollectionCatalogTest, MalformedManifestsGiveTheEmptyCatalogue)
{
    // Each function spoils one thing in a valid manifest: a required key is gone, or a value has
    // the wrong type, such as a version given as text.
    const std::vector<std::function<void(json::Json&)>> breakers = {
        [](json::Json& m) { m.erase("version"); },
        [](json::Json& m) { m.erase("collections"); },
        [](json::Json& m) { m.erase("photos"); },
        [](json::Json& m) { m["collections"][0].erase("symbol"); },
        [](json::Json& m) {
            m["collections"][0]["titles"] = {{"en", 5}};
        },
        [](json::Json& m) { m["photos"][0].erase("source_url"); },
        [](json::Json& m) { m["photos"][0]["make"] = nullptr; },
        [](json::Json& m) { m["version"] = "1"; },
    };
    for (std::size_t i = 0; i < breakers.size(); ++i) {
        // A fresh manifest for each case keeps the damage from adding up, so a failure points to
        // one cause.
        json::Json manifest = validManifest();
        breakers[i](manifest);
        EXPECT_EQ(loadWith(manifest), SampleCollectionCatalog::empty()) << "case " << i;
    }
    EXPECT_EQ(SampleCollectionCatalog::load(resources.file(QStringLiteral("nothing-here"))),
              SampleCollectionCatalog::empty());
}

TEST_F(SampleCollectionCatalogTest, FilesOutsideTheFolderAreRefused)
{
    // The added entries copy a valid one and change only the path. The last begins inside the
    // folder, but its two steps up lead from city past the root.
    json::Json manifest = validManifest();
    for (const char* bad : {"/etc/passwd", "../../secret.jpg", "city/../../x.jpg"}) {
        json::Json entry = manifest["photos"][0];
        entry["file"] = bad;
        manifest["photos"].push_back(entry);
    }
    const SampleCollectionCatalog catalog = loadWith(manifest);
    // The three original credits and the two city photos remain.
    EXPECT_EQ(catalog.credits.size(), 3u);
    EXPECT_EQ(catalog.collections[0].photoURLs.size(), 2u);
}

TEST(BundledSampleCollections, EveryCreditNamesAShippedPhotoWithItsCamera)
{
    const auto catalog = SampleCollectionCatalog::load(QStringLiteral(BOREALITH_SOURCE_DIR "/resources"));
    // Loading gives an empty catalogue on failure, and the loops below would then pass without
    // checking anything.
    ASSERT_FALSE(catalog.collections.empty());
    for (const SamplePhotoCredit& credit : catalog.credits) {
        SCOPED_TRACE(credit.file.toStdString());
        const QString path = *catalog.rootPath + QLatin1Char('/') + credit.file;
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_FALSE(credit.author.isEmpty());
        EXPECT_FALSE(credit.license.isEmpty());
        const PhotoMetadata metadata = PhotoMetadataReader::readAsset(path).metadata;
        // The credited model must match the one in the file. An empty model demands an empty code,
        // so the photo may not name a maker either, since the maker would stand in for it.
        EXPECT_EQ(metadata.cameraCode, credit.model.isEmpty() ? QString() : credit.model);
        EXPECT_GT(metadata.pixelWidth, 0);
    }
    for (const SampleCollection& collection : catalog.collections) {
        EXPECT_FALSE(collection.photoURLs.empty());
        // Missing files count as 0 bytes, so the sum is positive only if at least one photo has
        // content.
        EXPECT_GT(collection.byteCount, 0);
    }
}
