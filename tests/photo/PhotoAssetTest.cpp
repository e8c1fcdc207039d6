/*
 * Tests how a photo record is written to JSON and read back, and which key marks it as a favorite.
 * Most tests start from one sample photo, change a field or a JSON value, and check the result or
 * the exception. Unset optional fields are left out of the JSON, while most other fields must be
 * present and of the right kind. The favorite key comes from the first identity available: library
 * identifier, file path, then id.
 */
#include "photo/PhotoAsset.h"

#include <gtest/gtest.h>

using namespace borealith::photo;
using borealith::platform::Date;
namespace json = borealith::platform::json;

namespace {

PhotoAsset samplePhoto()
{
    PhotoAsset photo;
    // Given in lower case; the JSON and the favorite key both use upper case.
    photo.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    photo.filename = QStringLiteral("IMG_1.JPG");
    photo.format = PhotoFormat::jpeg;
    photo.metadata.camera = QStringLiteral("Canon Canon EOS R5");
    photo.metadata.cameraCode = QStringLiteral("Canon EOS R5");
    photo.metadata.lens = QStringLiteral("RF24-70mm F2.8 L IS USM");
    photo.metadata.iso = 400;
    photo.metadata.aperture = 2.8;
    photo.metadata.shutter = QString(); // an empty shutter is stored, not absent
    // A third has no exact binary form, so the round trip only compares equal if the date keeps
    // full double precision.
    photo.metadata.captureDate = Date{7.3e8 + 1.0 / 3.0};
    photo.metadata.coordinate = PhotoCoordinate{-35.3, 149.1};
    photo.metadata.pixelWidth = 4000;
    photo.metadata.pixelHeight = 6000;
    photo.metadataLoadState = PhotoMetadataLoadState::loaded;
    return photo;
}

// Goes through the written bytes and parses them again, so the tests see what a file would hold
// and not just the converted object.
json::Json encode(const PhotoAsset& photo)
{
    return json::parse(json::dumpBytes(photo));
}

} // namespace

TEST(PhotoAssetTest, RoundTripsThroughJson)
{
    PhotoAsset photo = samplePhoto();
    photo.fileURL = QUrl::fromLocalFile(QStringLiteral("/photos/a b/IMG_1.JPG"));
    photo.sourceModifiedAt = Date{7e8};
    photo.isFavorite = true;
    EXPECT_EQ(encode(photo).get<PhotoAsset>(), photo);
    // The URL is stored in its encoded form, with the space as %20.
    EXPECT_EQ(encode(photo)["fileURL"], "file:///photos/a%20b/IMG_1.JPG");
    EXPECT_EQ(encode(photo)["id"], "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // Empty text and no text are different: the empty shutter keeps its key, while an unset title
    // has none.
    EXPECT_EQ(encode(photo)["metadata"]["shutter"], "");
}

// The sample sets none of these fields. The load state is written all the same, although reading
// can do without it.
TEST(PhotoAssetTest, AbsentOptionalsAreLeftOutButLoadStateIsWritten)
{
    const json::Json encoded = encode(samplePhoto());
    for (const char* key : {"fileURL", "photoLibraryIdentifier", "sourceModifiedAt"})
        EXPECT_FALSE(encoded.contains(key)) << key;
    for (const char* key : {"focalLength", "title"}) EXPECT_FALSE(encoded["metadata"].contains(key)) << key;
    EXPECT_EQ(encoded["metadataLoadState"], "loaded");
    EXPECT_EQ(encoded["decodeState"], "standardImage");
    EXPECT_EQ(encoded["format"], "JPEG");
}

TEST(PhotoAssetTest, DecodingRules)
{
    json::Json encoded = encode(samplePhoto());
    encoded.erase("metadataLoadState");
    // A missing load state and a null one both read as unknown. A word that names no state is
    // refused, as the breakers below show.
    EXPECT_EQ(encoded.get<PhotoAsset>().metadataLoadState, PhotoMetadataLoadState::unknown);
    encoded["metadataLoadState"] = nullptr;
    EXPECT_EQ(encoded.get<PhotoAsset>().metadataLoadState, PhotoMetadataLoadState::unknown);
    encoded["metadata"]["title"] = nullptr;
    EXPECT_FALSE(encoded.get<PhotoAsset>().metadata.title);

    // Each change breaks one rule: a required key is gone, a name is not a known case, or a value
    // has the wrong kind. The location is required even though the sample leaves it unset, and a
    // coordinate needs both of its numbers.
    const std::vector<std::function<void(json::Json&)>> breakers = {
        [](json::Json& j) { j.erase("isFavorite"); },
        [](json::Json& j) { j["format"] = "GIF"; },
        [](json::Json& j) { j["decodeState"] = "decoded"; },
        [](json::Json& j) { j["metadataLoadState"] = "done"; },
        [](json::Json& j) { j["metadata"].erase("location"); },
        [](json::Json& j) { j["metadata"]["iso"] = "100"; },
        [](json::Json& j) {
            j["metadata"]["coordinate"] = {{"latitude", 1}};
        },
        [](json::Json& j) { j["id"] = "not-a-uuid"; },
    };
    for (std::size_t i = 0; i < breakers.size(); ++i) {
        // A new encoding each time, so earlier damage cannot cause the throw.
        json::Json broken = encode(samplePhoto());
        breakers[i](broken);
        EXPECT_THROW(broken.get<PhotoAsset>(), json::Json::exception) << "case " << i;
    }
}

// Unlike the performance report, which writes 0 and a note, a photo with such a number is not
// written at all.
TEST(PhotoAssetTest, NonFiniteMetadataCannotBeEncoded)
{
    PhotoAsset photo = samplePhoto();
    photo.metadata.aperture = std::numeric_limits<double>::infinity();
    EXPECT_THROW(json::dump(photo), json::EncodingError);
}

TEST(PhotoAssetTest, FavoriteKeys)
{
    PhotoAsset photo = samplePhoto();
    EXPECT_EQ(favoriteKey(photo), QStringLiteral("asset:6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    // The path is tidied first, so two spellings of one file share a key:
    // /photos/./sub/../IMG_1.JPG becomes /photos/IMG_1.JPG.
    photo.fileURL = QUrl::fromLocalFile(QStringLiteral("/photos/./sub/../IMG_1.JPG"));
    EXPECT_EQ(favoriteKey(photo), QStringLiteral("file:/photos/IMG_1.JPG"));
    // An empty identifier must not win over the file, or all such photos would share one key.
    photo.photoLibraryIdentifier = QString();
    EXPECT_EQ(favoriteKey(photo), QStringLiteral("file:/photos/IMG_1.JPG"));
    photo.photoLibraryIdentifier = QStringLiteral("ABC/L0/001");
    EXPECT_EQ(favoriteKey(photo), QStringLiteral("photos:ABC/L0/001"));
}
