// Checks the metadata reader against exiftool, an independent reader, over a folder of varied
// photos: every format the tests can write, with different metadata, and the shipped samples.
#include "library/MetadataValues.h"
#include "library/PhotoMetadataReader.h"

#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace borealith::library;
using namespace borealith::photo;
using namespace borealith::testing;

namespace {

// The two sets differ where readers tend to disagree. The first turns the image a quarter
// (orientation 6), lies north and west, and has its title in XMP. The second only turns it upside
// down (3), lies south and east, gives two ISO values, exposes for longer than a second and has
// its title in IPTC. As signed degrees, 64/1 8/1 3000/100 N is 64 + 8/60 + 30/3600, about 64.1417,
// and 21/1 56/1 0/1 W is about -21.9333.
const MetadataStamp kStamps[] = {
    {{"Exif.Image.Make", "NIKON CORPORATION"},
     {"Exif.Image.Model", "NIKON Z 6"},
     {"Exif.Image.Orientation", "6"},
     {"Exif.Photo.LensModel", "NIKKOR Z 24-70mm f/4 S"},
     {"Exif.Photo.ISOSpeedRatings", "800"},
     {"Exif.Photo.FNumber", "40/10"},
     {"Exif.Photo.ExposureTime", "1/125"},
     {"Exif.Photo.FocalLength", "50/1"},
     {"Exif.Photo.DateTimeOriginal", "2023:11:02 17:45:09"},
     {"Exif.GPSInfo.GPSLatitudeRef", "N"},
     {"Exif.GPSInfo.GPSLatitude", "64/1 8/1 3000/100"},
     {"Exif.GPSInfo.GPSLongitudeRef", "W"},
     {"Exif.GPSInfo.GPSLongitude", "21/1 56/1 0/1"},
     {"Xmp.dc.title", "lang=x-default Harbour lights"}},
    {{"Exif.Image.Make", "FUJIFILM"},
     {"Exif.Image.Model", "X100V"},
     {"Exif.Image.Orientation", "3"},
     {"Exif.Photo.ISOSpeedRatings", "160 320"},
     {"Exif.Photo.FNumber", "2/1"},
     {"Exif.Photo.ExposureTime", "5/2"},
     {"Exif.Photo.FocalLength", "23/1"},
     {"Exif.Photo.DateTimeOriginal", "2021:01:31 23:59:59"},
     {"Exif.GPSInfo.GPSLatitudeRef", "S"},
     {"Exif.GPSInfo.GPSLatitude", "33/1 51/1 3540/100"},
     {"Exif.GPSInfo.GPSLongitudeRef", "E"},
     {"Exif.GPSInfo.GPSLongitude", "151/1 12/1 4020/100"},
     {"Iptc.Application2.ObjectName", "Quay"}},
};

// Pairs what the fixture writer should produce with the extension the file gets.
struct Format {
    FixtureFormat format;
    const char* extension;
};
const Format kFormats[] = {{FixtureFormat::jpeg, "jpg"},
                           {FixtureFormat::png, "png"},
                           {FixtureFormat::tiff, "tif"},
                           {FixtureFormat::heic, "heic"},
                           {FixtureFormat::dng, "dng"}};

// Asks exiftool for the compared tags of all files in one run and returns its JSON array, one
// object per file. -j selects JSON and -n turns off the readable formatting, so exposure arrives
// as 0.008 and not as 1/125. The Composite GPS tags already combine the degrees with their N/S or
// E/W reference into a signed number.
QJsonArray exiftool(const QString& program, const QStringList& files)
{
    QProcess process;
    QStringList arguments = {QStringLiteral("-j"),
                             QStringLiteral("-n"),
                             QStringLiteral("-Make"),
                             QStringLiteral("-Model"),
                             QStringLiteral("-EXIF:LensModel"),
                             QStringLiteral("-EXIF:ISO"),
                             QStringLiteral("-FNumber"),
                             QStringLiteral("-ExposureTime"),
                             QStringLiteral("-FocalLength"),
                             QStringLiteral("-DateTimeOriginal"),
                             QStringLiteral("-Composite:GPSLatitude"),
                             QStringLiteral("-Composite:GPSLongitude"),
                             QStringLiteral("-Orientation"),
                             QStringLiteral("-ImageWidth"),
                             QStringLiteral("-ImageHeight"),
                             QStringLiteral("-XMP:Title"),
                             QStringLiteral("-IPTC:ObjectName"),
                             QStringLiteral("-FileType")};
    process.start(program, arguments + files);
    // If the program does not start or is stopped by the timeout, the output does not parse and
    // the array comes back empty, which the caller's size check catches.
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

// Joins the values that are present with one space, so a photo with only a Model gets no leading
// blank. Going through QVariant also turns a value that exiftool printed as a JSON number into
// text.
QString joined(const QJsonObject& o, const char* a, const char* b)
{
    QStringList parts;
    for (const char* key : {a, b})
        if (o.contains(QLatin1String(key))) parts << o.value(QLatin1String(key)).toVariant().toString();
    return parts.join(QLatin1Char(' '));
}

} // namespace

TEST(ExiftoolAgreementTest, ReaderMatchesExiftoolOnVariedPhotos)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (program.isEmpty()) GTEST_SKIP() << "exiftool is not installed";

    TempFolder folder;
    QStringList files;
    for (std::size_t s = 0; s < std::size(kStamps); ++s)
        for (const Format& format : kFormats) {
            const QString path = folder.file(QStringLiteral("photo-%1.%2").arg(s).arg(QLatin1String(format.extension)));
            // The two sides differ, so a forgotten or needless swap of width and height shows up
            // below.
            ASSERT_TRUE(writePhotoFixture(path, format.format, {96, 64, kStamps[s]}));
            files << path;
        }
    const QString samples = QStringLiteral(BOREALITH_SOURCE_DIR "/resources/SampleCollections");
    for (const QString& sub : {QStringLiteral("nature"), QStringLiteral("closeups")})
        for (const QString& name : QDir(samples + QLatin1Char('/') + sub).entryList({QStringLiteral("*.jpg")}))
            files << samples + QLatin1Char('/') + sub + QLatin1Char('/') + name;

    const QJsonArray reports = exiftool(program, files);
    // Must hold before the loop: with fewer reports, some photos would go uncompared.
    ASSERT_EQ(reports.size(), files.size());
    int compared = 0;
    for (const QJsonValue& value : reports) {
        const QJsonObject e = value.toObject();
        // The path comes from the report itself, so the pairing does not depend on the order in
        // which exiftool lists the files.
        const QString path = e.value(QStringLiteral("SourceFile")).toString();
        SCOPED_TRACE(path.toStdString());
        const PhotoMetadata m = PhotoMetadataReader::readAsset(path).metadata;

        // exiftool trims the padding some cameras leave in Make and Model; the reader keeps it
        // and the display helpers collapse it, so compare the collapsed texts.
        const QString camera = joined(e, "Make", "Model");
        // With neither Make nor Model the reader must give its placeholder text, not an empty
        // string.
        EXPECT_EQ(m.camera.simplified(),
                  camera.isEmpty() ? QString::fromUtf16(MetadataPlaceholder::cameraNotRead) : camera.simplified());
        if (e.contains(QStringLiteral("LensModel"))) {
            EXPECT_EQ(m.lens, e.value(QStringLiteral("LensModel")).toString());
        }
        if (e.contains(QStringLiteral("ISO"))) {
            const QString iso = e.value(QStringLiteral("ISO")).toVariant().toString();
            // Only the first of several values counts: "160 320" must read as 160.
            EXPECT_EQ(m.iso, iso.section(QLatin1Char(' '), 0, 0).toLongLong());
        } else {
            EXPECT_FALSE(m.iso);
        }
        // exiftool prints numbers to ten significant digits.
        if (e.contains(QStringLiteral("FNumber"))) {
            // The fallback of -1 makes a missing aperture fail here instead of being skipped.
            EXPECT_NEAR(m.aperture.value_or(-1), e.value(QStringLiteral("FNumber")).toDouble(), 1e-8);
        }
        if (e.contains(QStringLiteral("FocalLength"))) {
            EXPECT_NEAR(m.focalLength.value_or(-1), e.value(QStringLiteral("FocalLength")).toDouble(), 1e-8);
        }
        if (e.contains(QStringLiteral("ExposureTime"))) {
            // Both sides end as display text made by the same helper, so the exposure is compared
            // as the user sees it, and rounding in exiftool's decimal does not matter.
            EXPECT_EQ(m.shutter, MetadataValues::shutterText(e.value(QStringLiteral("ExposureTime")).toDouble()));
        }
        if (e.contains(QStringLiteral("DateTimeOriginal"))) {
            EXPECT_EQ(m.captureDate, MetadataValues::exifDate(e.value(QStringLiteral("DateTimeOriginal")).toString()));
        }
        if (e.contains(QStringLiteral("GPSLatitude"))) {
            // Fatal, because the next lines dereference the coordinate.
            ASSERT_TRUE(m.coordinate);
            EXPECT_NEAR(m.coordinate->latitude, e.value(QStringLiteral("GPSLatitude")).toDouble(), 1e-9);
            EXPECT_NEAR(m.coordinate->longitude, e.value(QStringLiteral("GPSLongitude")).toDouble(), 1e-9);
        } else {
            EXPECT_FALSE(m.coordinate);
        }
        // HEIF shows its pixels as its own transforms say; the Exif orientation does not apply.
        const int orientation = e.value(QStringLiteral("Orientation")).toInt(1);
        const bool heif = e.value(QStringLiteral("FileType")).toString() == QStringLiteral("HEIC");
        // Orientations 5 to 8 include a quarter turn. exiftool reports the stored size while the
        // reader gives the size as shown, so a stored 96 x 64 with orientation 6 must read as 64 x
        // 96, and with orientation 3 stays 96 x 64.
        const bool swap = !heif && orientation >= 5 && orientation <= 8;
        const qint64 width = e.value(QStringLiteral("ImageWidth")).toInteger();
        const qint64 height = e.value(QStringLiteral("ImageHeight")).toInteger();
        EXPECT_EQ(m.pixelWidth, swap ? height : width);
        EXPECT_EQ(m.pixelHeight, swap ? width : height);
        // The IPTC title goes before the XMP one. Without either, the lookup gives an empty
        // string, which matches a reader that found no title.
        const QString title = e.contains(QStringLiteral("ObjectName"))
            ? e.value(QStringLiteral("ObjectName")).toString()
            : e.value(QStringLiteral("Title")).toString();
        EXPECT_EQ(m.title.value_or(QString()), title);
        ++compared;
    }
    EXPECT_EQ(compared, files.size());
}
