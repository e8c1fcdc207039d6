#include "imaging/PhotoResourceBrokerError.h"
#include "imaging/PhotoResourceKey.h"
#include "imaging/PhotoResourceLoadState.h"
#include "library/PhotoAsset.h"
#include "library/PhotoLibraryStore.h"
#include "library/PhotoMetadataReader.h"
#include "support/TempFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace borealith::imaging;
using borealith::library::PhotoAsset;
using borealith::platform::Date;
namespace json = borealith::platform::json;

namespace {

PhotoResourceKey key(const QString& identifier, PhotoResourceKind kind = PhotoResourceKind::thumbnail)
{
    return {identifier, QStringLiteral("0"), kind, QStringLiteral("pixels-256")};
}

TEST(PhotoResourceKeyTest, KeysCompareFieldByFieldAndByteForByte)
{
    EXPECT_EQ(key("a"), key("a"));
    EXPECT_EQ(qHash(key("a")), qHash(key("a")));
    EXPECT_NE(key("a"), key("a", PhotoResourceKind::preview));
    // On Linux these name two different files.
    EXPECT_NE(key(QStringLiteral("file:/caf\u00e9.jpg")), key(QStringLiteral("file:/cafe\u0301.jpg")));
}

TEST(PhotoResourceKeyTest, KindsConvertOnlyFromTheirExactRawText)
{
    EXPECT_EQ(photoResourceKind(QStringLiteral("exportSourceData")), PhotoResourceKind::exportSourceData);
    for (const char* text : {"", "sourceData ", "Thumbnail"})
        EXPECT_FALSE(photoResourceKind(QString::fromLatin1(text)));
    EXPECT_EQ(rawValue(PhotoResourceKind::exportImage), QStringLiteral("exportImage"));
}

TEST(PhotoResourceKeyTest, JsonNeedsAllFourKeysAndAKnownKind)
{
    const PhotoResourceKey original = key("file:/a.jpg", PhotoResourceKind::sourceData);
    json::Json encoded = original;
    EXPECT_EQ(encoded.get<PhotoResourceKey>(), original);
    EXPECT_EQ(encoded["kind"], "sourceData");
    json::Json wrongCase = encoded;
    wrongCase["kind"] = "Thumbnail";
    EXPECT_ANY_THROW(wrongCase.get<PhotoResourceKey>());
    json::Json missing = encoded;
    missing.erase("variant");
    EXPECT_ANY_THROW(missing.get<PhotoResourceKey>());
}

TEST(PhotoResourceKeyTest, StatesAndProgressCompareWithTheirPayloads)
{
    EXPECT_NE(PhotoResourceLoadState::retrying(2, 2), PhotoResourceLoadState::retrying(2, 3));
    EXPECT_NE(PhotoResourceLoadState::failed("a"), PhotoResourceLoadState::failed("b"));
    EXPECT_NE((PhotoResourceProgress{0, std::nullopt, std::nullopt}), (PhotoResourceProgress{0, 0, std::nullopt}));
    EXPECT_TRUE(PhotoResourceLoadState::negativeCached().isTerminal());
    EXPECT_FALSE(PhotoResourceLoadState::idle().isTerminal());
    EXPECT_FALSE(PhotoResourceLoadState::retrying(2, 2).isTerminal());
    EXPECT_EQ(PhotoResourceBrokerError(PhotoResourceBrokerError::Case::unavailable),
              PhotoResourceBrokerError(PhotoResourceBrokerError::Case::unavailable));
}

PhotoAsset photo(std::optional<QString> path, std::optional<double> modifiedUnix = std::nullopt,
                 std::optional<QString> libraryIdentifier = std::nullopt)
{
    PhotoAsset asset;
    asset.id = QUuid::fromString(QStringLiteral("{6f1c0a52-3b7e-4d7a-9a43-0a1b2c3d4e5f}"));
    if (path) asset.fileURL = QUrl::fromLocalFile(*path);
    if (modifiedUnix) asset.sourceModifiedAt = Date::fromUnixSeconds(*modifiedUnix);
    asset.photoLibraryIdentifier = libraryIdentifier;
    return asset;
}

TEST(PhotoResourceKeyTest, PhotoIdentitiesFollowTheFirstRuleThatApplies)
{
    using Identity = std::pair<QString, QString>;
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo("/p/a.jpg", 1718000000.0, QStringLiteral("LIB-1"))),
              (Identity{"photos:LIB-1", "1718000000.0"}));
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo(std::nullopt)),
              (Identity{"asset:6F1C0A52-3B7E-4D7A-9A43-0A1B2C3D4E5F", "0"}));
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo("/p/./x/../a.jpg", 1718000000.25)),
              (Identity{"file:/p/a.jpg", "1718000000.25"}));
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo("/no/such/file.jpg")), (Identity{"file:/no/such/file.jpg", "0"}));
}

TEST(PhotoResourceKeyTest, AnUnrecordedRevisionComesFromTheFile)
{
    borealith::testing::TempFolder folder;
    QFile file(folder.file("a.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo(folder.file("a.jpg"))).second, QStringLiteral("1600000000.0"));
}

// A file's revision is one text wherever it is read: the key of a photo read from the file
// system now, the key of the photo the library recorded, and the receipts' revision all carry
// the modification time at its full precision (here with nanoseconds), never cut to milliseconds.
TEST(PhotoResourceKeyTest, RevisionsOfTheFileAndOfTheLibraryAgreeToTheNanosecond)
{
    borealith::testing::TempFolder folder;
    const QString path = folder.file("a.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const long nanoseconds : {123456789L, 500000000L, 1L, 999999999L}) {
        const timespec times[2] = {{1700000000, 0}, {1700000000, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        const PhotoAsset recorded = borealith::library::PhotoMetadataReader::readAsset(path);
        const QString fromFile = PhotoResourceKey::assetIdentity(photo(path)).second;
        EXPECT_EQ(fromFile, PhotoResourceKey::assetIdentity(recorded).second) << nanoseconds;
        EXPECT_EQ(fromFile, borealith::library::sourceRevision(recorded).section(u':', 0, 0)) << nanoseconds;
        const bool fractionShown =
            nanoseconds != 123456789L || fromFile.startsWith(QStringLiteral("1700000000.123456"));
        EXPECT_TRUE(fractionShown) << fromFile.toStdString();
    }
}

TEST(PhotoResourceKeyTest, DerivedKeysAndCacheKeyText)
{
    const PhotoAsset asset = photo("/Photos/Trip/IMG_0001.HEIC", 1718000000.0);
    EXPECT_EQ(PhotoResourceKey::cacheKey(asset, 256, PhotoResourceKind::thumbnail),
              QStringLiteral("thumbnail:file:/Photos/Trip/IMG_0001.HEIC:1718000000.0:pixels-256"));
    EXPECT_EQ(PhotoResourceKey::cacheKey(asset, 64, PhotoResourceKind::metadata).left(9), QStringLiteral("metadata:"));
    EXPECT_EQ(PhotoResourceKey::pixels(asset, 512, PhotoResourceKind::preview),
              (PhotoResourceKey{"file:/Photos/Trip/IMG_0001.HEIC", "1718000000.0", PhotoResourceKind::preview,
                                "pixels-512"}));
    EXPECT_EQ(PhotoResourceKey::sourceData(photo("/p/a.jpg")),
              (PhotoResourceKey{"/p/a.jpg", "0", PhotoResourceKind::sourceData, "original"}));
    EXPECT_EQ(PhotoResourceKey::diskThumbnail("k"),
              (PhotoResourceKey{"thumbnail-cache", "k", PhotoResourceKind::thumbnail, "disk"}));
}

} // namespace
