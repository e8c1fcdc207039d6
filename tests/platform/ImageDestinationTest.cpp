/*
 * Encodes generated pictures as JPEG, PNG, TIFF and HEIC and checks what ends up in the bytes.
 * Metadata takes one path in these tests: a snapshot of a source photo and a stamp of new values
 * are merged by DestinationMetadata::build, the result goes into the request, and the encoded file
 * is read back with ExifTool, so that the encoder is not judged by its own reader. Pixels come
 * either from a bitmap or from a row source that the encoder calls, and both ways must give the
 * same file. Two parameterised suites cross the formats with how much metadata is carried.
 */
#include "platform/imageio/ImageDestination.h"

#include "support/ExportFixtures.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace borealith::platform::imageio {
namespace {

using testing::ExportFixturePhoto;
using testing::TempFolder;

// The order matters: caseName and makerNoteCaseName use the value as an index into their lists of
// names.
enum class Carried { everything, withoutLocation, nothing };

struct Case {
    ImageFileType type;
    // Serves both as the ending of the output file and as the first part of the test's name.
    const char* extension;
    Carried carried;
};

// Builds names such as "jpeg_withoutLocation". GoogleTest accepts only letters, digits and
// underscores here and needs each name in a suite to be different.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* names[] = {"everything", "withoutLocation", "nothing"};
    return std::string(info.param.extension) + "_" + names[int(info.param.carried)];
}

class ImageDestinationFormats : public ::testing::TestWithParam<Case> {
protected:
    // Takes one case the whole way: writes the source photo, encodes a 500 by 300 picture with the
    // metadata the case asks for, saves it and returns the tags ExifTool finds. The checks in here
    // are EXPECT, since ASSERT returns without a value and cannot be used in a function that
    // returns one.
    QJsonObject encodeAndRead(const Case& c)
    {
        const QString source = folder.file(QStringLiteral("source.jpg"));
        EXPECT_TRUE(testing::writeExportFixturePhoto(source, ExportFixturePhoto{}));
        ImageDestinationRequest request;
        request.image = testing::exportFixturePicture(500, 300);
        request.type = c.type;
        request.quality = 0.9;
        // For "nothing" the request's metadata stays unset, which is different from building it
        // out of an empty stamp.
        if (c.carried != Carried::nothing) {
            MetadataStamp stamp;
            stamp.pixelSize = request.image.size();
            stamp.software = QStringLiteral("Borealith");
            // The stamp sets the make but leaves the model alone, so the test can tell an
            // overridden value from one that comes through from the source.
            stamp.make = QStringLiteral("Override Maker");
            stamp.isoSpeed = 800;
            stamp.exposureTime = 0.004;
            stamp.fNumber = 4.0;
            stamp.focalLength = 50.0;
            stamp.dateTimeOriginal = QStringLiteral("2024:03:05 14:07:09");
            // The second argument is the switch that removes the location; the stamp is laid over
            // whatever remains of the source.
            request.metadata = DestinationMetadata::build(SourceMetadataSnapshot::readFile(source),
                                                          c.carried == Carried::withoutLocation, stamp);
        }
        const QByteArray bytes = encodeImage(request);
        const QString out = folder.file(QStringLiteral("out.") + QString::fromLatin1(c.extension));
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, which has to happen before another program opens the
        // file.
        file.close();
        return testing::readTagsWithExiftool(out);
    }

    // A member, so the folder outlasts encodeAndRead and is there for the whole test.
    TempFolder folder;
};

TEST_P(ImageDestinationFormats, CarriesWhatTheRequestSays)
{
    const Case c = GetParam();
    const QJsonObject tags = encodeAndRead(c);
    // Many checks below expect a tag to be absent and would pass on an empty result, so a failed
    // read has to stop the test here.
    ASSERT_FALSE(tags.isEmpty());
    EXPECT_FALSE(tags.contains(QStringLiteral("ExifTool:Error")))
        << tags.value("ExifTool:Error").toString().toStdString();
    EXPECT_EQ(tags.value("Composite:ImageSize").toString(), QStringLiteral("500 300"));
    // XMP never travels, whatever is carried.
    EXPECT_FALSE(tags.contains(QStringLiteral("XMP:Title")));

    // This branch looks at every tag instead of a list of unwanted ones, so a tag nobody thought
    // of fails the test too.
    if (c.carried == Carried::nothing) {
        // A TIFF's own structure is read as EXIF tags; nothing beyond it may be written.
        static const QStringList structure = {
            "ImageWidth",   "ImageHeight",     "BitsPerSample", "Compression",     "PhotometricInterpretation",
            "StripOffsets", "SamplesPerPixel", "RowsPerStrip",  "StripByteCounts", "PlanarConfiguration",
            "Predictor",    "SampleFormat",    "XResolution",   "YResolution",     "ResolutionUnit",
            "Orientation" /* libtiff writes 1 */};
        for (const QString& key : tags.keys()) {
            const bool carried = key.startsWith("EXIF:") || key.startsWith("IPTC:") || key.startsWith("XMP:");
            // Keys look like "EXIF:Compression"; section(':', 1) drops the group and leaves
            // "Compression" to look up. The exemption holds for TIFF alone: the same tag in a JPEG
            // would count as carried metadata.
            const bool ownStructure = c.type == ImageFileType::tiff && structure.contains(key.section(':', 1));
            EXPECT_FALSE(carried && !ownStructure) << key.toStdString();
        }
        // The checks that follow expect metadata to be present, so they don't apply to this case.
        return;
    }
    EXPECT_EQ(tags.value("EXIF:Software").toString(), QStringLiteral("Borealith"));
    // Orientation 1 tells viewers to show the pixels as stored, without turning them.
    EXPECT_EQ(tags.value("EXIF:Orientation").toInt(), 1);
    // The size must be that of the encoded picture, taken from the stamp, not that of the source
    // photo.
    EXPECT_EQ(tags.value("EXIF:ExifImageWidth").toInt(), 500);
    EXPECT_EQ(tags.value("EXIF:ExifImageHeight").toInt(), 300);
    EXPECT_EQ(tags.value("EXIF:Make").toString(), QStringLiteral("Override Maker"));
    // The model, and further down the lens and the artist, are missing from the stamp, so they
    // show that the source's values survive the merge.
    EXPECT_EQ(tags.value("EXIF:Model").toString(), QStringLiteral("FX-1"));
    EXPECT_EQ(tags.value("EXIF:ISO").toInt(), 800);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:ExposureTime").toDouble(), 0.004);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:FNumber").toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:FocalLength").toDouble(), 50.0);
    EXPECT_EQ(tags.value("EXIF:DateTimeOriginal").toString(), QStringLiteral("2024:03:05 14:07:09"));
    EXPECT_EQ(tags.value("EXIF:LensModel").toString(), QStringLiteral("Fixture 35mm F2.8"));
    EXPECT_EQ(tags.value("EXIF:Artist").toString(), QStringLiteral("Test Photographer"));

    // Only the "everything" case may hold a position; "withoutLocation" must lose the coordinates
    // and keep the camera tags checked above.
    const bool located = c.carried == Carried::everything;
    EXPECT_EQ(tags.contains("EXIF:GPSLatitude"), located);
    EXPECT_EQ(tags.contains("EXIF:GPSLongitude"), located);
    if (located) {
        // EXIF stores coordinates as fractions of degrees, minutes and seconds, so the value is
        // compared with a tolerance; 0.001 degrees of latitude is about 110 metres.
        EXPECT_NEAR(tags.value("EXIF:GPSLatitude").toDouble(), 48.8567, 1e-3);
    }

    // IPTC rides in JPEG, PNG and TIFF as IPTC records; HEIF has no block for them and carries
    // them as the XMP of the IPTC Core.
    if (c.type == ImageFileType::heic) {
        // Subject and description are not places, so they are expected with and without the
        // location.
        EXPECT_EQ(tags.value("XMP:Subject").toString(), QStringLiteral("fixture"));
        EXPECT_EQ(tags.value("XMP:Description").toString(), QStringLiteral("A generated test photo"));
        if (located) {
            EXPECT_EQ(tags.value("XMP:City").toString(), QStringLiteral("Paris"));
            EXPECT_EQ(tags.value("XMP:LocationShownLocationName").toString(),
                      QStringLiteral("Eiffel Tower 48.8583N 2.2945E"));
        }
        // Presence is compared with located in both directions: the place tags must all be there
        // when the location is kept and all be gone when it is removed.
        for (const char* key : {"XMP:City", "XMP:Location", "XMP:State", "XMP:CountryCode", "XMP:Country",
                                "XMP:LocationShownCountryCode", "XMP:LocationShownLocationName"})
            EXPECT_EQ(tags.contains(QString::fromLatin1(key)), located) << key;
        return;
    }
    // The keyword stays in both cases, which shows that removing the location does not drop the
    // IPTC block as a whole.
    EXPECT_EQ(tags.value("IPTC:Keywords").toString(), QStringLiteral("fixture"));
    for (const char* key : {"IPTC:City", "IPTC:Sub-location", "IPTC:Province-State", "IPTC:Country-PrimaryLocationCode",
                            "IPTC:Country-PrimaryLocationName", "IPTC:ContentLocationCode", "IPTC:ContentLocationName"})
        EXPECT_EQ(tags.contains(QString::fromLatin1(key)), located) << key;
}

// Shared by the tests that care about the merge of source and stamp, not about the format. It
// keeps the location and leaves the request's type and quality at their defaults. Passing nullopt
// as the source means the stamp is all there is to write.
QJsonObject encodeJpegAndRead(const TempFolder& folder, const std::optional<SourceMetadataSnapshot>& source,
                              const MetadataStamp& stamp)
{
    ImageDestinationRequest request;
    request.image = testing::exportFixturePicture(64, 48);
    request.metadata = DestinationMetadata::build(source, false, stamp);
    const QString out = folder.file(QStringLiteral("stamped.jpeg"));
    QFile file(out);
    file.open(QIODevice::WriteOnly);
    file.write(encodeImage(request));
    file.close();
    return testing::readTagsWithExiftool(out);
}

// Four stamp numbers are unusable in four ways: too large for the field, not a number, negative
// and infinite. Each must be passed over on its own, while the valid parts of the same stamp still
// apply.
TEST(ImageDestinationStamp, NumbersThatAreNotFiniteAndPositiveLeaveTheSourceValues)
{
    TempFolder folder;
    const QString source = folder.file(QStringLiteral("source.jpg"));
    ASSERT_TRUE(testing::writeExportFixturePhoto(source));
    MetadataStamp stamp;
    stamp.pixelSize = QSize(64, 48);
    stamp.software = QStringLiteral("Borealith");
    stamp.isoSpeed = 70000; // beyond the 16-bit field
    stamp.fNumber = std::nan("");
    stamp.focalLength = -35;
    stamp.exposureTime = std::numeric_limits<double>::infinity();
    const QJsonObject tags = encodeJpegAndRead(folder, SourceMetadataSnapshot::readFile(source), stamp);
    // These are the values of the fixture photo: ISO 200, f/2.8, 35 mm and 1/125 s, which is
    // 0.008. A stamp number that slipped through, or one that erased the tag, would fail here.
    EXPECT_EQ(tags.value("EXIF:ISO").toInt(), 200);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:FNumber").toDouble(), 2.8);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:FocalLength").toDouble(), 35);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:ExposureTime").toDouble(), 0.008);
    EXPECT_EQ(tags.value("EXIF:Orientation").toInt(), 1);
}

TEST(ImageDestinationStamp, WithoutASourceOnlyTheStampIsWritten)
{
    TempFolder folder;
    MetadataStamp stamp;
    stamp.pixelSize = QSize(64, 48);
    stamp.software = QStringLiteral("Borealith");
    // Zero counts as no value. With no source to fall back on, the ISO tag must be absent, not
    // written as 0.
    stamp.isoSpeed = 0;
    const QJsonObject tags = encodeJpegAndRead(folder, std::nullopt, stamp);
    EXPECT_EQ(tags.value("EXIF:Software").toString(), QStringLiteral("Borealith"));
    EXPECT_EQ(tags.value("EXIF:ExifImageWidth").toInt(), 64);
    EXPECT_FALSE(tags.contains("EXIF:ISO"));
    EXPECT_FALSE(tags.contains("EXIF:Make"));
}

// Goes round in a circle: a stamp is written into a HEIC, the HEIC is read as a source, and that
// source is written into a JPEG. The model name has to survive both steps.
TEST(SourceMetadataSnapshot, ReadsTheExifOfAHeicWrittenByTheEncoder)
{
    TempFolder folder;
    MetadataStamp stamp;
    stamp.pixelSize = QSize(64, 48);
    stamp.software = QStringLiteral("Borealith");
    stamp.model = QStringLiteral("HEIC Camera");
    ImageDestinationRequest request;
    request.image = testing::exportFixturePicture(64, 48);
    request.type = ImageFileType::heic;
    request.metadata = DestinationMetadata::build(std::nullopt, false, stamp);
    const QByteArray heic = encodeImage(request);

    const auto snapshot = SourceMetadataSnapshot::readData(heic);
    ASSERT_TRUE(snapshot.has_value());
    // With the model cleared from the stamp, the name in the JPEG can only have come from the
    // snapshot of the HEIC.
    stamp.model.reset();
    const QJsonObject tags = encodeJpegAndRead(folder, snapshot, stamp);
    EXPECT_EQ(tags.value("EXIF:Model").toString(), QStringLiteral("HEIC Camera"));
}

// Bytes that are no image and a path that does not exist both give an empty optional instead of an
// exception, so a caller can pass the result straight on to build as "no source".
TEST(SourceMetadataSnapshot, UnreadableSourcesGiveNothing)
{
    EXPECT_FALSE(SourceMetadataSnapshot::readData(QByteArray("not an image")).has_value());
    EXPECT_FALSE(SourceMetadataSnapshot::readFile(QStringLiteral("/nonexistent/photo.jpg")).has_value());
}

// The chunks of a PNG file in order: type and data.
std::vector<std::pair<QByteArray, QByteArray>> pngChunks(const QByteArray& png)
{
    std::vector<std::pair<QByteArray, QByteArray>> chunks;
    // The chunks start after the 8-byte signature. Each has 12 bytes around its data: 4 for the
    // length, 4 for the type and 4 for the checksum. An IHDR at 8 holds 13 bytes, so the next
    // chunk is at 8 + 12 + 13 = 33. The loop ends when fewer than 12 bytes are left.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        // The length counts the data alone and is stored with its highest byte first, whatever the
        // machine's own byte order.
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // QByteArray::mid stops at the end of the array, so a length that reaches past the file
        // gives shorter data.
        chunks.emplace_back(png.mid(at + 4, 4), png.mid(at + 8, qsizetype(length)));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

// PNG keeps EXIF in the standard eXIf chunk, ahead of the image data, which readers look for;
// never (also) as a legacy "Raw profile type exif" text that most of them ignore.
TEST(ImageDestinationPng, ExifTravelsInAnExifChunkBeforeTheImageData)
{
    TempFolder folder;
    const QString source = folder.file(QStringLiteral("source.jpg"));
    ASSERT_TRUE(testing::writeExportFixturePhoto(source));
    // Runs with the location kept and removed, since both have to put the EXIF in the same place.
    for (const bool removeLocation : {false, true}) {
        MetadataStamp stamp;
        stamp.pixelSize = QSize(64, 48);
        stamp.software = QStringLiteral("Borealith");
        ImageDestinationRequest request;
        request.image = testing::exportFixturePicture(64, 48);
        request.type = ImageFileType::png;
        request.metadata = DestinationMetadata::build(SourceMetadataSnapshot::readFile(source), removeLocation, stamp);
        const QByteArray png = encodeImage(request);

        int exifChunks = 0;
        bool imageDataSeen = false;
        for (const auto& [type, data] : pngChunks(png)) {
            // Image data may be spread over several IDAT chunks; the flag is set at the first and
            // stays set, so an eXIf between two of them is caught as well.
            if (type == "IDAT") imageDataSeen = true;
            if (type == "eXIf") {
                ++exifChunks;
                EXPECT_FALSE(imageDataSeen) << "eXIf after IDAT";
                // "II*" opens little-endian TIFF data and "MM" big-endian; either is fine. A
                // JPEG-style "Exif" prefix before the header would fail.
                EXPECT_TRUE(data.startsWith("II*") || data.startsWith("MM")) << "a TIFF header opens the chunk";
            }
            // All three kinds of text chunk begin with an uncompressed keyword, so the prefix can
            // be compared even where the text after it is compressed.
            const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
            EXPECT_FALSE(text && data.startsWith("Raw profile type exif")) << type.toStdString();
        }
        // Catches both a missing chunk and a doubled one; the loop's own checks would pass if no
        // eXIf chunk came at all.
        EXPECT_EQ(exifChunks, 1);

        const QString out = folder.file(QStringLiteral("out.png"));
        QFile file(out);
        // The second pass writes to the same path, so what the first one left must be cut off.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(png);
        file.close();
        const QJsonObject tags = testing::readTagsWithExiftool(out);
        EXPECT_EQ(tags.value("EXIF:Software").toString(), QStringLiteral("Borealith"));
        EXPECT_EQ(tags.value("EXIF:Model").toString(), QStringLiteral("FX-1"));
        EXPECT_EQ(tags.value("IPTC:Keywords").toString(), QStringLiteral("fixture"));
        EXPECT_EQ(tags.contains("EXIF:GPSLatitude"), !removeLocation);
    }
}

// Frames are painted into Qt's RGB32 bitmaps, whose bytes are B, G, R, X: they give the file the
// same pixels in RGBX order would, in every format vips writes and at odd widths too.
TEST(ImageDestination, Rgb32PixelsEncodeAsTheSameRgbxPixelsDo)
{
    // The sizes cover a single pixel, a tiny odd width and a width just past 256, where a mistake
    // in row length or padding would shift the pixels.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(257, 129)}) {
        QImage rgb32(size, QImage::Format_RGB32);
        // Each channel follows its own formula, so exchanging red and blue changes the picture:
        // pixel (1, 0) is red 37, green 11, blue 7. The mask keeps values within 0 to 255.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                rgb32.setPixel(x, y, qRgb((x * 37 + y) & 255, (x * 11 + y * 29) & 255, (y * 53 + 7) & 255));
        for (const ImageFileType type : {ImageFileType::jpeg, ImageFileType::png, ImageFileType::tiff}) {
            const QByteArray fromRgb32 = encodeImage({rgb32, type, 0.9, std::nullopt});
            // The conversion reorders the bytes but not the colours, so any difference between the
            // two files comes from how the encoder reads the bitmap.
            const QByteArray fromRgbx =
                encodeImage({rgb32.convertToFormat(QImage::Format_RGBX8888), type, 0.9, std::nullopt});
            EXPECT_EQ(fromRgb32, fromRgbx) << size.width() << "x" << size.height() << " type " << int(type);
            // Equal files could still both be wrong. PNG loses nothing, so decoding it must give
            // back the exact pixels; JPEG could not pass such a check. The decoded image is
            // converted first because QImage's comparison takes the format into account.
            if (type == ImageFileType::png) {
                EXPECT_EQ(QImage::fromData(fromRgb32).convertToFormat(QImage::Format_RGB32), rgb32) << size.width();
            }
        }
    }
}

// Rows handed out of a bitmap as the encoder asks for them; `failAt` stops the encode there.
class BitmapRows final : public ImageRowSource {
public:
    // The default of -1 means the source does not fail on purpose.
    explicit BitmapRows(QImage image, int failAt = -1) : m_image(std::move(image)), m_failAt(failAt) {}
    QSize size() const override { return m_image.size(); }
    // Copies the rows asked for into the encoder's buffer and returns false to refuse. Rows must
    // be asked for from top to bottom without going back, which makes this a check on the encoder
    // as well as a source of pixels.
    bool readRows(int first, int count, uchar* into, qsizetype stride) override
    {
        // A request is refused if it starts above the last row handed out or would reach past
        // failAt. With failAt 200, rows 0 to 199 can be read, but 192 to 207 fails as a whole,
        // since 192 + 16 is more than 200.
        if (first < m_next || (m_failAt >= 0 && first + count > m_failAt)) return false;
        // Four bytes per pixel are assumed, so the bitmap must be in a 32-bit format. The target
        // moves by the caller's stride, which may be wider than the row.
        for (int row = 0; row < count; ++row)
            std::memcpy(into + row * stride, m_image.constScanLine(first + row), size_t(m_image.width()) * 4);
        // Set only after a successful read, so neither the position nor the count includes refused
        // requests.
        m_next = first + count;
        ++reads;
        return true;
    }
    int reads = 0;

private:
    QImage m_image;
    int m_failAt;
    int m_next = 0;
};

// A file written from rows as the encoder reads them is the file of the whole bitmap, in every
// format and with its metadata; JPEG, PNG and TIFF read the rows in strips, top to bottom.
TEST(ImageDestination, RowsMadeAsTheEncoderReadsThemGiveTheBitmapsFile)
{
    // Converted to RGB32 because BitmapRows copies four bytes per pixel. The same picture serves
    // both ways of encoding.
    const QImage picture = testing::exportFixturePicture(701, 523).convertToFormat(QImage::Format_RGB32);
    MetadataStamp stamp;
    stamp.pixelSize = picture.size();
    stamp.software = QStringLiteral("Borealith");
    stamp.isoSpeed = 400;
    const DestinationMetadata metadata = DestinationMetadata::build(std::nullopt, false, stamp);
    for (const ImageFileType type :
         {ImageFileType::jpeg, ImageFileType::png, ImageFileType::tiff, ImageFileType::heic}) {
        SCOPED_TRACE(int(type));
        const QByteArray whole = encodeImage({picture, type, 0.9, metadata});
        // A new source for each format: its position only moves forward, so one that was read to
        // the end would refuse the next encode.
        auto rows = std::make_shared<BitmapRows>(picture);
        // The bitmap is left null, so the size and the pixels have to come from the row source.
        EXPECT_EQ(encodeImage({QImage(), type, 0.9, metadata, rows}), whole);
        if (type != ImageFileType::heic) {
            // More than one read shows that the rows were fetched in parts and not all at once.
            // HEIC is not held to this.
            EXPECT_GT(rows->reads, 1);
        }
    }
}

TEST(ImageDestination, RowsThatCannotBeMadeFailTheEncode)
{
    const QImage picture = testing::exportFixturePicture(300, 400).convertToFormat(QImage::Format_RGB32);
    for (const ImageFileType type :
         {ImageFileType::jpeg, ImageFileType::png, ImageFileType::tiff, ImageFileType::heic}) {
        SCOPED_TRACE(int(type));
        // The picture has 400 rows and the source stops at 200, so no format can finish. The
        // refusal must come out as an exception, not as a file with half a picture.
        EXPECT_THROW(encodeImage({QImage(), type, 0.9, std::nullopt, std::make_shared<BitmapRows>(picture, 200)}),
                     ImageDestinationError);
    }
}

TEST(ImageDestination, AnEmptyImageIsAnError)
{
    // The default request has neither a bitmap nor a row source.
    EXPECT_THROW(encodeImage(ImageDestinationRequest{}), ImageDestinationError);
    // Here a row source exists but has nothing to give: a width of 0 makes Qt produce a null
    // image, whose size is 0 by 0.
    EXPECT_THROW(encodeImage({QImage(), ImageFileType::jpeg, 0.9, std::nullopt,
                              std::make_shared<BitmapRows>(QImage(0, 10, QImage::Format_RGB32))}),
                 ImageDestinationError);
}

// The places cameras keep in their own notes go with "remove location" in every format, read by
// an outside reader and searched for in the file's bytes; the rest of the note stays, and
// "keep everything" keeps the places.
struct MakerNoteCase {
    ImageFileType type;
    const char* extension;
    Carried carried;
    testing::FixtureMakerNote maker;
};

class ImageDestinationMakerNotes : public ::testing::TestWithParam<MakerNoteCase> {};

// Checks removal in two ways, through the tags an outside reader decodes and through the raw bytes
// of the file. The cases that keep everything are the control: they prove that the same searches
// do find the places when they are there.
TEST_P(ImageDestinationMakerNotes, RemovingTheLocationTakesTheMakersPlacesToo)
{
    const MakerNoteCase c = GetParam();
    TempFolder folder;
    const QString source = folder.file(QStringLiteral("source.jpg"));
    ASSERT_TRUE(testing::writeExportFixturePhoto(source, ExportFixturePhoto{.makerNote = c.maker}));
    ImageDestinationRequest request{testing::exportFixturePicture(120, 80), c.type, 0.9, std::nullopt};
    // The stamp carries only size and software, so any maker's note in the output comes from the
    // source.
    if (c.carried != Carried::nothing) {
        MetadataStamp stamp;
        stamp.pixelSize = request.image.size();
        stamp.software = QStringLiteral("Borealith");
        request.metadata = DestinationMetadata::build(SourceMetadataSnapshot::readFile(source),
                                                      c.carried == Carried::withoutLocation, stamp);
    }
    const QByteArray bytes = encodeImage(request);
    const QString out = folder.file(QStringLiteral("out.") + QString::fromLatin1(c.extension));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QJsonObject tags = testing::readTagsWithExiftool(out);
    // As above, an empty result would satisfy every check for absence.
    ASSERT_FALSE(tags.isEmpty());

    const QStringList places = testing::fixtureMakerNotePlaces(c.maker);
    const bool located = c.carried == Carried::everything;
    for (const QString& place : places) {
        // Text can stay behind in a note after the entry pointing to it is gone; a tag reader
        // would miss that, a search of the bytes does not.
        EXPECT_EQ(bytes.contains(place.toUtf8()), located) << place.toStdString();
        bool read = false;
        // All values are searched, whatever their tag, because the makers keep their places under
        // different names.
        for (const QString& key : tags.keys()) read = read || tags.value(key).toVariant().toString().contains(place);
        EXPECT_EQ(read, located) << place.toStdString();
    }
    static const QStringList placeTags = {"MakerNotes:Location",    "MakerNotes:CountryCode", "MakerNotes:POILevel",
                                          "MakerNotes:Country",     "MakerNotes:State",       "MakerNotes:City",
                                          "MakerNotes:Landmark",    "MakerNotes:City2",       "MakerNotes:LocationInfoVersion"};
    // Checked in one direction only: with the location kept, a file need not have all these tags,
    // since the list mixes those of different makers.
    for (const QString& key : placeTags) EXPECT_TRUE(located || !tags.contains(key)) << key.toStdString();
    // The note itself stays wherever anything of the source does: only its places go.
    const bool noteKept = c.carried != Carried::nothing;
    // The image quality is a harmless entry of the note, under a different name for each maker. It
    // shows that the note is still readable after its places were taken out.
    const char* quality = c.maker == testing::FixtureMakerNote::nikon ? "MakerNotes:Quality" : "MakerNotes:ImageQuality";
    EXPECT_EQ(tags.contains(QString::fromLatin1(quality)), noteKept) << quality;
}

// Crosses 4 formats, 3 amounts of metadata and 2 makers into 24 cases. A format added to the list
// gets all its combinations by itself.
std::vector<MakerNoteCase> everyMakerNoteCase()
{
    std::vector<MakerNoteCase> cases;
    const std::pair<ImageFileType, const char*> formats[] = {
        {ImageFileType::jpeg, "jpeg"}, {ImageFileType::png, "png"}, {ImageFileType::tiff, "tiff"}, {ImageFileType::heic, "heic"}};
    for (const auto& [type, extension] : formats)
        for (const Carried carried : {Carried::everything, Carried::withoutLocation, Carried::nothing})
            for (const auto maker : {testing::FixtureMakerNote::nikon, testing::FixtureMakerNote::panasonic})
                cases.push_back({type, extension, carried, maker});
    return cases;
}

// Gives names such as "heic_withoutLocation_nikon". Whatever is not Nikon is called panasonic, so
// a third maker would need its own name here to keep the names different.
std::string makerNoteCaseName(const ::testing::TestParamInfo<MakerNoteCase>& info)
{
    static const char* carried[] = {"everything", "withoutLocation", "nothing"};
    const char* maker = info.param.maker == testing::FixtureMakerNote::nikon ? "nikon" : "panasonic";
    return std::string(info.param.extension) + "_" + carried[int(info.param.carried)] + "_" + maker;
}

INSTANTIATE_TEST_SUITE_P(AllFormats, ImageDestinationMakerNotes, ::testing::ValuesIn(everyMakerNoteCase()),
                         makerNoteCaseName);

// Twelve cases, each format with each amount of metadata, written out by hand; a new format has to
// be added here as well as in everyMakerNoteCase.
INSTANTIATE_TEST_SUITE_P(AllFormats, ImageDestinationFormats,
                         ::testing::Values(Case{ImageFileType::jpeg, "jpeg", Carried::everything},
                                           Case{ImageFileType::jpeg, "jpeg", Carried::withoutLocation},
                                           Case{ImageFileType::jpeg, "jpeg", Carried::nothing},
                                           Case{ImageFileType::png, "png", Carried::everything},
                                           Case{ImageFileType::png, "png", Carried::withoutLocation},
                                           Case{ImageFileType::png, "png", Carried::nothing},
                                           Case{ImageFileType::tiff, "tiff", Carried::everything},
                                           Case{ImageFileType::tiff, "tiff", Carried::withoutLocation},
                                           Case{ImageFileType::tiff, "tiff", Carried::nothing},
                                           Case{ImageFileType::heic, "heic", Carried::everything},
                                           Case{ImageFileType::heic, "heic", Carried::withoutLocation},
                                           Case{ImageFileType::heic, "heic", Carried::nothing}),
                         caseName);

} // namespace
} // namespace borealith::platform::imageio
