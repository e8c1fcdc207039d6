#include "platform/imageio/ImageDestinationMetadata_p.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/BoundedFileIo_p.h"
#include "platform/imageio/HeifReader_p.h"
#include "platform/imageio/MakerNoteLocation_p.h"

#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace borealith::platform::imageio {

namespace {

// A failure of the export metadata is "no value".
template <typename F>
auto guarded(F&& body)
{
    return guardedExiv2("building export metadata", body);
}

// HEIF files written by libheif carry their EXIF as an item that Exiv2 0.27 does not find: take
// the TIFF-headed block from the HEIF reader and decode it.
bool decodeHeifExif(const std::optional<heif::HeifContents>& contents, Exiv2::ExifData& exif)
{
    if (!contents || contents->exif.isEmpty()) return false;
    Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(contents->exif.constData()),
                              uint32_t(contents->exif.size()));
    return !exif.empty();
}

// `open` gives Exiv2's image of the source; `leadingBytes` and `readHeif` serve HEIF files.
std::optional<SourceMetadataSnapshot::Data>
readSnapshot(const std::function<Exiv2::Image::AutoPtr()>& open, const QByteArray& leadingBytes,
             const std::function<std::optional<heif::HeifContents>()>& readHeif)
{
    ensureExiv2Ready();
    auto data = guarded([&] {
        SourceMetadataSnapshot::Data read;
        Exiv2::Image::AutoPtr image = open();
        if (image.get()) {
            image->readMetadata();
            read.exif = image->exifData();
            read.iptc = image->iptcData();
        }
        return read;
    });
    SourceMetadataSnapshot::Data read = data ? std::move(*data) : SourceMetadataSnapshot::Data{};
    if (read.exif.empty() && heif::looksLikeHeif(leadingBytes))
        guarded([&] { return decodeHeifExif(readHeif(), read.exif); });
    if (read.exif.empty() && read.iptc.empty()) return std::nullopt;
    return read;
}

// IFD0 entries an export keeps: what describes the picture, never what describes the source's
// pixel layout (strips, tiles, sub-images, raw colour data), which would misdescribe the output.
bool keepsImageTag(uint16_t tag)
{
    static const std::set<uint16_t> kept = {
        0x010e, // ImageDescription
        0x010f, // Make
        0x0110, // Model
        0x0112, // Orientation (rewritten)
        0x011a, 0x011b, 0x0128, // resolution
        0x0131, // Software
        0x0132, // DateTime
        0x013b, // Artist
        0x013c, // HostComputer
        0x8298, // Copyright
        0x4746, 0x4749, // Rating, RatingPercent
        0x9c9b, 0x9c9c, 0x9c9d, 0x9c9e, 0x9c9f, // XP title, comment, author, keywords, subject
    };
    return kept.count(tag) > 0;
}

bool isCarriedGroup(const std::string& group)
{
    // Thumbnails and sub-images describe pictures that the export does not contain.
    if (group == "Thumbnail") return false;
    for (const char* prefix : {"SubImage", "SubThumb", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
                               "Image8", "Image9", "PanasonicRaw"})
        if (group.rfind(prefix, 0) == 0) return false;
    return true;
}

Exiv2::URational toRational(double value)
{
    // Exposure times below a second are written the way cameras write them: 1/250, not 4/1000.
    if (value < 1.0) {
        const double inverse = 1.0 / value;
        const double rounded = std::round(inverse);
        if (rounded >= 1 && std::fabs(inverse - rounded) < 1e-6 * inverse && rounded < 4e9)
            return {1, uint32_t(rounded)};
    }
    uint32_t denominator = 10000;
    while (denominator > 1 && value * denominator > 4e9) denominator /= 10;
    uint32_t numerator = uint32_t(std::llround(value * denominator));
    const uint32_t divisor = std::gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return {numerator, denominator};
}

bool isPositive(const std::optional<double>& value)
{
    return value && std::isfinite(*value) && *value > 0 && *value < 4e9;
}

void setRational(Exiv2::ExifData& exif, const char* key, double value)
{
    Exiv2::URationalValue rational;
    rational.value_.push_back(toRational(value));
    exif[key].setValue(&rational);
}

void removeKeys(Exiv2::ExifData& exif, bool (*drop)(const Exiv2::Exifdatum&))
{
    for (auto it = exif.begin(); it != exif.end();) it = drop(*it) ? exif.erase(it) : std::next(it);
}

void applyStamp(Exiv2::ExifData& exif, const MetadataStamp& stamp)
{
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(std::max(stamp.pixelSize.width(), 1));
    exif["Exif.Photo.PixelYDimension"] = uint32_t(std::max(stamp.pixelSize.height(), 1));
    if (stamp.make) exif["Exif.Image.Make"] = stamp.make->toStdString();
    if (stamp.model) exif["Exif.Image.Model"] = stamp.model->toStdString();
    exif["Exif.Image.Software"] = stamp.software.toStdString();
    if (stamp.lensModel && !stamp.lensModel->isEmpty()) exif["Exif.Photo.LensModel"] = stamp.lensModel->toStdString();
    if (stamp.isoSpeed && *stamp.isoSpeed > 0 && *stamp.isoSpeed <= 65535)
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(*stamp.isoSpeed);
    if (isPositive(stamp.fNumber)) setRational(exif, "Exif.Photo.FNumber", *stamp.fNumber);
    if (isPositive(stamp.focalLength)) setRational(exif, "Exif.Photo.FocalLength", *stamp.focalLength);
    if (isPositive(stamp.exposureTime)) setRational(exif, "Exif.Photo.ExposureTime", *stamp.exposureTime);
    if (stamp.dateTimeOriginal) exif["Exif.Photo.DateTimeOriginal"] = stamp.dateTimeOriginal->toStdString();
}

} // namespace

namespace detail {

QByteArray exifTiffBlock(const Exiv2::ExifData& exif)
{
    if (exif.empty()) return {};
    auto blob = guarded([&] {
        Exiv2::Blob out;
        Exiv2::ExifParser::encode(out, Exiv2::littleEndian, exif);
        return out;
    });
    if (!blob || blob->empty()) return {};
    return QByteArray(reinterpret_cast<const char*>(blob->data()), qsizetype(blob->size()));
}

QByteArray iptcXmpPacket(const Exiv2::IptcData& iptc)
{
    if (iptc.empty()) return {};
    auto packet = guarded([&] {
        Exiv2::XmpData xmp;
        Exiv2::copyIptcToXmp(iptc, xmp);
        // Exiv2 leaves the content location (2:26, 2:27) out; IPTC's own XMP form of it is a
        // shown location.
        const auto contentLocation = [&](const char* record, const char* field) {
            const auto found = iptc.findKey(Exiv2::IptcKey(record));
            if (found != iptc.end())
                xmp[std::string("Xmp.iptcExt.LocationShown[1]/iptcExt:") + field] = found->toString();
        };
        if (iptc.findKey(Exiv2::IptcKey("Iptc.Application2.LocationCode")) != iptc.end() ||
            iptc.findKey(Exiv2::IptcKey("Iptc.Application2.LocationName")) != iptc.end()) {
            Exiv2::XmpTextValue bag;
            bag.setXmpArrayType(Exiv2::XmpValue::xaBag);
            xmp.add(Exiv2::XmpKey("Xmp.iptcExt.LocationShown"), &bag);
            contentLocation("Iptc.Application2.LocationCode", "CountryCode");
            contentLocation("Iptc.Application2.LocationName", "LocationName");
        }
        // A packet that cannot be edited in place needs no padding.
        const auto flags = Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::readOnlyPacket;
        std::string out;
        if (xmp.empty() || Exiv2::XmpParser::encode(out, xmp, uint16_t(flags)) != 0) out.clear();
        return out;
    });
    if (!packet || packet->empty()) return {};
    return QByteArray::fromStdString(*packet);
}

} // namespace detail

std::optional<SourceMetadataSnapshot> SourceMetadataSnapshot::readFile(const QString& path)
{
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file || file->size() <= 0) return std::nullopt;
    // Read from the file as Exiv2 asks, never whole: a large photo costs its metadata, not its size.
    const files::RegularFile& opened = *file;
    auto data =
        readSnapshot([&] { return Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new BoundedFileIo(opened))); },
                     file->head(64), [&] { return heif::readFile(opened.descriptorPath()); });
    if (!data) return std::nullopt;
    return SourceMetadataSnapshot(std::make_shared<const Data>(std::move(*data)));
}

std::optional<SourceMetadataSnapshot> SourceMetadataSnapshot::readData(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return std::nullopt;
    auto data = readSnapshot(
        [&] {
            return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()),
                                             long(bytes.size()));
        },
        bytes.left(64), [&] { return heif::readBytes(bytes); });
    if (!data) return std::nullopt;
    return SourceMetadataSnapshot(std::make_shared<const Data>(std::move(*data)));
}

DestinationMetadata DestinationMetadata::build(const std::optional<SourceMetadataSnapshot>& source, bool removeLocation,
                                               const MetadataStamp& stamp)
{
    ensureExiv2Ready();
    auto data = std::make_shared<Data>();
    if (source) {
        data->exif = source->data().exif;
        data->iptc = source->data().iptc;
    }
    const bool edited = guarded([&] {
        removeKeys(data->exif, [](const Exiv2::Exifdatum& datum) {
            const std::string group = datum.groupName();
            if (!isCarriedGroup(group)) return true;
            return group == "Image" && !keepsImageTag(datum.tag());
        });
        if (removeLocation) {
            removeKeys(data->exif, [](const Exiv2::Exifdatum& datum) { return datum.groupName() == "GPSInfo"; });
            // Cameras keep places in their own notes too (a city, a landmark, a country code).
            detail::removeMakerNoteLocation(data->exif);
            // Every IPTC record that names a place: where the photo shows (2:26, 2:27) as well as
            // where it was taken (2:90 to 2:101).
            static const std::set<std::string> locationKeys = {
                "Iptc.Application2.LocationCode", "Iptc.Application2.LocationName",  "Iptc.Application2.City",
                "Iptc.Application2.SubLocation",  "Iptc.Application2.ProvinceState", "Iptc.Application2.CountryCode",
                "Iptc.Application2.CountryName"};
            for (auto it = data->iptc.begin(); it != data->iptc.end();)
                it = locationKeys.count(it->key()) ? data->iptc.erase(it) : std::next(it);
        }
        applyStamp(data->exif, stamp);
        data->exif.sortByKey();
        return true;
    }).has_value();
    if (!edited && removeLocation) {
        // Whatever the failed edit left may still hold the place: none of the source goes.
        data->exif.clear();
        data->iptc.clear();
        guarded([&] { applyStamp(data->exif, stamp); });
    }
    return DestinationMetadata(std::move(data));
}

} // namespace borealith::platform::imageio
