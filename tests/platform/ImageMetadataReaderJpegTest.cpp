/*
 * Checks the fast JPEG header read against Exiv2: each test builds small JPEGs, reads them with
 * readPlainJpeg through plainRead, and takes what ImageMetadataReader gives for the same bytes as
 * the reference. Both results are turned into text by describe and compared as strings. An empty
 * result from plainRead is a valid answer, meaning that the file is left to Exiv2. So the tests
 * fall into two kinds: those where the header read has to answer and agree, and those where it has
 * to decline or, under random damage, may do either.
 */
#include "platform/imageio/ImageMetadataReaderJpeg_p.h"

#include "platform/imageio/ImageMetadataReader.h"
#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sstream>

using namespace borealith::platform;
using namespace borealith::testing;

namespace {

// A value that holds none of the three kinds gives an empty string, which differs from an empty
// text, printed as text ''. The kind is part of the output, so the number 100 and the list of one
// 100 never compare equal.
std::string describe(const PropertyValue& value)
{
    std::ostringstream out;
    if (auto* number = std::get_if<double>(&value)) out << "number " << *number;
    if (auto* text = std::get_if<QString>(&value)) out << "text '" << text->toStdString() << "'";
    if (auto* list = std::get_if<std::vector<double>>(&value)) {
        // Two ISO values, 200 and 400, come out as "list 200 400"; an empty list is still printed
        // as "list".
        out << "list";
        for (double number : *list) out << ' ' << number;
    }
    return out.str();
}

// Every field, one per line, so a failure names the field that differs.
std::string describe(const ImageProperties& p)
{
    std::ostringstream out;
    out << "opened " << p.opened << '\n';
    // Only fields named in this table are compared by the tests, so a property added to
    // ImageProperties needs a row here to be covered. The rows point into p and are used only
    // within this call.
    const std::pair<const char*, const PropertyValue*> fields[] = {{"pixelWidth", &p.pixelWidth},
                                                                   {"pixelHeight", &p.pixelHeight},
                                                                   {"orientation", &p.orientation},
                                                                   {"make", &p.tiff.make},
                                                                   {"model", &p.tiff.model},
                                                                   {"tiffOrientation", &p.tiff.orientation},
                                                                   {"lensModel", &p.exif.lensModel},
                                                                   {"iso", &p.exif.isoSpeedRatings},
                                                                   {"fNumber", &p.exif.fNumber},
                                                                   {"focalLength", &p.exif.focalLength},
                                                                   {"exposureTime", &p.exif.exposureTime},
                                                                   {"dateTimeOriginal", &p.exif.dateTimeOriginal},
                                                                   {"latitude", &p.gps.latitude},
                                                                   {"longitude", &p.gps.longitude},
                                                                   {"latitudeRef", &p.gps.latitudeRef},
                                                                   {"longitudeRef", &p.gps.longitudeRef},
                                                                   {"objectName", &p.iptc.objectName},
                                                                   {"title", &p.xmp.title},
                                                                   {"firstTitle", &p.xmp.firstTitle}};
    for (const auto& [name, value] : fields) out << name << ": " << describe(*value) << '\n';
    return out.str();
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncation matters because the tests rewrite one path with contents of different lengths;
// without it the tail of a longer file would stay behind. The file is closed on return, so a
// caller can read it back at once.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A JPEG with one more segment right after its start-of-image marker.
QByteArray withSegment(QByteArray jpeg, unsigned char marker, const QByteArray& payload)
{
    // The array is taken by value, so the caller's JPEG stays as it was and can serve for several
    // variants. Nested calls put the segment added last in front.
    QByteArray segment;
    segment += char(0xff);
    segment += char(marker);
    // The length counts its own two bytes but not the marker, high byte first: the payload "one"
    // gives 5, stored as 00 05. Two bytes hold at most 65535, so a payload may have up to 65533
    // bytes.
    const int length = int(payload.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += payload;
    // Offset 2 is just past the two bytes FF D8 that open a JPEG.
    return jpeg.insert(2, segment);
}

// Builds the body of an Exif segment, to be wrapped by withSegment: the identifier, then the tags
// encoded in the byte order asked for. This gives the tests control over byte order and repeated
// tags.
QByteArray exifPayload(const MetadataStamp& stamp, Exiv2::ByteOrder order)
{
    Exiv2::ExifData exif;
    for (const auto& [key, text] : stamp) { // added one by one, so that a key may repeat
        Exiv2::Exifdatum datum{Exiv2::ExifKey(key)};
        // A new datum has no value yet, so Exiv2 picks the type from the key: "28/10" for the
        // f-number is parsed as a rational.
        datum.setValue(text);
        exif.add(datum);
    }
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, order, exif);
    // The explicit 6 keeps the two zero bytes of the identifier; without a length the text would
    // end at the first of them.
    return QByteArray("Exif\0\0", 6) + QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

// What the header read gives, its properties completed as the metadata reader completes them.
std::optional<ImageProperties> plainRead(const QString& path)
{
    // No result means either that the file could not be opened or that the header read declined
    // it. Tests that expect a refusal therefore first make sure the file was written.
    const auto file = files::RegularFile::open(path);
    if (!file) return std::nullopt;
    auto jpeg = imageio::readPlainJpeg(*file);
    if (!jpeg) return std::nullopt;
    jpeg->properties.pixelWidth = double(jpeg->frame.width);
    jpeg->properties.pixelHeight = double(jpeg->frame.height);
    // Copied only when it is a number. An orientation stored as text, as in the case "ascii:6",
    // must not reach the general field this way.
    if (std::holds_alternative<double>(jpeg->properties.tiff.orientation))
        jpeg->properties.orientation = jpeg->properties.tiff.orientation;
    return jpeg->properties;
}

// Coordinates are degrees, minutes and seconds as three rationals: 31/1 14/1 2250/100 is 31 +
// 14/60 + 22.5/3600, about 31.2396 degrees. The model text is also searched for and expected word
// for word in tests below, so it has to change there too.
const MetadataStamp kCamera = {
    {"Exif.Image.Make", "Canon"},
    {"Exif.Image.Model", "Canon EOS R5"},
    {"Exif.Image.Orientation", "6"},
    {"Exif.Photo.LensModel", "RF24-70mm F2.8 L IS USM"},
    {"Exif.Photo.ISOSpeedRatings", "800"},
    {"Exif.Photo.FNumber", "28/10"},
    {"Exif.Photo.FocalLength", "50/1"},
    {"Exif.Photo.ExposureTime", "1/250"},
    {"Exif.Photo.DateTimeOriginal", "2024:05:17 18:42:07"},
    {"Exif.GPSInfo.GPSLatitudeRef", "N"},
    {"Exif.GPSInfo.GPSLatitude", "31/1 14/1 2250/100"},
    {"Exif.GPSInfo.GPSLongitudeRef", "E"},
    {"Exif.GPSInfo.GPSLongitude", "121/1 28/1 5/1"},
};

// The name labels failures. In the stamps, a prefix such as "Long:" or "ascii:" names the type a
// value is stored under, in place of the tag's usual one.
struct StampCase {
    const char* name;
    MetadataStamp stamp;
};

// Values of every kind a camera or an editor stores, including the ones the mapping turns
// into nothing (a zero denominator, a text where a number belongs).
const StampCase kStampCases[] = {
    {"camera", kCamera},
    {"no metadata", {}},
    {"ISO list", {{"Exif.Photo.ISOSpeedRatings", "200 400"}}},
    {"ISO as long", {{"Exif.Photo.ISOSpeedRatings", "Long:4294967295"}}},
    {"ISO as text", {{"Exif.Photo.ISOSpeedRatings", "ascii:ISO 100"}}},
    {"zero denominator", {{"Exif.Photo.FNumber", "28/0"}, {"Exif.Photo.FocalLength", "0/0"}}},
    {"signed rational", {{"Exif.Photo.ExposureTime", "SRational:-1/30"}}},
    {"short, long and byte numbers",
     {{"Exif.Photo.FocalLength", "Short:35"}, {"Exif.Photo.FNumber", "Long:4"}, {"Exif.Image.Orientation", "Byte:3"}}},
    {"signed byte is read unsigned", {{"Exif.Photo.FocalLength", "SByte:-2"}, {"Exif.Photo.FNumber", "SShort:-7"}}},
    {"floating point", {{"Exif.Photo.FNumber", "Float:5.6"}, {"Exif.Photo.FocalLength", "Double:85.25"}}},
    {"text where a number belongs", {{"Exif.Photo.FNumber", "ascii:f/2"}, {"Exif.Image.Orientation", "ascii:6"}}},
    {"numbers where a text belongs", {{"Exif.Image.Make", "Short:7"}, {"Exif.Image.Model", "Undefined:65 66"}}},
    {"two-part coordinates", {{"Exif.GPSInfo.GPSLatitude", "10/1 30/1"}, {"Exif.GPSInfo.GPSLongitude", "ascii:121"}}},
    {"unicode texts", {{"Exif.Image.Make", "ascii:富士"}, {"Exif.Photo.LensModel", "ascii:  Lens  "}}},
};

} // namespace

// The header read must hand out what Exiv2's parse of the same file gives, field for field.
TEST(ImageMetadataReaderJpegTest, AgreesWithExiv2OnEveryKindOfValue)
{
    TempFolder folder;
    for (const StampCase& sample : kStampCases) {
        SCOPED_TRACE(sample.name);
        const QString path = folder.file(QStringLiteral("photo.jpg"));
        ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {40, 30, sample.stamp}));
        const auto plain = plainRead(path);
        // A refusal counts as a failure here: each case in the table is one the header read has to
        // handle by itself.
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(describe(*plain), describe(ImageMetadataReader::readProperties(readBytes(path))));
        // The path overload has to agree as well, whichever route it takes for the file.
        EXPECT_EQ(describe(ImageMetadataReader::readProperties(path)), describe(*plain));
    }
}

TEST(ImageMetadataReaderJpegTest, ReadsBothByteOrders)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("photo.jpg"));
    // Written without metadata, so that the segment inserted below is the only Exif one; a second
    // would make the header read decline.
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {40, 30, {}}));
    const QByteArray plain = readBytes(path);
    for (Exiv2::ByteOrder order : {Exiv2::littleEndian, Exiv2::bigEndian}) {
        SCOPED_TRACE(order == Exiv2::bigEndian ? "big-endian" : "little-endian");
        const QByteArray bytes = withSegment(plain, 0xe1, exifPayload(kCamera, order));
        ASSERT_TRUE(writeBytes(path, bytes));
        const auto read = plainRead(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(describe(*read), describe(ImageMetadataReader::readProperties(bytes)));
        // Pins one known value, since two readers that both found nothing would also agree with
        // each other.
        EXPECT_EQ(read->tiff.model, PropertyValue(QStringLiteral("Canon EOS R5")));
    }
}

// What the header read does not map (XMP, IPTC) or might read otherwise than Exiv2 sends the
// file back to Exiv2, which still finds it all.
TEST(ImageMetadataReaderJpegTest, LeavesOtherFilesToExiv2)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {40, 30, {}}));
    const QByteArray plain = readBytes(path);
    const QByteArray exif = exifPayload(kCamera, Exiv2::littleEndian);
    const QByteArray camera = withSegment(plain, 0xe1, exif);
    QByteArray zeroInside = exif;
    // The replacement is as long as the text it replaces, 12 bytes, so the lengths and offsets in
    // the Exif data still hold and the zero is the only difference.
    zeroInside.replace("Canon EOS R5", QByteArray("Canon\0EOS R5", 12));
    // The last case keeps the frame marker FF C0 and four bytes after it: two of length, one of
    // precision and the first of the height. The file ends before the picture's size is complete.
    const std::pair<const char*, QByteArray> cases[] = {
        {"second Exif segment", withSegment(camera, 0xe1, exif)},
        {"XMP segment", withSegment(camera, 0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34))},
        {"Photoshop segment", withSegment(camera, 0xed, QByteArray("Photoshop 3.0\0", 14))},
        {"two comments", withSegment(withSegment(camera, 0xfe, "one"), 0xfe, "two")},
        {"text with a zero inside", withSegment(plain, 0xe1, zeroInside)},
        {"repeated tag",
         withSegment(
             plain, 0xe1,
             exifPayload({{"Exif.Image.Model", "First"}, {"Exif.Image.Model", "Second"}}, Exiv2::littleEndian))},
        {"cut in its header", camera.left(camera.indexOf("\xff\xc0") + 6)},
    };
    ASSERT_TRUE(writeBytes(path, camera));
    ASSERT_TRUE(plainRead(path).has_value()); // the cases below differ from it in one thing each
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeBytes(path, bytes));
        EXPECT_FALSE(plainRead(path).has_value());
    }
    // The make alone could be mapped from the header; the XMP title beside it is what has to send
    // the whole file back.
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg,
                                  {40, 30, {{"Exif.Image.Make", "Nikon"}, {"Xmp.dc.title", "lang=x-default Reef"}}}));
    EXPECT_FALSE(plainRead(path).has_value());
    EXPECT_EQ(ImageMetadataReader::readProperties(path).xmp.firstTitle, PropertyValue(QStringLiteral("Reef")));
}

// Damage anywhere in the header either sends the file back to Exiv2 or reads as Exiv2 reads it.
TEST(ImageMetadataReaderJpegTest, DamagedHeadersNeverReadOtherwiseThanExiv2)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writePhotoFixture(path, FixtureFormat::jpeg, {40, 30, kCamera}));
    const QByteArray original = readBytes(path);
    // FF DA starts the scan, so damage stays in front of the compressed picture data. A missing
    // marker gives -1, which the assertion stops before it becomes a bound for the random
    // positions.
    const int header = int(original.indexOf("\xff\xda"));
    ASSERT_GT(header, 0);
    // A fixed seed repeats the same damage on each run, so the round number in a failure is enough
    // to find the bytes again.
    QRandomGenerator random(20261219);
    int readPlainly = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = original;
        // Positions run from 2 to header - 1, which leaves the opening FF D8 intact. Up to three
        // bytes change: a position may come up twice, or a byte may be given the value it had.
        for (int flip = 0; flip < 3; ++flip) bytes[random.bounded(2, header)] = char(random.bounded(256));
        ASSERT_TRUE(writeBytes(path, bytes));
        const auto plain = plainRead(path);
        if (!plain) continue;
        ++readPlainly;
        EXPECT_EQ(describe(*plain), describe(ImageMetadataReader::readProperties(bytes))) << "round " << round;
    }
    // Without a single plain read the loop would have compared nothing and still passed.
    EXPECT_GT(readPlainly, 0);
}
