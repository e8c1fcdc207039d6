#include "platform/imageio/ImageSource.h"
#include "platform/imageio/ImageMetadataReader.h"
#include "platform/imageio/RawFileNames.h"
#include "platform/memory/RowFedImage.h"

#include "imaging/ImageFixtures.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace borealith::platform;
namespace fixtures = borealith::testing::fixtures;

namespace {

// Every fixture is generated once for the suite.
class ImageSourceTest : public ::testing::Test {
protected:
    // A photograph, so that the detail is a photograph's: storm.jpg, and storm-turned.jpg turned by
    // its orientation.
    static void addStormPhotos()
    {
        if (QFileInfo::exists(path("storm-turned.jpg"))) return;
        const QString photo = QStringLiteral(BOREALITH_SOURCE_DIR "/resources/SampleCollections/nature/Storm.jpg");
        ASSERT_TRUE(QFile::copy(photo, path("storm.jpg")));
        ASSERT_TRUE(QFile::copy(photo, path("storm-turned.jpg")));
        QFile::setPermissions(path("storm-turned.jpg"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(fixtures::setOrientation(path("storm-turned.jpg"), 6));
        for (int orientation : {2, 3, 4, 5, 7, 8}) {
            const QString name = QStringLiteral("storm-o%1.jpg").arg(orientation);
            ASSERT_TRUE(QFile::copy(photo, path(name)));
            QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ASSERT_TRUE(fixtures::setOrientation(path(name), orientation));
        }
    }

    static void SetUpTestSuite()
    {
        folder = std::make_unique<borealith::testing::TempFolder>();
        const QImage picture = fixtures::twoColourImage(600, 400);
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.png")));
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.jpg")));
        ASSERT_TRUE(fixtures::writeQt(picture, path("rotated.jpg")));
        ASSERT_TRUE(fixtures::setOrientation(path("rotated.jpg"), 6));
        for (int orientation : {2, 3, 8}) {
            const QString name = QStringLiteral("orientation%1.jpg").arg(orientation);
            ASSERT_TRUE(fixtures::writeQt(picture, path(name)));
            ASSERT_TRUE(fixtures::setOrientation(path(name), orientation));
        }
        ASSERT_TRUE(fixtures::vipsCopy(path("plain.png"), path("plain.tif")));
        ASSERT_TRUE(fixtures::vipsCopy(path("plain.png"), path("photo.heic")));
        ASSERT_TRUE(fixtures::run("/usr/bin/convert", {path("plain.png"), "-colorspace", "CMYK", path("cmyk.jpg")}));
        ASSERT_TRUE(fixtures::run("/usr/bin/convert", {path("plain.png"), "-depth", "16", path("deep.png")}));
        ASSERT_TRUE(fixtures::run("/usr/bin/convert", {path("plain.png"), "-colorspace", "Gray", path("grey.jpg")}));
        // Page 0 is red, page 1 green: only the first page may be shown.
        ASSERT_TRUE(fixtures::writeQt(fixtures::twoColourImage(60, 40, Qt::red, Qt::red), path("red.png")));
        ASSERT_TRUE(fixtures::writeQt(fixtures::twoColourImage(60, 40, Qt::green, Qt::green), path("green.png")));
        ASSERT_TRUE(fixtures::run("/usr/bin/convert", {path("red.png"), path("green.png"), path("pages.tif")}));

        // sRGB (200, 100, 50) stored as Display P3 numbers with the P3 profile embedded.
        ASSERT_TRUE(fixtures::writeQt(fixtures::twoColourImage(64, 64, QColor(200, 100, 50), QColor(200, 100, 50)),
                                      path("orange.png")));
        ASSERT_TRUE(fixtures::run("vips", {"icc_transform", path("orange.png"), path("p3.jpg[Q=98]"), "p3"}));

        QImage alpha(80, 40, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        QPainter(&alpha).fillRect(40, 0, 40, 40, Qt::green);
        ASSERT_TRUE(fixtures::writeQt(alpha, path("alpha.png")));

        // EXIF (orientation 6) only in the legacy text chunk, plain and compressed.
        const QByteArray plainPng = fixtures::readBytes(path("plain.png"));
        ASSERT_TRUE(fixtures::writeBytes(path("legacy-text.png"), fixtures::pngWithLegacyExifText(plainPng, 6, false)));
        ASSERT_TRUE(fixtures::writeBytes(path("legacy-ztxt.png"), fixtures::pngWithLegacyExifText(plainPng, 6, true)));

        ASSERT_TRUE(fixtures::writeBytes(path("raw.dng"), fixtures::dngFile(64, 48, 6)));
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.bmp"), "BMP"));

        const QByteArray jpeg = fixtures::readBytes(path("plain.jpg"));
        ASSERT_TRUE(fixtures::writeBytes(path("truncated.jpg"), jpeg.left(jpeg.size() / 2)));
        QByteArray png = fixtures::readBytes(path("plain.png"));
        const int idat = png.indexOf("IDAT");
        for (int i = idat + 8; i < idat + 40 && i < png.size(); ++i) png[i] = char(png[i] ^ 0x5a);
        ASSERT_TRUE(fixtures::writeBytes(path("corrupt.png"), png));
        ASSERT_TRUE(fixtures::writeBytes(path("huge.tif"), fixtures::hugeDeclaredTiff(60000, 60000)));
        ASSERT_TRUE(fixtures::writeBytes(path("rejected.cr2"), QByteArray(4096, 'x')));
        ASSERT_TRUE(fixtures::writeBytes(path("empty.jpg"), QByteArray()));

        const QByteArray striped = fixtures::stripedTiff(2000, 1400);
        ASSERT_TRUE(fixtures::writeBytes(path("striped.tif"), striped));
        ASSERT_TRUE(fixtures::writeBytes(path("last-byte-missing.tif"), striped.left(striped.size() - 1)));
        // Above the size decoded from memory: read from the file as it is decoded, in strips of
        // several megabytes each.
        const QByteArray large = fixtures::stripedTiff(4000, 3000, 200);
        ASSERT_GT(large.size(), ImageSource::largestSourceReadWhole);
        ASSERT_TRUE(fixtures::writeBytes(path("large.tif"), large));
        ASSERT_TRUE(fixtures::writeBytes(path("large-last-byte-missing.tif"), large.left(large.size() - 1)));
        // A JPEG with a colour profile goes to vips rather than to libjpeg-turbo.
        ASSERT_TRUE(fixtures::run("vips", {"icc_transform", path("striped.tif"), path("profiled.jpg[Q=90]"), "p3"}));
        const QByteArray profiled = fixtures::readBytes(path("profiled.jpg"));
        // Cut a third short: rows of its picture are missing, not only its end marker.
        ASSERT_TRUE(fixtures::writeBytes(path("profiled-cut-short.jpg"), profiled.left(profiled.size() * 2 / 3)));
        ASSERT_TRUE(fixtures::vipsCopy(path("striped.tif"), path("deflate.tif[tile,compression=deflate]")));
        ASSERT_TRUE(fixtures::writeBytes(path("bit-flipped.tif"),
                                         fixtures::withFlippedBits(fixtures::readBytes(path("deflate.tif")))));

        QImage big(3000, 2000, QImage::Format_RGB32);
        big.fill(Qt::darkCyan);
        ASSERT_TRUE(fixtures::writeQt(big, path("big.png"), "PNG", 100));
    }
    static void TearDownTestSuite() { folder.reset(); }
    static QString path(const QString& name) { return folder->file(name); }

    static inline std::unique_ptr<borealith::testing::TempFolder> folder;
};

QColor pixel(const QImage& image, double x, double y)
{
    return image.pixelColor(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
}

bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

struct DecodeCase {
    const char* file;
    int maxPixelSize;
    QSize expectedSize;
    QColor topLeft;
    QColor bottomRight;
};

class ImageSourceDecodeTest : public ImageSourceTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(ImageSourceDecodeTest, DecodesUprightSrgbAtMostTheRequestedSize)
{
    const DecodeCase& c = GetParam();
    const std::optional<QImage> image = ImageSource::thumbnail(path(c.file), c.maxPixelSize);
    ASSERT_TRUE(image) << c.file;
    EXPECT_EQ(image->size(), c.expectedSize) << c.file;
    EXPECT_TRUE(image->format() == QImage::Format_RGBX8888 || image->format() == QImage::Format_RGBA8888);
    EXPECT_TRUE(near(pixel(*image, 0.05, 0.05), c.topLeft))
        << c.file << " " << pixel(*image, 0.05, 0.05).name().toStdString();
    EXPECT_TRUE(near(pixel(*image, 0.95, 0.95), c.bottomRight))
        << c.file << " " << pixel(*image, 0.95, 0.95).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImageSourceDecodeTest,
    ::testing::Values(DecodeCase{"plain.jpg", 256, {256, 171}, Qt::red, Qt::blue},
                      DecodeCase{"plain.jpg", 1000, {600, 400}, Qt::red, Qt::blue}, // never enlarged
                      DecodeCase{"rotated.jpg", 256, {171, 256}, Qt::red, Qt::blue},
                      DecodeCase{"orientation2.jpg", 256, {256, 171}, Qt::blue, Qt::red}, // mirrored
                      DecodeCase{"orientation3.jpg", 256, {256, 171}, Qt::blue, Qt::red}, // upside down
                      DecodeCase{"orientation8.jpg", 256, {171, 256}, Qt::blue, Qt::red}, // quarter turn back
                      DecodeCase{"plain.png", 300, {300, 200}, Qt::red, Qt::blue},
                      DecodeCase{"legacy-text.png", 256, {171, 256}, Qt::red, Qt::blue},
                      DecodeCase{"legacy-ztxt.png", 256, {171, 256}, Qt::red, Qt::blue},
                      DecodeCase{"plain.tif", 150, {150, 100}, Qt::red, Qt::blue},
                      DecodeCase{"photo.heic", 256, {256, 171}, Qt::red, Qt::blue},
                      // Plain CMYK numbers go through a press profile: full magenta and yellow print a deep red.
                      DecodeCase{"cmyk.jpg", 256, {256, 171}, QColor(236, 33, 40), QColor(26, 39, 123)},
                      DecodeCase{"deep.png", 256, {256, 171}, Qt::red, Qt::blue},
                      DecodeCase{"grey.jpg", 256, {256, 171}, QColor(54, 54, 54), QColor(18, 18, 18)},
                      DecodeCase{"pages.tif", 256, {60, 40}, Qt::red, Qt::red},
                      DecodeCase{"p3.jpg", 32, {32, 32}, QColor(200, 100, 50), QColor(200, 100, 50)}));

// The library's index takes a photo's orientation from the metadata reader; the decode must turn
// the picture by that same value, wherever the file keeps it.
TEST_F(ImageSourceTest, DecodeAndMetadataReaderAgreeOnOrientation)
{
    for (const char* name : {"plain.png", "rotated.jpg", "orientation8.jpg", "legacy-text.png", "legacy-ztxt.png"}) {
        const ImageProperties properties = ImageMetadataReader::readProperties(path(name));
        const auto* orientation = std::get_if<double>(&properties.orientation);
        const int described = orientation ? int(*orientation) : 1;
        const std::optional<QImage> image = ImageSource::thumbnail(path(name), 256);
        ASSERT_TRUE(image) << name;
        const bool turned = described >= 5 && described <= 8;
        EXPECT_EQ(image->height() > image->width(), turned) << name << " orientation " << described;
    }
    const ImageProperties legacy = ImageMetadataReader::readProperties(path("legacy-ztxt.png"));
    EXPECT_EQ(legacy.orientation, PropertyValue(6.0));
}

TEST_F(ImageSourceTest, EmbeddedProfileIsConvertedNotIgnored)
{
    // Read without colour management, the P3 numbers are visibly off the sRGB colour.
    const QImage naive(path("p3.jpg"));
    ASSERT_FALSE(naive.isNull());
    EXPECT_FALSE(near(naive.pixelColor(10, 10), QColor(200, 100, 50), 6));
    const std::optional<QImage> image = ImageSource::thumbnail(path("p3.jpg"), 64);
    ASSERT_TRUE(image);
    EXPECT_TRUE(near(image->pixelColor(10, 10), QColor(200, 100, 50), 6))
        << image->pixelColor(10, 10).name().toStdString();
}

TEST_F(ImageSourceTest, AlphaIsKept)
{
    const std::optional<QImage> image = ImageSource::thumbnail(path("alpha.png"), 40);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(40, 20));
    EXPECT_EQ(image->format(), QImage::Format_RGBA8888);
    EXPECT_EQ(image->pixelColor(2, 10).alpha(), 0);
    EXPECT_EQ(image->pixelColor(37, 10).alpha(), 255);
}

TEST_F(ImageSourceTest, RawGoesThroughLibRawUpright)
{
    const std::optional<QImage> image = ImageSource::thumbnail(path("raw.dng"), 16);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::max(image->width(), image->height()), 16);
    EXPECT_GT(image->height(), image->width()); // orientation 6 turns the landscape sensor upright
    // The bright left half of the sensor is at the top after a quarter turn clockwise.
    EXPECT_GT(qGray(pixel(*image, 0.5, 0.1).rgb()), qGray(pixel(*image, 0.5, 0.9).rgb()) + 40);
}

TEST_F(ImageSourceTest, FallbackReadsFormatsOnlyQtKnows)
{
    EXPECT_FALSE(ImageSource::thumbnail(path("plain.bmp"), 100));
    const std::optional<QImage> image = ImageSource::fallbackThumbnail(path("plain.bmp"), 100);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 66));
}

TEST_F(ImageSourceTest, BadInputGivesNothing)
{
    for (const char* name : {"truncated.jpg", "corrupt.png", "huge.tif", "rejected.cr2", "empty.jpg", "missing.jpg",
                             "last-byte-missing.tif", "large-last-byte-missing.tif", "profiled-cut-short.jpg",
                             "bit-flipped.tif"}) {
        EXPECT_FALSE(ImageSource::thumbnail(path(name), 256)) << name;
        EXPECT_FALSE(ImageSource::fallbackThumbnail(path(name), 256)) << name;
    }
}

// vips' pipeline threads black out a strip that failed to decode and, depending on timing, carry
// on: a damaged file must fail every time, whichever thread decodes it and whatever runs beside it.
TEST_F(ImageSourceTest, ADamagedFileFailsEveryTimeOnEveryThread)
{
    for (const char* name : {"striped.tif", "large.tif", "profiled.jpg", "deflate.tif"}) {
        const std::optional<QImage> whole = ImageSource::thumbnail(path(name), 512);
        ASSERT_TRUE(whole) << name;
        EXPECT_EQ(whole->width(), 512) << name;
        EXPECT_TRUE(near(pixel(*whole, 0.5, 0.99), QColor(199, 199, 199), 4)) << name; // the last rows
    }
    std::atomic<int> damagedDecoded{0}, wholeFailed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const char* damaged[] = {"last-byte-missing.tif", "large-last-byte-missing.tif",
                                     "profiled-cut-short.jpg", "bit-flipped.tif"};
            for (int run = 0; run < 8; ++run) {
                if (ImageSource::thumbnail(path(damaged[(t + run) % 4]), 512)) ++damagedDecoded;
                if (!ImageSource::thumbnail(path("striped.tif"), 256)) ++wholeFailed;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(damagedDecoded.load(), 0);
    EXPECT_EQ(wholeFailed.load(), 0);
}

// A JPEG that lost only its last one to three bytes (its end marker, and a part of its last row
// of blocks with it) is shown as common decoders show it, on each path: libjpeg-turbo's, vips'
// for a JPEG with a colour profile, the large-file path and the export's drawn decode. One cut
// further up, which misses rows, is still refused.
TEST_F(ImageSourceTest, AJpegMissingOnlyItsLastBytesIsShown)
{
    QImage quarters(640, 480, QImage::Format_RGB32);
    QPainter painter(&quarters);
    painter.fillRect(0, 0, 320, 240, QColor(200, 40, 40));
    painter.fillRect(320, 0, 320, 240, QColor(40, 200, 40));
    painter.fillRect(0, 240, 320, 240, QColor(40, 40, 200));
    painter.fillRect(320, 240, 320, 240, QColor(220, 220, 60));
    painter.end();
    ASSERT_TRUE(fixtures::writeQt(quarters, path("quarters.jpg")));
    const QString profiledSource = path("profiled.jpg");
    const auto drawnHalf = [](QSize upright) -> std::optional<QSize> { return upright / 2; };
    for (const QString& source : {path("quarters.jpg"), profiledSource, path("large-photo.jpg")}) {
        if (source == path("large-photo.jpg")) {
            // Above the size decoded from memory, made so by a comment segment.
            QByteArray large = fixtures::readBytes(path("quarters.jpg"));
            QByteArray comment("\xFF\xFE\xFF\xF0", 4);
            comment.append(QByteArray(0xFFF0 - 2, 'c'));
            QByteArray padding;
            while (large.size() + padding.size() <= ImageSource::largestSourceReadWhole) padding += comment;
            large.insert(2, padding);
            ASSERT_TRUE(fixtures::writeBytes(source, large));
        }
        const QByteArray whole = fixtures::readBytes(source);
        const std::optional<QImage> reference = ImageSource::thumbnail(source, 256);
        ASSERT_TRUE(reference) << source.toStdString();
        for (int missing : {1, 2, 3}) {
            SCOPED_TRACE(source.toStdString() + " without its last " + std::to_string(missing) + " bytes");
            const QString cut = path(QStringLiteral("cut-%1-%2.jpg").arg(missing).arg(QFileInfo(source).baseName()));
            ASSERT_TRUE(fixtures::writeBytes(cut, whole.left(whole.size() - missing)));
            const std::optional<QImage> shown = ImageSource::thumbnail(cut, 256);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->size(), reference->size());
            for (const auto& [x, y] : {std::pair(0.25, 0.25), std::pair(0.75, 0.25), std::pair(0.1, 0.9)})
                EXPECT_TRUE(near(pixel(*shown, x, y), pixel(*reference, x, y), 8)) << x << ", " << y;
            EXPECT_TRUE(ImageSource::thumbnailFromData(fixtures::readBytes(cut), 256));
            EXPECT_TRUE(ImageSource::drawnThumbnail(cut, drawnHalf));
        }
        const QString rows = path(QStringLiteral("rows-%1.jpg").arg(QFileInfo(source).baseName()));
        ASSERT_TRUE(fixtures::writeBytes(rows, whole.left(whole.size() * 3 / 4)));
        EXPECT_FALSE(ImageSource::thumbnail(rows, 256)) << source.toStdString();
        EXPECT_FALSE(ImageSource::drawnThumbnail(rows, drawnHalf)) << source.toStdString();
    }
}

TEST_F(ImageSourceTest, CancellationStopsTheDecodeEarly)
{
    EXPECT_FALSE(ImageSource::thumbnail(path("plain.jpg"), 256, [] { return true; }));

    // Without shrink-on-load the PNG passes through vips tile by tile; stop after a few.
    std::atomic<int> polls{0};
    const auto afterThreePolls = [&] { return ++polls > 3; };
    EXPECT_FALSE(ImageSource::thumbnail(path("big.png"), 2000, afterThreePolls));
    std::atomic<int> fullPolls{0};
    EXPECT_TRUE(ImageSource::thumbnail(path("big.png"), 2000, [&] {
        ++fullPolls;
        return false;
    }));
    EXPECT_LT(polls.load(), fullPolls.load() / 2);
}

// An export that needs fewer pixels than the photo has gets it decoded at exactly the size it is
// drawn at; the question is asked with the upright size, and the answer is the upright size too.
TEST_F(ImageSourceTest, DrawnThumbnailComesAtExactlyTheAnsweredSize)
{
    struct Row {
        const char* file;
        QSize upright, wanted;
        QColor topLeft, bottomRight;
    };
    const Row rows[] = {
        {"plain.jpg", {600, 400}, {451, 299}, Qt::red, Qt::blue},
        {"plain.jpg", {600, 400}, {600, 400}, Qt::red, Qt::blue}, // the whole size, decoded as it is
        {"rotated.jpg", {400, 600}, {200, 300}, Qt::red, Qt::blue},
        {"orientation3.jpg", {600, 400}, {300, 200}, Qt::blue, Qt::red},
        {"plain.tif", {600, 400}, {120, 80}, Qt::red, Qt::blue},
        {"photo.heic", {600, 400}, {300, 200}, Qt::red, Qt::blue},
        {"p3.jpg", {64, 64}, {20, 20}, QColor(200, 100, 50), QColor(200, 100, 50)},
        {"large.tif", {4000, 3000}, {1000, 750}, QColor(199, 199, 199), QColor(199, 199, 199)},
    };
    for (const Row& row : rows) {
        QSize asked;
        const auto drawn = ImageSource::drawnThumbnail(path(row.file), [&](QSize upright) -> std::optional<QSize> {
            asked = upright;
            return row.wanted;
        });
        ASSERT_TRUE(drawn) << row.file;
        EXPECT_EQ(asked, row.upright) << row.file;
        EXPECT_EQ(drawn->sourceSize, row.upright) << row.file;
        EXPECT_EQ(drawn->image.size(), row.wanted) << row.file;
        EXPECT_TRUE(drawn->image.format() == QImage::Format_RGB32 || drawn->image.format() == QImage::Format_RGBX8888)
            << row.file << " " << drawn->image.format();
        if (row.topLeft != QColor(199, 199, 199)) {
            EXPECT_TRUE(near(pixel(drawn->image, 0.05, 0.05), row.topLeft)) << row.file;
            EXPECT_TRUE(near(pixel(drawn->image, 0.95, 0.95), row.bottomRight)) << row.file;
        } else {
            EXPECT_TRUE(near(pixel(drawn->image, 0.5, 0.99), row.bottomRight, 4)) << row.file; // the last rows
        }
    }
}

// What the drawn decode leaves to the usual one: a declined size, an enlargement, camera RAW, an
// orientation only a legacy text holds, and every damaged or unreadable file.
TEST_F(ImageSourceTest, DrawnThumbnailDeclinesWhatItCannotDecodeExactly)
{
    const auto half = [](QSize upright) -> std::optional<QSize> { return upright / 2; };
    EXPECT_FALSE(ImageSource::drawnThumbnail(path("plain.jpg"), [](QSize) { return std::optional<QSize>(); }));
    EXPECT_FALSE(ImageSource::drawnThumbnail(path("plain.jpg"), [](QSize) { return std::optional(QSize(601, 400)); }));
    EXPECT_FALSE(ImageSource::drawnThumbnail(path("plain.jpg"), {}));
    for (const char* name : {"raw.dng", "legacy-text.png", "truncated.jpg", "corrupt.png", "huge.tif", "rejected.cr2",
                             "empty.jpg", "missing.jpg", "last-byte-missing.tif", "large-last-byte-missing.tif",
                             "profiled-cut-short.jpg", "bit-flipped.tif"})
        EXPECT_FALSE(ImageSource::drawnThumbnail(path(name), half)) << name;
    EXPECT_FALSE(ImageSource::drawnThumbnail(path("big.png"), half, [] { return true; }));
}

// A JPEG is whole when an end marker follows its image data, wherever it sits: at the very end,
// before other data (across the boundary of the blocks the file is searched in), or far before it;
// and when only the marker is lost after the last row of its picture.
TEST_F(ImageSourceTest, AJpegIsWholeWhereverItsEndMarkerSits)
{
    QImage noise(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 7919 % 251, y * 104729 % 241, (x ^ y) & 255));
    ASSERT_TRUE(fixtures::writeQt(noise, path("noise.jpg")));
    const QByteArray jpeg = fixtures::readBytes(path("noise.jpg"));
    ASSERT_GT(jpeg.size(), 2 * 65536); // larger than two of the blocks the search reads
    struct Row {
        const char* file;
        QByteArray bytes;
        bool whole;
    };
    const Row rows[] = {
        {"end-at-the-end.jpg", jpeg, true},
        {"end-across-blocks.jpg", jpeg + QByteArray(65535, '\0'), true},
        {"end-far-before.jpg", jpeg + QByteArray(300000, '\0'), true},
        // Only the marker lost, with all of the picture's data before the zeros: shown, as a copy
        // that lost its last bytes is.
        {"end-missing.jpg", jpeg.left(jpeg.size() - 2) + QByteArray(300000, '\0'), true},
        {"half-missing.jpg", jpeg.left(jpeg.size() / 2), false},
    };
    const auto half = [](QSize upright) -> std::optional<QSize> { return upright / 2; };
    for (const Row& row : rows) {
        ASSERT_TRUE(fixtures::writeBytes(path(row.file), row.bytes));
        EXPECT_EQ(ImageSource::drawnThumbnail(path(row.file), half).has_value(), row.whole) << row.file;
    }
}

// A JPEG drawn smaller is decoded at the smallest of 1/8, 2/8, 4/8 and 8/8 of its size that covers
// the drawn size and shrunk from there: decoded whole, it has the very pixels of vips' own
// thumbnail of the whole frame, whether our shrink or vips' makes them; decoded smaller, nearly
// them (fine detail above what the drawn size can show is what differs). Turned photos, profiles
// and grey ones go the same way.
TEST_F(ImageSourceTest, AScaledJpegDecodeGivesVipsThumbnailsPixels)
{
    addStormPhotos();
    struct Row {
        const char* file;
        QSize wanted; // upright; the photo is 1920 x 1280
        double leastPsnr; // 0: the same pixels
    };
    const Row rows[] = {
        {"storm.jpg", {1700, 1133}, 0}, // decoded whole, shrunk as its rows come
        {"storm.jpg", {1200, 800}, 0}, // 4/8 is 960: decoded whole
        {"storm.jpg", {1000, 667}, 0},         {"storm.jpg", {960, 640}, 40}, // at 4/8 exactly, nothing left to resize
        {"storm.jpg", {450, 300}, 40}, // at 2/8, then shrunk
        {"storm-turned.jpg", {1200, 1800}, 0}, // decoded whole, shrunk, then turned
        {"storm-turned.jpg", {600, 900}, 40}, // at 4/8, then turned
        {"storm-o2.jpg", {1000, 667}, 0}, // every other turn and mirror
        {"storm-o3.jpg", {1000, 667}, 0},      {"storm-o4.jpg", {1000, 667}, 0},
        {"storm-o5.jpg", {667, 1000}, 0},      {"storm-o7.jpg", {667, 1000}, 0},
        {"storm-o8.jpg", {667, 1000}, 0},      {"p3.jpg", {20, 20}, 0}, // with its profile converted, through vips
        {"grey.jpg", {300, 200}, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.file << " at " << row.wanted.width() << "x" << row.wanted.height());
        const auto drawn =
            ImageSource::drawnThumbnail(path(row.file), [&](QSize) { return std::optional(row.wanted); });
        ASSERT_TRUE(drawn);
        const QString reference = path(QStringLiteral("vips-%1x%2-%3.png")
                                           .arg(row.wanted.width())
                                           .arg(row.wanted.height())
                                           .arg(QString::fromLatin1(row.file)));
        QStringList arguments{QStringLiteral("thumbnail"),
                              path(row.file),
                              reference,
                              QString::number(row.wanted.width()),
                              QStringLiteral("--height"),
                              QString::number(row.wanted.height()),
                              QStringLiteral("--size"),
                              QStringLiteral("force")};
        if (QString::fromLatin1(row.file) == QStringLiteral("p3.jpg"))
            arguments << QStringLiteral("--export-profile") << QStringLiteral("srgb");
        ASSERT_TRUE(fixtures::run(QStringLiteral("vips"), arguments));
        const QImage vips = QImage(reference).convertToFormat(QImage::Format_RGBX8888);
        const QImage ours = drawn->image.convertToFormat(QImage::Format_RGBX8888);
        ASSERT_EQ(vips.size(), ours.size());
        double squares = 0;
        for (int y = 0; y < vips.height(); ++y)
            for (int x = 0; x < vips.width() * 4; ++x)
                if (x % 4 != 3) squares += std::pow(double(vips.constScanLine(y)[x]) - ours.constScanLine(y)[x], 2);
        if (row.leastPsnr == 0) {
            EXPECT_EQ(squares, 0);
        } else {
            const double psnr =
                10 * std::log10(255.0 * 255.0 * 3 * vips.width() * vips.height() / std::max(squares, 1.0));
            EXPECT_GE(psnr, row.leastPsnr);
        }
    }
}

// An export's photo decoded as it is drawn: an upright JPEG row by row, with the pixels of the
// decode made at once (drawn whole, those of the export's whole decode); a turned one decoded at
// once; one drawn whole with a colour profile left to the whole decode.
TEST_F(ImageSourceTest, ARowFedThumbnailHasThePixelsOfOneDecodedAtOnce)
{
    addStormPhotos();
    // Drawn smaller, a picture is row-fed from 16 megapixels on.
    QImage large(5200, 3500, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) row[x] = qRgb(x * 7919 % 251, y * 104729 % 241, (x ^ y) & 255);
    }
    ASSERT_TRUE(fixtures::writeQt(large, path("large.jpg")));
    struct Row {
        const char* file;
        QSize wanted; // upright
        bool rowFed;
        bool likeTheWholeExport; // else like drawnThumbnail
    };
    const Row rows[] = {
        {"large.jpg", {5000, 3365}, true, false},
        {"storm.jpg", {1920, 1280}, true, true},
        {"storm.jpg", {1000, 667}, false, false}, // small: decoded at once
        {"storm-turned.jpg", {600, 900}, false, false},
        {"storm-turned.jpg", {1280, 1920}, false, true},
        {"p3.jpg", {20, 20}, false, false},
    };
    const auto same = [](const QImage& a, const QImage& b) {
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.file << " at " << row.wanted.width() << "x" << row.wanted.height());
        const auto wanted = [&](QSize) { return std::optional(row.wanted); };
        const auto fed = ImageSource::rowFedThumbnail(path(row.file), wanted);
        ASSERT_TRUE(fed);
        EXPECT_EQ(fed->image.size(), row.wanted);
        EXPECT_EQ(borealith::platform::isRowFed(fed->image), row.rowFed);
        // Asked for as the bands of an export ask (and kept, to be compared whole).
        for (int top = 0; top < fed->image.height(); top += 64)
            borealith::platform::ensureRows(fed->image, top - 2, top + 66);
        const std::optional<QImage> reference = row.likeTheWholeExport
            ? ImageSource::exportThumbnail(path(row.file), std::max(row.wanted.width(), row.wanted.height()))
            : std::optional(ImageSource::drawnThumbnail(path(row.file), wanted)->image);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(same(fed->image, *reference));
    }
    EXPECT_FALSE(ImageSource::rowFedThumbnail(path("p3.jpg"), [](QSize upright) { return std::optional(upright); }));
    for (const char* name : {"truncated.jpg", "empty.jpg", "missing.jpg"})
        EXPECT_FALSE(ImageSource::rowFedThumbnail(path(name), [](QSize upright) { return std::optional(upright / 2); }))
            << name;
}

// An export holds its decoded photo while it paints: a JPEG decoded as it is stored comes in three
// bytes a pixel, with the pixels thumbnail() gives; a shrunk or turned one as thumbnail() gives it.
TEST_F(ImageSourceTest, AnExportsWholeJpegTakesThreeBytesAPixel)
{
    struct Row {
        const char* file;
        int maxPixelSize;
        QImage::Format format;
    };
    const Row rows[] = {
        {"plain.jpg", 600, QImage::Format_RGB888},   {"plain.jpg", 4000, QImage::Format_RGB888},
        {"plain.jpg", 250, QImage::Format_RGBX8888}, {"rotated.jpg", 600, QImage::Format_RGBX8888},
        {"plain.png", 600, QImage::Format_RGBX8888}, {"p3.jpg", 64, QImage::Format_RGBX8888},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.file << " at " << row.maxPixelSize);
        const std::optional<QImage> compact = ImageSource::exportThumbnail(path(row.file), row.maxPixelSize);
        const std::optional<QImage> plain = ImageSource::thumbnail(path(row.file), row.maxPixelSize);
        ASSERT_TRUE(compact && plain);
        EXPECT_EQ(compact->format(), row.format);
        EXPECT_EQ(compact->convertToFormat(QImage::Format_RGBX8888), *plain);
    }
}

TEST_F(ImageSourceTest, RawFileNamesAreRecognisedByExtension)
{
    EXPECT_TRUE(isRawFileName("/a/IMG_1.CR3"));
    EXPECT_TRUE(isRawFileName("x.dng"));
    EXPECT_FALSE(isRawFileName("x.jpg"));
    EXPECT_FALSE(isRawFileName("dng"));
}

} // namespace
