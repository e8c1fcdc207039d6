#include "platform/files/RegularFile.h"
#include "platform/imageio/BoundedFileIo_p.h"
#include "platform/imageio/ImageDestinationMetadata_p.h"
#include "platform/imageio/ImageMetadataReader.h"

#include "imaging/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace borealith::platform;
namespace fixtures = borealith::testing::fixtures;

namespace {

// An uncompressed TIFF of `pixelBytes` zero bytes whose directories follow the pixels, as image
// libraries write them: the metadata sits at the far end of a large file.
QByteArray tiffWithTrailingDirectories(quint32 width, quint32 height, const QByteArray& make, const QByteArray& lens)
{
    const quint32 pixels = width * height * 3;
    QByteArray file("II*\0", 4);
    const auto u16 = [&](quint32 v) { file.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto u32 = [&](quint32 v) { u16(v & 0xffff), u16(v >> 16); };
    const quint32 ifd0 = 8 + pixels;
    const quint32 ifd0Entries = 11;
    const quint32 ifd0Data = ifd0 + 2 + ifd0Entries * 12 + 4;
    const quint32 makeAt = ifd0Data + 6; // after BitsPerSample's three shorts
    const quint32 exifIfd = makeAt + quint32(make.size()) + 1;
    const quint32 lensAt = exifIfd + 2 + 12 + 4;
    u32(ifd0);
    file.append(QByteArray(qsizetype(pixels), '\0'));
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        u16(tag), u16(type), u32(count);
        if (type == 3 && count == 1)
            u16(value), u16(0);
        else
            u32(value);
    };
    u16(ifd0Entries);
    entry(256, 4, 1, width);
    entry(257, 4, 1, height);
    entry(258, 3, 3, ifd0Data);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(271, 2, quint32(make.size()) + 1, makeAt);
    entry(273, 4, 1, 8);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, height);
    entry(279, 4, 1, pixels);
    entry(0x8769, 4, 1, exifIfd);
    u32(0);
    u16(8), u16(8), u16(8);
    file.append(make).append('\0');
    u16(1);
    entry(0xa434, 2, quint32(lens.size()) + 1, lensAt);
    u32(0);
    file.append(lens).append('\0');
    return file;
}

class BoundedFileIoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<borealith::testing::TempFolder>();
        // Above the size read whole (4000 × 3000 × 3 bytes), and a small one that is.
        ASSERT_TRUE(
            fixtures::writeBytes(path("large.tif"), tiffWithTrailingDirectories(4000, 3000, "Borealith", "Long 50")));
        ASSERT_TRUE(
            fixtures::writeBytes(path("small.tif"), tiffWithTrailingDirectories(64, 48, "Borealith", "Long 50")));
    }
    static void TearDownTestSuite() { folder.reset(); }
    static QString path(const QString& name) { return folder->file(name); }

    static inline std::unique_ptr<borealith::testing::TempFolder> folder;
};

} // namespace

// A parser that wants the whole file (every TIFF-based format) gets the file's size of address
// space, but only the directories and the values they point at are read into it.
TEST_F(BoundedFileIoTest, ALargeTiffHasOnlyItsStructureRead)
{
    struct Case {
        const char* file;
        bool readWhole;
    };
    for (const Case c : {Case{"large.tif", false}, Case{"small.tif", true}}) {
        const std::optional<files::RegularFile> file = files::RegularFile::open(path(c.file));
        ASSERT_TRUE(file);
        ASSERT_EQ(file->size() > imageio::BoundedFileIo::largestReadWhole, !c.readWhole);
        auto* io = new imageio::BoundedFileIo(*file);
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(io));
        ASSERT_TRUE(image.get()) << c.file;
        image->readMetadata();
        EXPECT_EQ(image->exifData()["Exif.Image.Make"].toString(), "Borealith") << c.file;
        EXPECT_EQ(image->exifData()["Exif.Photo.LensModel"].toString(), "Long 50") << c.file;
        if (c.readWhole)
            EXPECT_EQ(io->bytesReadForMap(), file->size()) << c.file;
        else
            EXPECT_LT(io->bytesReadForMap(), qint64(2) << 20) << c.file;
    }
}

// The index and the export read a large file's metadata from the file itself and find what
// reading it whole finds.
TEST_F(BoundedFileIoTest, FileAndWholeReadsAgree)
{
    const QByteArray whole = fixtures::readBytes(path("large.tif"));
    const ImageProperties fromFile = ImageMetadataReader::readProperties(path("large.tif"));
    const ImageProperties fromBytes = ImageMetadataReader::readProperties(whole);
    EXPECT_EQ(fromFile.tiff.make, PropertyValue(QStringLiteral("Borealith")));
    EXPECT_EQ(fromFile.tiff.make, fromBytes.tiff.make);
    EXPECT_EQ(fromFile.exif.lensModel, fromBytes.exif.lensModel);
    EXPECT_EQ(fromFile.pixelWidth, fromBytes.pixelWidth);

    const auto snapshot = imageio::SourceMetadataSnapshot::readFile(path("large.tif"));
    const auto inMemory = imageio::SourceMetadataSnapshot::readData(whole);
    ASSERT_TRUE(snapshot && inMemory);
    EXPECT_EQ(snapshot->data().exif.count(), inMemory->data().exif.count());
    const auto lens = snapshot->data().exif.findKey(Exiv2::ExifKey("Exif.Photo.LensModel"));
    ASSERT_NE(lens, snapshot->data().exif.end());
    EXPECT_EQ(lens->toString(), "Long 50");
}

// A file that is all damage past its first bytes (gigabytes of zeros after a JPEG's start, as a
// sparse file costs nothing to make) is read only as far as metadata can lie: a parser scanning
// it for its next marker stops there, and the whole metadata read ends with nothing found.
TEST_F(BoundedFileIoTest, AScanThroughDamageEndsWhereMetadataCanLie)
{
    const QString damaged = path("zeros.jpg");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xFF\xD8\xFF", 3));
        ASSERT_TRUE(file.resize(qint64(3) << 30));
    }
    const std::optional<files::RegularFile> file = files::RegularFile::open(damaged);
    ASSERT_TRUE(file.has_value());
    imageio::BoundedFileIo io(*file);
    ASSERT_EQ(io.open(), 0);
    std::vector<Exiv2::byte> block(1 << 20);
    qint64 read = 0;
    for (long got = 0; (got = io.read(block.data(), long(block.size()))) > 0;) read += got;
    EXPECT_EQ(read, imageio::BoundedFileIo::largestStreamedRead);
    EXPECT_NE(io.error(), 0);
    EXPECT_EQ(io.getb(), EOF);

    const ImageProperties properties = ImageMetadataReader::readProperties(damaged);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(properties.pixelWidth));
    QFile::remove(damaged);
}
