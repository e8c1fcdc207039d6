#include "platform/imageio/ImageMetadataReader.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/BoundedFileIo_p.h"
#include "platform/imageio/ExifPropertyMapping_p.h"
#include "platform/imageio/Exiv2Runtime_p.h"
#include "platform/imageio/HeifReader_p.h"
#include "platform/imageio/ImageHeaderReader.h"
#include "platform/imageio/ImageMetadataReaderJpeg_p.h"
#include "platform/imageio/RawFileNames.h"

#include <cmath>

namespace borealith::platform {

namespace {

using imageio::ensureExiv2Ready;

// A throw anywhere in `body` leaves the properties as far as they were filled, never escapes.
template <class Body>
void guarded(Body body)
{
    imageio::guardedExiv2("reading metadata", body);
}

void applyHeader(ImageProperties& properties, const std::optional<ImageHeader>& header)
{
    if (!header || header->width <= 0 || header->height <= 0) return;
    properties.opened = true;
    properties.pixelWidth = double(header->width);
    properties.pixelHeight = double(header->height);
    if (header->orientation) properties.orientation = double(*header->orientation);
}

void readExiv2(ImageProperties& properties, Exiv2::Image& image)
{
    image.readMetadata();
    properties.opened = true;
    exifmapping::fill(properties, image.exifData(), image.iptcData(), image.xmpData());
}

// HEIF keeps Exif and XMP as items of their own, which Exiv2 0.27 does not find: take them
// from libheif and hand them to Exiv2's parsers.
void readHeif(ImageProperties& properties, const std::optional<heif::HeifContents>& contents)
{
    if (!contents) return;
    applyHeader(properties, ImageHeader{contents->width, contents->height, 1, std::nullopt});
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    guarded([&] {
        if (!contents->exif.isEmpty())
            Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(contents->exif.constData()),
                                      uint32_t(contents->exif.size()));
    });
    guarded([&] {
        if (!contents->xmp.isEmpty()) Exiv2::XmpParser::decode(xmp, contents->xmp.toStdString());
    });
    guarded([&] { exifmapping::fill(properties, exif, iptc, xmp); });
}

// A RAW that Exiv2 could not parse still names its camera and exposure through LibRaw.
void fillFromRaw(ImageProperties& properties, const std::optional<ImageHeader>& header)
{
    if (!header || !header->shooting) return;
    if (!std::holds_alternative<std::monostate>(properties.tiff.make) ||
        !std::holds_alternative<std::monostate>(properties.tiff.model))
        return;
    const RawShootingInfo& raw = *header->shooting;
    auto text = [](PropertyValue& field, const QString& value) {
        if (!value.trimmed().isEmpty()) field = value;
    };
    auto number = [](PropertyValue& field, double value) {
        if (std::isfinite(value) && value > 0 && std::holds_alternative<std::monostate>(field)) field = value;
    };
    text(properties.tiff.make, raw.make);
    text(properties.tiff.model, raw.model);
    if (std::holds_alternative<std::monostate>(properties.exif.lensModel)) text(properties.exif.lensModel, raw.lens);
    if (std::isfinite(raw.iso) && raw.iso > 0 &&
        std::holds_alternative<std::monostate>(properties.exif.isoSpeedRatings))
        properties.exif.isoSpeedRatings = std::vector<double>{raw.iso};
    number(properties.exif.fNumber, raw.aperture);
    number(properties.exif.exposureTime, raw.shutter);
    number(properties.exif.focalLength, raw.focalLength);
}

// Top-level orientation: the header reader's own when it knows better, else the EXIF tag.
void settleOrientation(ImageProperties& properties)
{
    if (std::holds_alternative<std::monostate>(properties.orientation) &&
        std::holds_alternative<double>(properties.tiff.orientation))
        properties.orientation = properties.tiff.orientation;
}

// JPEG and PNG keep their pixel size in a frame header (SOF, IHDR) that Exiv2 has already read
// by the time the metadata is parsed: no second open and no decoder set-up is needed for them.
std::optional<ImageHeader> headerFromExiv2(const Exiv2::Image* image)
{
    if (!image) return std::nullopt;
    const int type = image->imageType();
    if (type != Exiv2::ImageType::jpeg && type != Exiv2::ImageType::png) return std::nullopt;
    if (image->pixelWidth() <= 0 || image->pixelHeight() <= 0) return std::nullopt;
    return ImageHeader{image->pixelWidth(), image->pixelHeight(), std::nullopt, std::nullopt};
}

bool isDng(Exiv2::Image* image)
{
    if (!image) return false;
    return image->exifData().findKey(Exiv2::ExifKey("Exif.Image.DNGVersion")) != image->exifData().end();
}

} // namespace

namespace ImageMetadataReader {

ImageProperties readProperties(const QString& path)
{
    ImageProperties properties;
    // libheif and LibRaw open by name: they get the name of a descriptor known to be a regular
    // file, never a FIFO (which would block them) or a device (which never ends). Exiv2 reads the
    // same descriptor through a bounded reader.
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return properties;
    // Most photos of a folder scan are camera JPEGs: their header segments give everything
    // read here at a small part of the cost of Exiv2's parse, which reads every other file.
    if (!isRawFileName(path)) {
        std::optional<imageio::PlainJpeg> jpeg;
        guarded([&] { jpeg = imageio::readPlainJpeg(*file); });
        if (jpeg) {
            applyHeader(jpeg->properties, jpeg->frame);
            settleOrientation(jpeg->properties);
            return jpeg->properties;
        }
    }
    const QString opened = file->descriptorPath();
    guarded([&] {
        ensureExiv2Ready();
        Exiv2::Image::AutoPtr image;
        // Exiv2's own file reader would map a TIFF-based file whole.
        guarded([&] { image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new imageio::BoundedFileIo(*file))); });
        // Only a file Exiv2 cannot place, or one of the ISO media family, can be HEIF.
        if ((!image.get() || image->imageType() == Exiv2::ImageType::bmff) && heif::looksLikeHeif(file->head(64))) {
            readHeif(properties, heif::readFile(opened));
            return;
        }
        if (image.get()) guarded([&] { readExiv2(properties, *image); });
        const bool raw = isRawFileName(path) || isDng(image.get());
        auto header = raw ? std::nullopt : headerFromExiv2(image.get());
        if (!header) header = ImageHeaderReader::read(opened, raw ? HeaderKind::cameraRaw : HeaderKind::automatic);
        applyHeader(properties, header);
        fillFromRaw(properties, header);
        settleOrientation(properties);
    });
    return properties;
}

ImageProperties readProperties(const QByteArray& bytes)
{
    ImageProperties properties;
    if (bytes.isEmpty()) return properties;
    guarded([&] {
        ensureExiv2Ready();
        if (heif::looksLikeHeif(bytes.left(64))) {
            readHeif(properties, heif::readBytes(bytes));
            return;
        }
        Exiv2::Image::AutoPtr image;
        guarded([&] {
            image =
                Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
            if (image.get()) readExiv2(properties, *image);
        });
        const bool raw = isDng(image.get());
        auto header = raw ? std::nullopt : headerFromExiv2(image.get());
        if (!header) header = ImageHeaderReader::read(bytes, raw ? HeaderKind::cameraRaw : HeaderKind::automatic);
        applyHeader(properties, header);
        fillFromRaw(properties, header);
        settleOrientation(properties);
    });
    return properties;
}

} // namespace ImageMetadataReader

} // namespace borealith::platform
