/*
 * Pins how resource keys are compared, parsed, stored as JSON and derived from a photo, and how
 * load states, progress and errors compare. Two helpers, key() and photo(), fix the parts a test
 * does not care about, so expected texts can be written out literally. The identity and revision
 * that assetIdentity returns are the same texts that reappear in the pixel keys and cache key text
 * checked at the end. One test needs a real file, because its revision is taken from the file's
 * modification time.
 */
#include "imaging/PhotoResourceBrokerError.h"
#include "imaging/PhotoResourceKey.h"
#include "imaging/PhotoResourceLoadState.h"
#include "photo/PhotoAsset.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace borealith::imaging;
using borealith::photo::PhotoAsset;
using borealith::platform::Date;
namespace json = borealith::platform::json;

namespace {

// The revision and the variant are constant, so two keys built here can differ only in identifier
// or kind.
PhotoResourceKey key(const QString& identifier, PhotoResourceKind kind = PhotoResourceKind::thumbnail)
{
    return {identifier, QStringLiteral("0"), kind, QStringLiteral("pixels-256")};
}

// Text is compared without Unicode normalization: é as the single code point U+00E9 and e followed
// by the combining U+0301 look alike but make unequal keys.
TEST(PhotoResourceKeyTest, KeysCompareFieldByFieldAndByteForByte)
{
    EXPECT_EQ(key("a"), key("a"));
    // Equal keys must hash alike, or a hash container would miss entries it holds. Unequal keys
    // may collide, so no inequality of hashes is expected.
    EXPECT_EQ(qHash(key("a")), qHash(key("a")));
    EXPECT_NE(key("a"), key("a", PhotoResourceKind::preview));
    // On Linux these name two different files.
    EXPECT_NE(key(QStringLiteral("file:/caf\u00e9.jpg")), key(QStringLiteral("file:/cafe\u0301.jpg")));
}

TEST(PhotoResourceKeyTest, KindsConvertOnlyFromTheirExactRawText)
{
    EXPECT_EQ(photoResourceKind(QStringLiteral("exportSourceData")), PhotoResourceKind::exportSourceData);
    // No trimming and no case folding: empty text, a trailing space and a capital letter each give
    // no kind.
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
    // An unknown kind makes the whole conversion throw; it does not fall back to a default kind.
    EXPECT_ANY_THROW(wrongCase.get<PhotoResourceKey>());
    json::Json missing = encoded;
    missing.erase("variant");
    EXPECT_ANY_THROW(missing.get<PhotoResourceKey>());
}

TEST(PhotoResourceKeyTest, StatesAndProgressCompareWithTheirPayloads)
{
    EXPECT_NE(PhotoResourceLoadState::retrying(2, 2), PhotoResourceLoadState::retrying(2, 3));
    EXPECT_NE(PhotoResourceLoadState::failed("a"), PhotoResourceLoadState::failed("b"));
    // An absent value is not zero: the two differ only in nullopt against 0 in the second field.
    EXPECT_NE((PhotoResourceProgress{0, std::nullopt, std::nullopt}), (PhotoResourceProgress{0, 0, std::nullopt}));
    EXPECT_TRUE(PhotoResourceLoadState::negativeCached().isTerminal());
    EXPECT_FALSE(PhotoResourceLoadState::idle().isTerminal());
    // Equal numbers do not make a retrying state terminal.
    EXPECT_FALSE(PhotoResourceLoadState::retrying(2, 2).isTerminal());
    EXPECT_EQ(PhotoResourceBrokerError(PhotoResourceBrokerError::Case::unavailable),
              PhotoResourceBrokerError(PhotoResourceBrokerError::Case::unavailable));
}

// The id is fixed so that an identity built from it is predictable. A path or date left out stays
// unset on the asset, which is what sends assetIdentity to its fallbacks.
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

// A library identifier wins over a path, and the asset id serves only when there is neither. The
// second half is the revision: the recorded date with its fraction kept (.25) and whole seconds
// written with ".0", or "0" when no date is recorded and no file can supply one. Paths are cleaned
// first, so /p/./x/../a.jpg and /p/a.jpg share one identity.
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
    // Qt sets file times only on an open file, so this has to come before close().
    ASSERT_TRUE(
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(PhotoResourceKey::assetIdentity(photo(folder.file("a.jpg"))).second, QStringLiteral("1600000000.0"));
}

TEST(PhotoResourceKeyTest, DerivedKeysAndCacheKeyText)
{
    const PhotoAsset asset = photo("/Photos/Trip/IMG_0001.HEIC", 1718000000.0);
    // The parts are joined as kind, identity, revision, variant. The identity contains a colon of
    // its own, so the text cannot be taken apart by splitting at colons.
    EXPECT_EQ(PhotoResourceKey::cacheKey(asset, 256, PhotoResourceKind::thumbnail),
              QStringLiteral("thumbnail:file:/Photos/Trip/IMG_0001.HEIC:1718000000.0:pixels-256"));
    EXPECT_EQ(PhotoResourceKey::cacheKey(asset, 64, PhotoResourceKind::metadata).left(9), QStringLiteral("metadata:"));
    EXPECT_EQ(PhotoResourceKey::pixels(asset, 512, PhotoResourceKind::preview),
              (PhotoResourceKey{"file:/Photos/Trip/IMG_0001.HEIC", "1718000000.0", PhotoResourceKind::preview,
                                "pixels-512"}));
    // Source data is keyed by the bare path, without the "file:" prefix that assetIdentity adds.
    EXPECT_EQ(PhotoResourceKey::sourceData(photo("/p/a.jpg")),
              (PhotoResourceKey{"/p/a.jpg", "0", PhotoResourceKind::sourceData, "original"}));
    // The given cache key takes the revision's place under a constant identifier, so disk entries
    // differ from each other only there.
    EXPECT_EQ(PhotoResourceKey::diskThumbnail("k"),
              (PhotoResourceKey{"thumbnail-cache", "k", PhotoResourceKind::thumbnail, "disk"}));
}

} // namespace
