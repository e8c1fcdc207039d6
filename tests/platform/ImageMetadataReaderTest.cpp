/*
 * Reads small generated photos in five formats through ImageMetadataReader, by path and from
 * memory, and checks the values that come back. The intact files have to give the stamped size and
 * metadata, also when many threads read them at once. Cut or overwritten copies only have to be
 * survived without an exception, whatever the reader makes of them. Missing files, a folder and
 * data of other kinds have to come back as not opened or without a size.
 */
#include "platform/imageio/ImageMetadataReader.h"

#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <future>
#include <vector>

using namespace borealith::platform;
using namespace borealith::testing;

namespace {

// Goes through a file in a folder of its own and returns the contents. An empty array means that
// the fixture could not be written or opened.
QByteArray fixtureBytes(FixtureFormat format, const char* name, const MetadataStamp& stamp)
{
    TempFolder folder;
    const QString path = folder.file(QString::fromLatin1(name));
    if (!writePhotoFixture(path, format, {32, 24, stamp})) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The tests spell out the make, ISO, exposure time and title they expect, so a change here needs
// the same change there.
const MetadataStamp kStamp = {
    {"Exif.Image.Make", "Nikon"},
    {"Exif.Photo.ISOSpeedRatings", "100"},
    {"Exif.Photo.ExposureTime", "1/250"},
    {"Xmp.dc.title", "lang=x-default Reef"},
    {"Iptc.Application2.ObjectName", "Reef"},
};

// The name serves as file name and as failure label. Names have to differ, since some tests keep
// all samples side by side in one folder.
struct Sample {
    FixtureFormat format;
    const char* name;
};
const Sample kSamples[] = {{FixtureFormat::jpeg, "a.jpg"},
                           {FixtureFormat::png, "a.png"},
                           {FixtureFormat::tiff, "a.tif"},
                           {FixtureFormat::heic, "a.heic"},
                           {FixtureFormat::dng, "a.dng"}};

} // namespace

// The same answers from a file and from its bytes: the two take different routes to the pixel
// size (the frame header Exiv2 has read for JPEG and PNG, the header readers for the rest) and
// to HEIF (sniffed only when Exiv2 cannot place the file or calls it ISO media).
TEST(ImageMetadataReaderTest, ReadsHeaderAndMetadataFromFileAndMemory)
{
    TempFolder folder;
    for (const Sample& sample : kSamples) {
        const QString path = folder.file(QString::fromLatin1(sample.name));
        ASSERT_TRUE(writePhotoFixture(path, sample.format, {32, 24, kStamp}));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::pair<const char*, ImageProperties> reads[] = {
            {"file", ImageMetadataReader::readProperties(path)},
            {"memory", ImageMetadataReader::readProperties(bytes)}};
        for (const auto& [source, properties] : reads) {
            SCOPED_TRACE(std::string(sample.name) + " from " + source);
            EXPECT_TRUE(properties.opened);
            EXPECT_EQ(properties.pixelWidth, PropertyValue(32.0));
            EXPECT_EQ(properties.pixelHeight, PropertyValue(24.0));
            EXPECT_EQ(properties.tiff.make, PropertyValue(QStringLiteral("Nikon")));
            // A single ISO number still comes back as a list of one. Comparing property values
            // also compares their kind, so a plain 100.0 would not match.
            EXPECT_EQ(properties.exif.isoSpeedRatings, PropertyValue(std::vector<double>{100}));
            EXPECT_EQ(properties.exif.exposureTime, PropertyValue(1.0 / 250.0));
            EXPECT_EQ(properties.xmp.firstTitle, PropertyValue(QStringLiteral("Reef")));
        }
    }
}

// Every prefix of a valid file is a plausible damaged download: none may crash, hang or throw.
TEST(ImageMetadataReaderTest, TruncatedFilesNeverEscapeTheWrapper)
{
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const QByteArray bytes = fixtureBytes(sample.format, sample.name, kStamp);
        ASSERT_FALSE(bytes.isEmpty());
        // Spreads roughly a hundred cuts over a file of any size: 5000 bytes give a step of 51 and
        // 99 prefixes, from 0 to 4998 bytes. Below 97 bytes the division gives 0, and the minimum
        // of 1 keeps the loop moving.
        const qsizetype step = std::max<qsizetype>(1, bytes.size() / 97);
        for (qsizetype length = 0; length < bytes.size(); length += step)
            EXPECT_NO_THROW(ImageMetadataReader::readProperties(bytes.left(length))) << length;
    }
}

TEST(ImageMetadataReaderTest, CorruptedBytesNeverEscapeTheWrapper)
{
    // One seeded generator runs through all samples, so the damage is the same on each run, but
    // adding or reordering samples changes what the later ones get.
    QRandomGenerator random(20261216);
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const QByteArray original = fixtureBytes(sample.format, sample.name, kStamp);
        for (int round = 0; round < 40; ++round) {
            // Each round starts from the intact bytes, so damage doesn't pile up. Unlike a cut, an
            // overwrite may hit any part, the signature included.
            QByteArray bytes = original;
            for (int flip = 0; flip < 8; ++flip) bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            EXPECT_NO_THROW(ImageMetadataReader::readProperties(bytes));
        }
    }
}

TEST(ImageMetadataReaderTest, MissingFileAndForeignDataAreEmpty)
{
    TempFolder folder;
    EXPECT_FALSE(ImageMetadataReader::readProperties(folder.file(QStringLiteral("nothing.jpg"))).opened);
    // A folder exists as a path but is not a file to read.
    EXPECT_FALSE(ImageMetadataReader::readProperties(folder.path()).opened);
    EXPECT_FALSE(ImageMetadataReader::readProperties(QByteArray()).opened);
    EXPECT_FALSE(ImageMetadataReader::readProperties(QByteArray("%PDF-1.7 not a photo")).opened);
}

// Files of other formats under a photo's name are not photos: the image library's loaders for
// them (matrices and text tables, PPM, SVG, PDF) are never asked, from a file or from memory.
TEST(ImageMetadataReaderTest, OnlyPhotoFormatsAreOpened)
{
    TempFolder folder;
    // Each sample is complete in its own format, so damage can't be the reason for a refusal: the
    // PPM declares 2 x 2 pixels of three bytes and carries exactly those 12.
    const std::vector<std::pair<const char*, QByteArray>> foreign = {
        {"matrix", "2 2\n1 2\n3 4\n"},
        {"PPM", QByteArray("P6\n2 2\n255\n") + QByteArray(12, '\x7f')},
        {"SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"/>)"},
    };
    for (const auto& [kind, bytes] : foreign) {
        SCOPED_TRACE(kind);
        const QString path = folder.file(QStringLiteral("photo.jpg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes out what is still buffered; the reader opens the path by itself and has
        // to find the whole content.
        file.close();
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ImageMetadataReader::readProperties(path).pixelWidth));
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ImageMetadataReader::readProperties(bytes).pixelWidth));
    }
}

TEST(ImageMetadataReaderTest, ParallelReadsAgree)
{
    // The paths are complete before the first thread starts and are only read afterwards, so the
    // threads can share them by reference without a lock.
    TempFolder folder;
    std::vector<QString> paths;
    for (const Sample& sample : kSamples) {
        paths.push_back(folder.file(QString::fromLatin1(sample.name)));
        ASSERT_TRUE(writePhotoFixture(paths.back(), sample.format, {32, 24, kStamp}));
    }
    std::vector<std::future<bool>> readers;
    // Eight threads read five files ten times each, 400 reads in all. The async policy is needed
    // because the default one may put the work off until get(), which would run the readers one
    // after another.
    for (int thread = 0; thread < 8; ++thread)
        readers.push_back(std::async(std::launch::async, [&paths] {
            bool allRead = true;
            for (int round = 0; round < 10; ++round)
                for (const QString& path : paths) {
                    // Read before the flag is looked at, so a thread that has seen a wrong answer
                    // still goes on reading and keeps up the load on the others.
                    const ImageProperties properties = ImageMetadataReader::readProperties(path);
                    allRead = allRead && properties.tiff.make == PropertyValue(QStringLiteral("Nikon")) &&
                        properties.xmp.firstTitle == PropertyValue(QStringLiteral("Reef"));
                }
            return allRead;
        }));
    // get() waits for the thread and rethrows an exception that left it, so the checks are made on
    // the test's own thread.
    for (auto& reader : readers) EXPECT_TRUE(reader.get());
}
