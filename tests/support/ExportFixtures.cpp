/*
 * Builds a synthetic JPEG on disk and reads tags back from a file. The photo writer first saves a
 * painted picture, then reopens that file through Exiv2 to attach EXIF, IPTC and XMP, with a
 * maker's note where one is chosen. The place texts of that note come from one function, which the
 * writer and its callers share, so what is written and what is expected cannot drift apart.
 * Reading back goes through the external exiftool program instead of Exiv2, which makes it an
 * independent check of the metadata.
 */
#include "support/ExportFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>

#include <exiv2/exiv2.hpp>

namespace borealith::testing {

// Each corner block is a quarter of the width and height: 600 x 400 gives 150 x 100 blocks, red
// and green on top, yellow and white below. The lower bound of 1 keeps the blocks visible when a
// side is under 4 pixels.
QImage exportFixturePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    const int w = std::max(1, width / 4);
    const int h = std::max(1, height / 4);
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(width - w, 0, w, h, Qt::green);
    painter.fillRect(0, height - h, w, h, Qt::yellow);
    painter.fillRect(width - w, height - h, w, h, Qt::white);
    return image;
}

namespace {

// A maker-note value of type undefined: `text` padded with zeros to `size` bytes.
void putUndefined(Exiv2::ExifData& exif, const char* key, const QByteArray& text, int size)
{
    QByteArray bytes = text;
    // Resizing also cuts text longer than the field, so the value has exactly `size` bytes either
    // way.
    bytes.resize(size, '\0');
    Exiv2::DataValue value(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()),
                           Exiv2::invalidByteOrder, Exiv2::undefined);
    // This appends an entry and does not replace one with the same key, so call it once per key.
    exif.add(Exiv2::ExifKey(key), &value);
}

// Runs after the general tags are set, because its make and model overwrite the generic ones.
void addMakerNote(Exiv2::ExifData& exif, FixtureMakerNote note)
{
    const QStringList places = fixtureMakerNotePlaces(note);
    switch (note) {
    case FixtureMakerNote::none: return;
    case FixtureMakerNote::nikon: {
        exif["Exif.Image.Make"] = "NIKON CORPORATION";
        exif["Exif.Image.Model"] = "NIKON D850";
        putUndefined(exif, "Exif.Nikon3.Version", "0210", 4);
        exif["Exif.Nikon3.Quality"] = "FINE  ";
        // The location record (tag 0x0039): version, text encoding, country code, point-of-interest
        // level, then the place's name.
        QByteArray record = QByteArray("0100") + char(1) + places[0].toLatin1() + char(1) + places[1].toUtf8();
        // The record starts with 4 + 1 + 3 + 1 + 19 = 28 bytes here; zeros fill the other 50.
        putUndefined(exif, "Exif.Nikon3.0x0039", record, 78);
        return;
    }
    case FixtureMakerNote::panasonic:
        exif["Exif.Image.Make"] = "Panasonic";
        exif["Exif.Image.Model"] = "DC-GH5";
        exif["Exif.Panasonic.Quality"] = uint16_t(2);
        putUndefined(exif, "Exif.Panasonic.Country", places[0].toUtf8(), 72);
        putUndefined(exif, "Exif.Panasonic.State", places[1].toUtf8(), 72);
        putUndefined(exif, "Exif.Panasonic.City", places[2].toUtf8(), 72);
        putUndefined(exif, "Exif.Panasonic.Landmark", places[3].toUtf8(), 72);
        return;
    }
}

} // namespace

// The order matters: the maker's note code picks entries by index, so a new or moved text needs a
// matching change there.
QStringList fixtureMakerNotePlaces(FixtureMakerNote note)
{
    switch (note) {
    case FixtureMakerNote::none: return {};
    case FixtureMakerNote::nikon: return {"JPN", "Kiyomizu-dera Kyoto"};
    case FixtureMakerNote::panasonic: return {"Norway", "Nordland", "Reine", "Reinebringen Ridge"};
    }
    return {};
}

bool writeExportFixturePhoto(const QString& path, const ExportFixturePhoto& photo)
{
    if (!exportFixturePicture(photo.width, photo.height).save(path, "JPEG", 90)) return false;
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Fixture Optics";
        exif["Exif.Image.Model"] = "FX-1";
        // Only the tag is set and the pixels stay as painted: with orientation 6, a 600 x 400 file
        // is displayed as 400 x 600.
        exif["Exif.Image.Orientation"] = uint16_t(photo.orientation);
        exif["Exif.Image.Artist"] = "Test Photographer";
        exif["Exif.Photo.PixelXDimension"] = uint32_t(photo.width);
        exif["Exif.Photo.PixelYDimension"] = uint32_t(photo.height);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
        exif["Exif.Photo.FocalLength"] = Exiv2::URational(35, 1);
        exif["Exif.Photo.DateTimeOriginal"] = "2023:06:01 10:20:30";
        exif["Exif.Photo.LensModel"] = "Fixture 35mm F2.8";
        exif["Exif.Photo.UserComment"] = "charset=Ascii fixture";
        addMakerNote(exif, photo.makerNote);
        Exiv2::IptcData iptc;
        iptc["Iptc.Application2.Keywords"] = "fixture";
        iptc["Iptc.Application2.Caption"] = "A generated test photo";
        // Governs GPS and IPTC places only; a maker's note keeps its own place texts even when
        // this is false.
        if (photo.withLocation) {
            exif["Exif.GPSInfo.GPSVersionID"] = "2 3 0 0";
            exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
            // Degrees, minutes and seconds as fractions: 48 + 51/60 + 24/3600 is about 48.8567
            // north.
            exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 24/1";
            exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
            exif["Exif.GPSInfo.GPSLongitude"] = "2/1 21/1 3/1";
            iptc["Iptc.Application2.City"] = "Paris";
            iptc["Iptc.Application2.SubLocation"] = "Montmartre";
            iptc["Iptc.Application2.ProvinceState"] = "Ile-de-France";
            iptc["Iptc.Application2.CountryCode"] = "FRA";
            iptc["Iptc.Application2.CountryName"] = "France";
            iptc["Iptc.Application2.LocationCode"] = "FR-75";
            iptc["Iptc.Application2.LocationName"] = "Eiffel Tower 48.8583N 2.2945E";
        }
        Exiv2::XmpData xmp;
        xmp["Xmp.dc.title"] = "Fixture XMP title";
        image->setExifData(exif);
        image->setIptcData(iptc);
        image->setXmpData(xmp);
        // The setters above change only the image object in memory; this call puts the metadata
        // into the file.
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError&) {
        // The plain JPEG saved earlier stays at `path` in this case.
        return false;
    }
}

QJsonObject readTagsWithExiftool(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-G"), path});
    // Also false when exiftool could not be started, so a missing program gives an empty object,
    // as does a run beyond 30 seconds.
    if (!process.waitForFinished(30000)) return {};
    const QJsonArray array = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // With -j exiftool prints an array holding one object per file; output that is not valid JSON
    // parses to an empty array.
    return array.isEmpty() ? QJsonObject() : array.first().toObject();
}

} // namespace borealith::testing
