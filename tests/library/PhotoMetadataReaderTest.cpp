/*
 * Writes small photos with chosen Exif, IPTC and XMP tags into a temporary folder, reads them back
 * through PhotoMetadataReader and compares the fields with values worked out by hand. Three ways
 * in are exercised: readAsset takes a path, readMetadata takes bytes plus a base to merge over,
 * and mergedMetadata takes properties that are already parsed. One full stamp feeds the format
 * cases and the merge test, while a table of tiny stamps isolates single rules. Other tests give
 * the reader broken files, overlong texts and a JPEG with only a JFIF header, or compare the
 * indexed size with the one ImageSource decodes.
 */
#include "library/PhotoMetadataReader.h"
#include "platform/imageio/ImageSource.h"

#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace borealith::library;
using namespace borealith::photo;
using namespace borealith::testing;
namespace json = borealith::platform::json;

namespace {

// The values are picked so that the stored form and the parsed form differ. The ISO tag holds two
// numbers, the references S and W must turn both coordinates negative, and orientation 6 is a
// quarter turn that swaps width and height. A change here shifts the expectations of the format
// test and of the merge test.
const MetadataStamp kFullStamp = {
    {"Exif.Image.Make", "Canon"},
    {"Exif.Image.Model", "Canon EOS R5"},
    {"Exif.Image.Orientation", "6"},
    {"Exif.Photo.LensModel", "RF24-70mm F2.8 L IS USM"},
    {"Exif.Photo.ISOSpeedRatings", "200 400"},
    {"Exif.Photo.FNumber", "28/10"},
    {"Exif.Photo.ExposureTime", "1/3"},
    {"Exif.Photo.FocalLength", "35/1"},
    {"Exif.Photo.DateTimeOriginal", "2024:05:01 08:30:00"},
    {"Exif.GPSInfo.GPSLatitudeRef", "S"},
    {"Exif.GPSInfo.GPSLatitude", "35/1 18/1 0/1"},
    {"Exif.GPSInfo.GPSLongitudeRef", "W"},
    {"Exif.GPSInfo.GPSLongitude", "149/1 6/1 36/1"},
    {"Xmp.dc.title", "lang=x-default Morning Fog"},
};

// The name does two jobs: its extension goes with the expected format, and what follows its first
// six characters becomes the test's suffix. A new case must therefore keep the "photo." prefix.
struct FormatCase {
    FixtureFormat format;
    const char* name;
    PhotoFormat expected;
};

class PhotoMetadataReaderFormatTest : public ::testing::TestWithParam<FormatCase> {};

} // namespace

TEST_P(PhotoMetadataReaderFormatTest, ReadsEveryFieldAndSwapsForOrientationSix)
{
    TempFolder folder;
    const QString path = folder.file(QString::fromLatin1(GetParam().name));
    // An assertion, because the expectations below mean nothing without the file. The stored
    // pixels are 64 wide and 48 high, before any orientation is applied.
    ASSERT_TRUE(writePhotoFixture(path, GetParam().format, {64, 48, kFullStamp}));

    const PhotoAsset asset = PhotoMetadataReader::readAsset(path);
    const PhotoMetadata& m = asset.metadata;
    EXPECT_EQ(asset.format, GetParam().expected);
    EXPECT_EQ(asset.filename, QFileInfo(path).fileName());
    EXPECT_EQ(asset.fileURL, QUrl::fromLocalFile(path));
    EXPECT_EQ(asset.metadataLoadState, PhotoMetadataLoadState::loaded);
    // The expected state follows the format: a RAW file starts from its embedded preview, the
    // other formats from the image itself.
    EXPECT_EQ(asset.decodeState,
              PhotoFormats::isRaw(asset.format) ? RawDecodeState::embeddedPreview : RawDecodeState::standardImage);
    // Maker and model are joined as they stand, even when the model already begins with the maker,
    // so "Canon" and "Canon EOS R5" give "Canon Canon EOS R5". The code is the model alone, and
    // the display name shows it without the doubled maker.
    EXPECT_EQ(m.camera, QStringLiteral("Canon Canon EOS R5"));
    EXPECT_EQ(m.cameraCode, QStringLiteral("Canon EOS R5"));
    EXPECT_EQ(m.displayCamera(), QStringLiteral("Canon EOS R5"));
    EXPECT_EQ(m.lens, QStringLiteral("RF24-70mm F2.8 L IS USM"));
    // The tag holds "200 400"; the first number counts.
    EXPECT_EQ(m.iso, 200);
    // Exact comparison works here because 28.0 / 10.0 rounds to the same double as the literal
    // 2.8.
    EXPECT_EQ(m.aperture, 2.8);
    EXPECT_EQ(m.shutter, QStringLiteral("1/3"));
    EXPECT_EQ(m.focalLength, 35.0);
    ASSERT_TRUE(m.captureDate);
    // The Exif date carries no time zone and is taken as local time. Comparing in local time keeps
    // the result the same whatever zone the machine is set to.
    EXPECT_EQ(m.captureDate->toQDateTime().toLocalTime(), QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::LocalTime));
    ASSERT_TRUE(m.coordinate);
    // Degrees, minutes and seconds add up to 35 + 18/60 = 35.3 and 149 + 6/60 + 36/3600 = 149.11,
    // negated for S and W. The sums round at each step, hence the comparison that allows a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(m.coordinate->latitude, -35.3);
    EXPECT_DOUBLE_EQ(m.coordinate->longitude, -149.11);
    // HEIF turns its pixels with its own transform items and ignores the Exif orientation.
    const bool swapped = GetParam().format != FixtureFormat::heic;
    // Orientation 6 turns the stored 64 x 48 into 48 x 64; the HEIC case keeps 64 x 48.
    EXPECT_EQ(m.pixelWidth, swapped ? 48 : 64);
    EXPECT_EQ(m.pixelHeight, swapped ? 64 : 48);
    EXPECT_EQ(m.title, QStringLiteral("Morning Fog"));
    // The stamp names no place, and the coordinate alone does not fill the location.
    EXPECT_EQ(m.location, QString());
    ASSERT_TRUE(asset.sourceModifiedAt);
    // The Qt side is cut to whole milliseconds, so the two times are compared with a tolerance of
    // 2 ms instead of exactly.
    EXPECT_NEAR(asset.sourceModifiedAt->unixSeconds(), QFileInfo(path).lastModified().toMSecsSinceEpoch() / 1000.0,
                0.002);
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so the dot has to go:
// substr(6) turns "photo.JPG" into "JPG". The suffixes must also differ from each other, so a
// second case with the same extension needs another naming rule. The capitals in the first name
// cover an upper-case extension.
INSTANTIATE_TEST_SUITE_P(Formats, PhotoMetadataReaderFormatTest,
                         ::testing::Values(FormatCase{FixtureFormat::jpeg, "photo.JPG", PhotoFormat::jpeg},
                                           FormatCase{FixtureFormat::png, "photo.png", PhotoFormat::png},
                                           FormatCase{FixtureFormat::tiff, "photo.tif", PhotoFormat::tiff},
                                           FormatCase{FixtureFormat::heic, "photo.heic", PhotoFormat::heic},
                                           FormatCase{FixtureFormat::dng, "photo.dng", PhotoFormat::dng}),
                         [](const auto& info) { return std::string(info.param.name).substr(6); });

namespace {

// One row of the rule table: the tags to stamp, the check to run on the result, and a label that
// the trace prints when the check fails.
struct StampCase {
    const char* what;
    MetadataStamp stamp;
    std::function<void(const PhotoMetadata&)> check;
};

// Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a function
// that returns one. A failed write is therefore recorded and the read still runs. The metadata is
// returned by value, so the caller needs nothing from the folder.
PhotoMetadata readJpeg(const MetadataStamp& stamp, int width = 64, int height = 48)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("fixture.jpg"));
    EXPECT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {width, height, stamp}));
    return PhotoMetadataReader::readAsset(path).metadata;
}

} // namespace

// Several fields have a chain of sources. The lens comes from its own tag, then from the camera
// model for fixed-lens cameras such as the X100V, then from a placeholder, which is what the X-T5
// gets. The title comes from the IPTC name, then from XMP. In both chains a text of spaces counts
// as missing and lets the next source speak.
TEST(PhotoMetadataReaderTest, FieldRules)
{
    const QString cameraNotRead = QString::fromUtf16(MetadataPlaceholder::cameraNotRead);
    const QString lensNotRead = QString::fromUtf16(MetadataPlaceholder::lensNotRead);
    // Numbers keep "absent" apart from "present but empty": an exposure of 0/1 gives a shutter
    // that is set to an empty text, while 1/0 gives no shutter at all. From one second up the
    // shutter is written as a decimal, so 5/2 becomes "2.5s". A text f-number must parse whole,
    // hence "2.8 " is rejected, although the title " Harbour " is trimmed. Negative values in
    // signed types are dropped, since a wrapped -1 would read as 4294967295, which is itself
    // accepted as an ISO.
    const std::vector<StampCase> cases = {
        {"make without model",
         {{"Exif.Image.Make", "Canon"}},
         [](const PhotoMetadata& m) {
             // With no model, the maker stands in for the camera code as well.
             EXPECT_EQ(m.camera, QStringLiteral("Canon"));
             EXPECT_EQ(m.cameraCode, QStringLiteral("Canon"));
         }},
        {"no camera at all",
         {},
         [&](const PhotoMetadata& m) {
             // The camera text falls back to a placeholder but the code stays empty, so an empty
             // code is how a caller can tell that no camera was found.
             EXPECT_EQ(m.camera, cameraNotRead);
             EXPECT_EQ(m.cameraCode, QString());
             EXPECT_EQ(m.lens, lensNotRead);
             // These fields are optionals, so the test is about presence: a stored 0 would count
             // as present and fail it.
             EXPECT_FALSE(m.iso || m.aperture || m.shutter || m.focalLength || m.captureDate || m.coordinate ||
                          m.title);
             // The size comes from the image itself and needs no tags.
             EXPECT_EQ(m.pixelWidth, 64);
         }},
        {"fixed lens from the model",
         {{"Exif.Image.Make", "RICOH IMAGING COMPANY, LTD."}, {"Exif.Image.Model", "RICOH GR III"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.lens, QStringLiteral("GR LENS 18.3mm F2.8")); }},
        {"blank lens model counts as empty",
         {{"Exif.Image.Model", "X100V"}, {"Exif.Photo.LensModel", "   "}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.lens, QStringLiteral("FUJINON 23mm F2")); }},
        {"blank lens, unknown camera",
         {{"Exif.Image.Model", "X-T5"}, {"Exif.Photo.LensModel", "   "}},
         [&](const PhotoMetadata& m) { EXPECT_EQ(m.lens, lensNotRead); }},
        {"text f-number",
         {{"Exif.Photo.FNumber", "ascii:2.8"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.aperture, 2.8); }},
        {"text f-number with a trailing space",
         {{"Exif.Photo.FNumber", "ascii:2.8 "}},
         [](const PhotoMetadata& m) { EXPECT_FALSE(m.aperture); }},
        {"exposure of one second",
         {{"Exif.Photo.ExposureTime", "1/1"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.shutter, QStringLiteral("1s")); }},
        {"exposure of 2.5 seconds",
         {{"Exif.Photo.ExposureTime", "5/2"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.shutter, QStringLiteral("2.5s")); }},
        {"exposure of zero is stored empty",
         {{"Exif.Photo.ExposureTime", "0/1"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.shutter, QString()); }},
        {"huge exposure",
         {{"Exif.Photo.ExposureTime", "4294967295/1"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.shutter, QStringLiteral("4294967295s")); }},
        {"zero denominators are absent",
         {{"Exif.Photo.FNumber", "28/0"},
          {"Exif.Photo.ExposureTime", "1/0"},
          {"Exif.Photo.FocalLength", "0/0"},
          {"Exif.GPSInfo.GPSLatitude", "1/0 0/1 0/1"},
          {"Exif.GPSInfo.GPSLongitude", "10/1 0/1 0/1"}},
         [](const PhotoMetadata& m) { EXPECT_FALSE(m.aperture || m.shutter || m.focalLength || m.coordinate); }},
        {"single ISO",
         {{"Exif.Photo.ISOSpeedRatings", "6400"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.iso, 6400); }},
        {"hyphenated date",
         {{"Exif.Photo.DateTimeOriginal", "2024-05-01 08:30:00"}},
         [](const PhotoMetadata& m) { EXPECT_FALSE(m.captureDate); }},
        {"latitude out of range",
         {{"Exif.GPSInfo.GPSLatitude", "95/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitude", "10/1 0/1 0/1"}},
         [](const PhotoMetadata& m) { EXPECT_FALSE(m.coordinate); }},
        {"blank IPTC name falls through to XMP",
         {{"Iptc.Application2.ObjectName", "   "}, {"Xmp.dc.title", "lang=x-default Dusk"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.title, QStringLiteral("Dusk")); }},
        {"IPTC name wins",
         {{"Iptc.Application2.ObjectName", " Harbour "}, {"Xmp.dc.title", "lang=x-default Dusk"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.title, QStringLiteral("Harbour")); }},
        {"orientation 3 keeps the size",
         {{"Exif.Image.Orientation", "3"}},
         [](const PhotoMetadata& m) {
             // Orientation 3 is a half turn, which leaves width and height in place.
             EXPECT_EQ(std::make_pair(m.pixelWidth, m.pixelHeight), std::make_pair(qint64(64), qint64(48)));
         }},
        {"orientation 12 is invalid, so upright",
         {{"Exif.Image.Orientation", "12"}},
         [](const PhotoMetadata& m) {
             // Valid orientations run from 1 to 8; anything else is treated like 1.
             EXPECT_EQ(std::make_pair(m.pixelWidth, m.pixelHeight), std::make_pair(qint64(64), qint64(48)));
         }},
        {"an ISO beyond a short's range is kept",
         {{"Exif.Photo.ISOSpeedRatings", "Long:4294967295"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.iso, 4294967295); }},
        {"unsigned values stored with signed types are absent, not wrapped",
         {{"Exif.Photo.ISOSpeedRatings", "SLong:-1"},
          {"Exif.Photo.FocalLength", "SRational:-2147483648/1"},
          {"Exif.Photo.FNumber", "SRational:-28/10"}},
         [](const PhotoMetadata& m) { EXPECT_FALSE(m.iso || m.focalLength || m.aperture); }},
        {"a huge focal length is kept as read",
         {{"Exif.Photo.FocalLength", "4294967295/1"}},
         [](const PhotoMetadata& m) { EXPECT_EQ(m.focalLength, 4294967295.0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PhotoMetadata metadata = readJpeg(c.stamp);
        c.check(metadata);
        // What gets saved is a whole asset, so the metadata is put into an otherwise default one
        // before the dump.
        PhotoAsset asset;
        asset.metadata = metadata;
        EXPECT_NO_THROW(json::dump(asset)); // nothing read may make an index unsavable
    }
}

// Unreadable content is not reported as an error: the reader still returns an asset, with
// placeholders for the texts and 0 for both sides.
TEST(PhotoMetadataReaderTest, BadFilesGiveEmptyMetadataAndTheirFormat)
{
    TempFolder folder;
    QByteArray jpeg;
    {
        // A complete JPEG is written only to take its bytes, from which the truncated file below
        // is cut.
        const QString good = folder.file(QStringLiteral("good.jpg"));
        ASSERT_TRUE(writePhotoFixture(good, FixtureFormat::jpeg, {64, 48, kFullStamp}));
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        jpeg = file.readAll();
    }
    // The contents range from no bytes at all, through plain text under a picture's name, to the
    // first 20 bytes of a real JPEG, which end before any image size.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.jpg", QByteArray()},
        {"text.png", QByteArray("just some notes, not a picture")},
        {"header-only.jpg", jpeg.left(20)},
        {"zeros.tif", QByteArray(4096, '\0')},
        {"random.NEF", QByteArray::fromHex("49492a0008000000ffff") + QByteArray(512, '\x7f')},
        {"fake.heic", QByteArray::fromHex("0000001866747970686569630000000068656963") + QByteArray(64, 'x')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = folder.file(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // QFile buffers its writes, so the file has to be closed before the reader opens it by
        // path; otherwise it might see fewer bytes.
        file.close();
        const PhotoAsset asset = PhotoMetadataReader::readAsset(path);
        // The format follows the file name even when the content contradicts it: the notes in
        // text.png are still reported as a PNG.
        EXPECT_EQ(asset.format, PhotoFormats::fromFileName(path));
        EXPECT_EQ(asset.metadata.camera, QString::fromUtf16(MetadataPlaceholder::cameraNotRead));
        EXPECT_EQ(asset.metadata.lens, QString::fromUtf16(MetadataPlaceholder::lensNotRead));
        EXPECT_EQ(asset.metadata.pixelWidth, 0);
        EXPECT_EQ(asset.metadata.pixelHeight, 0);
        // "Loaded" says that the read has been done, not that it found anything.
        EXPECT_EQ(asset.metadataLoadState, PhotoMetadataLoadState::loaded);
    }
    // Format and decode state come from the name alone, so they are set even with no file on disk.
    // Only the modification time has nothing to come from and stays unset.
    const PhotoAsset missing = PhotoMetadataReader::readAsset(folder.file(QStringLiteral("missing.ARW")));
    EXPECT_EQ(missing.format, PhotoFormat::arw);
    EXPECT_EQ(missing.decodeState, RawDecodeState::embeddedPreview);
    EXPECT_FALSE(missing.sourceModifiedAt);
}

namespace {

// The counterpart of readJpeg for the entry point that takes bytes: the returned array holds the
// file's content itself, so it outlives the folder.
QByteArray jpegBytes(const MetadataStamp& stamp, int width = 64, int height = 48)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("bytes.jpg"));
    EXPECT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {width, height, stamp}));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The values differ from those the fixtures carry, such as ISO 50 against 200 and 3000 x 2000
// against 64 x 48, so each check can tell a kept value from a read one. The "loads on read"
// placeholders likewise differ from the "not read" ones.
PhotoMetadata baseMetadata()
{
    PhotoMetadata base;
    base.camera = QString::fromUtf16(MetadataPlaceholder::cameraLoadsOnRead);
    base.lens = QString::fromUtf16(MetadataPlaceholder::lensLoadsOnRead);
    base.iso = 50;
    base.location = QStringLiteral("Reykjavík");
    base.pixelWidth = 3000;
    base.pixelHeight = 2000;
    return base;
}

} // namespace

TEST(PhotoMetadataReaderTest, ReadMetadataMergesOverTheBase)
{
    const PhotoMetadata base = baseMetadata();
    // Bytes that are no image leave the base untouched, its lens placeholder included.
    EXPECT_EQ(PhotoMetadataReader::readMetadata(QByteArray("not an image"), base), base);

    // Once the image opens, camera and lens part ways: the camera keeps the base's text, while the
    // lens is replaced by the "not read" placeholder. ISO and location survive because the file
    // has none, and the size is replaced.
    const PhotoMetadata bare = PhotoMetadataReader::readMetadata(jpegBytes({}), base);
    EXPECT_EQ(bare.camera, base.camera);
    EXPECT_EQ(bare.lens, QString::fromUtf16(MetadataPlaceholder::lensNotRead));
    EXPECT_EQ(bare.iso, 50);
    EXPECT_EQ(bare.location, base.location);
    EXPECT_EQ(bare.pixelWidth, 64);

    const PhotoMetadata full = PhotoMetadataReader::readMetadata(jpegBytes(kFullStamp), base);
    EXPECT_EQ(full.camera, QStringLiteral("Canon Canon EOS R5"));
    EXPECT_EQ(full.iso, 200);
    EXPECT_EQ(full.location, base.location);
    EXPECT_EQ(std::make_pair(full.pixelWidth, full.pixelHeight), std::make_pair(qint64(48), qint64(64)));

    // The last argument overrides the file's own orientation: the tag says 1, the caller says 8,
    // and the quarter turn gives 48 x 64.
    const PhotoMetadata turned =
        PhotoMetadataReader::readMetadata(jpegBytes({{"Exif.Image.Orientation", "1"}}), base, 8);
    EXPECT_EQ(std::make_pair(turned.pixelWidth, turned.pixelHeight), std::make_pair(qint64(48), qint64(64)));
    // An invalid override does not fall back to the tag. The file says 6, which would give 48 x
    // 64, yet the expected size is the upright 64 x 48.
    for (const int invalid : {0, 9, 255, 65535}) {
        const PhotoMetadata upright =
            PhotoMetadataReader::readMetadata(jpegBytes({{"Exif.Image.Orientation", "6"}}), base, invalid);
        EXPECT_EQ(std::make_pair(upright.pixelWidth, upright.pixelHeight), std::make_pair(qint64(64), qint64(48)))
            << invalid;
    }
}

// The index, the decoders and the export take one orientation rule: the size the index stores is
// the size of the decoded pixels, for valid and invalid orientations alike.
TEST(PhotoMetadataReaderTest, TheIndexedSizeIsTheDecodedSize)
{
    const std::pair<FixtureFormat, const char*> formats[] = {{FixtureFormat::jpeg, "photo.jpg"},
                                                             {FixtureFormat::tiff, "photo.tif"}};
    TempFolder folder;
    for (const auto& [format, name] : formats) {
        // 1 is upright, 6 and 8 are quarter turns, and the other four lie outside 1 to 8 and must
        // leave both sides at 64 x 48.
        for (const char* orientation : {"1", "6", "8", "0", "9", "255", "65535"}) {
            SCOPED_TRACE(std::string(name) + " orientation " + orientation);
            const QString path = folder.file(QString::fromLatin1(name));
            // The same path is used for each orientation, so the previous file is removed first.
            // On the first pass there is nothing to remove, and the result is ignored.
            QFile::remove(path);
            ASSERT_TRUE(writePhotoFixture(path, format, {64, 48, {{"Exif.Image.Orientation", orientation}}}));
            const PhotoMetadata indexed = PhotoMetadataReader::readAsset(path).metadata;
            // The limit of 256 is larger than both sides, so the thumbnail keeps its full size; a
            // limit below 64 would make the comparison fail.
            const auto decoded = borealith::platform::ImageSource::thumbnail(path, 256);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(std::make_pair(indexed.pixelWidth, indexed.pixelHeight),
                      std::make_pair(qint64(decoded->width()), qint64(decoded->height())));
        }
    }
}

TEST(PhotoMetadataReaderTest, ReadMetadataKeepsTheBaseSizeWithoutBothDimensions)
{
    borealith::platform::ImageProperties properties;
    properties.opened = true;
    const PhotoMetadata base = baseMetadata();
    // Neither dimension is known yet, so the base's 3000 stays.
    EXPECT_EQ(PhotoMetadataReader::mergedMetadata(properties, base, std::nullopt).pixelWidth, 3000);
    properties.pixelWidth = 640.0;
    // Taking the width alone would pair 640 with the base's height of 2000, a size that belongs to
    // no image. The two sides are replaced together or not at all.
    const PhotoMetadata widthOnly = PhotoMetadataReader::mergedMetadata(properties, base, std::nullopt);
    EXPECT_EQ(std::make_pair(widthOnly.pixelWidth, widthOnly.pixelHeight), std::make_pair(qint64(3000), qint64(2000)));
    properties.pixelHeight = 480.0;
    // The properties hold the size before turning; orientation 6 makes 480 x 640 of 640 x 480.
    const PhotoMetadata both = PhotoMetadataReader::mergedMetadata(properties, base, 6);
    EXPECT_EQ(std::make_pair(both.pixelWidth, both.pixelHeight), std::make_pair(qint64(480), qint64(640)));
}

// A RAW whose metadata Exiv2 cannot give still names its camera through LibRaw's identify pass.
TEST(PhotoMetadataReaderTest, RawWithoutExifCameraFallsBackToTheRawDecoder)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("bare.dng"));
    // The empty stamp leaves out maker and model, which is what sends the reader to its fallback.
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::dng, {40, 30, {}}));
    const PhotoMetadata m = PhotoMetadataReader::readAsset(path).metadata;
    EXPECT_EQ(m.displayCamera(), QStringLiteral("Fixture")); // the DNG's UniqueCameraModel
    EXPECT_EQ(m.pixelWidth, 40);
}

// A file may hold texts of any length (a million-character lens name): they are cut, whole
// characters only, to what a line of a frame could ever show, before anything lays them out.
TEST(PhotoMetadataReaderTest, OverlongTextsAreCutToWhatALineCanShow)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("long.tif"));
    const std::string lens(1'000'000, 'L');
    std::string make;
    // 300,000 characters make 600,000 UTF-16 units, so a cut that counts units without looking at
    // pairs could end on half a character.
    for (int i = 0; i < 300'000; ++i) make += "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units each
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::tiff,
                                  {64,
                                   48,
                                   {{"Exif.Photo.LensModel", "ascii:" + lens},
                                    {"Exif.Image.Make", "ascii:" + make},
                                    {"Exif.Image.Model", "ascii:" + std::string(500'000, 'M')},
                                    {"Xmp.dc.title", "lang=x-default " + std::string(1'000'000, 'T')}}}));
    const PhotoMetadata m = PhotoMetadataReader::readAsset(path).metadata;
    // Each text is a run of a single letter, so counting that letter shows whether the cut added
    // anything, such as an ellipsis.
    struct Field {
        const char* name;
        QString value;
        QChar unit;
    };
    for (const Field& f : {Field{"lens", m.lens, u'L'}, Field{"camera code", m.cameraCode, u'M'},
                           Field{"title", m.title.value_or(QString()), u'T'}}) {
        // The bounds leave the exact limit open. A missing title becomes an empty string and fails
        // here instead of being dereferenced.
        EXPECT_GE(f.value.size(), 1000) << f.name;
        EXPECT_LE(f.value.size(), 4096) << f.name;
        EXPECT_EQ(f.value.count(f.unit), f.value.size()) << f.name;
    }
    // The camera joins the maker and the model, each cut on its own; no surrogate pair is split.
    EXPECT_LE(m.camera.size(), 2 * 4096 + 1);
    // Half a surrogate pair would make the string invalid. The limit above allows one unit for the
    // space between maker and model.
    EXPECT_TRUE(m.camera.isValidUtf16());
    EXPECT_TRUE(m.camera.startsWith(QString::fromUtf8("\xF0\x9F\x98\x80")));
}

// A JPEG with no EXIF, only its JFIF header, names no camera: the header's bytes are never read
// as a maker or model, whether the file is read by name, by its bytes, or reaches the RAW
// decoder's fallback under a RAW name.
TEST(PhotoMetadataReaderTest, AJpegWithoutExifNamesNoCamera)
{
    TempFolder folder;
    // The first name takes the ordinary path; the other two put the same JPEG content under RAW
    // extensions.
    for (const char* name : {"bare.jpg", "bare.dng", "bare.ARW"}) {
        SCOPED_TRACE(name);
        const QString path = folder.file(QString::fromLatin1(name));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is given explicitly because QImage would otherwise choose it from the suffix,
        // and it has no writer for .dng or .ARW.
        ASSERT_TRUE(image.save(path, "JPEG"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Makes sure the file really has the header this test is about: the start marker, the
        // segment marker and the length take two bytes each, so the identifier begins at byte 6.
        ASSERT_EQ(bytes.mid(6, 4), "JFIF");

        const PhotoMetadata read = PhotoMetadataReader::readAsset(path).metadata;
        EXPECT_EQ(read.camera, QString::fromUtf16(MetadataPlaceholder::cameraNotRead));
        EXPECT_EQ(read.cameraCode, QString());
        // The placeholder must not be taken apart as if it were a maker and a model.
        EXPECT_EQ(read.cameraMakerAndModel(), std::make_pair(QString(), QString()));
        const PhotoMetadata merged = PhotoMetadataReader::readMetadata(bytes, baseMetadata());
        // Merging keeps the base's own placeholder, not the "not read" one that readAsset gives
        // for the same file.
        EXPECT_EQ(merged.camera, baseMetadata().camera);
        EXPECT_EQ(merged.cameraCode, QString());
    }
}
