#include "platform/imageio/ImageDestination.h"

#include "platform/imageio/ImageDestinationHeif_p.h"
#include "platform/imageio/ImageDestinationMetadata_p.h"
#include "platform/imageio/PngExifChunk_p.h"
#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"

#include <QSysInfo>

#include <vips/vips8>

#include <algorithm>
#include <cmath>

namespace borealith::platform::imageio {

namespace {

using vips::VImage;

double clampedQuality(double quality)
{
    if (!(quality >= 0)) return 0; // also NaN
    return std::min(quality, 1.0);
}

// vips' quality scale runs from 1 to 100.
int vipsQuality(double quality)
{
    return std::clamp(int(std::lround(clampedQuality(quality) * 100)), 1, 100);
}

// A rendered bitmap at 72 pixels per inch (one pixel per point), as 8-bit sRGB without alpha.
QImage opaqueRgbx(const QImage& image)
{
    return image.format() == QImage::Format_RGBX8888 ? image : image.convertToFormat(QImage::Format_RGBX8888);
}

QByteArray takeBlob(VipsBlob* blob)
{
    size_t size = 0;
    const void* data = vips_blob_get(blob, &size);
    QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

bool isLittleEndianRgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 && QSysInfo::ByteOrder == QSysInfo::LittleEndian;
}

// Pixels vips can read as they are: Qt's own RGB32 (B, G, R, X in memory on little-endian
// machines, reordered while vips streams it) or RGBX bytes; anything else converted to RGBX.
QImage encodablePixels(const QImage& image)
{
    return isLittleEndianRgb32(image) ? image : opaqueRgbx(image);
}

// The R, G, B bands of a little-endian RGB32 bitmap. Read as 32-bit words and byte-swapped, its
// B, G, R, X pixels become X, R, G, B: two light passes, where splitting the three bands and
// joining them again cost about a fifth of a JPEG encode's processor time.
VImage rgbOfLittleEndianRgb32(const QImage& pixels)
{
    const VImage words = VImage::new_from_memory(const_cast<uchar*>(pixels.constBits()), size_t(pixels.sizeInBytes()),
                                                 pixels.width(), pixels.height(), 1, VIPS_FORMAT_UINT);
    const VImage xrgb = words.byteswap().copy(VImage::option()->set("bands", 4)->set("format", VIPS_FORMAT_UCHAR));
    return xrgb.extract_band(1, VImage::option()->set("n", 3));
}

// `pixels` from encodablePixels, which must outlive the image returned.
VImage vipsImageOf(const QImage& pixels)
{
    constexpr double pixelsPerMillimetre = 72.0 / 25.4;
    const VImage rgb = isLittleEndianRgb32(pixels)
        ? rgbOfLittleEndianRgb32(pixels)
        : VImage::new_from_memory(const_cast<uchar*>(pixels.constBits()), size_t(pixels.sizeInBytes()), pixels.width(),
                                  pixels.height(), 4, VIPS_FORMAT_UCHAR)
              .extract_band(0, VImage::option()->set("n", 3));
    return forSink(rgb.copy(VImage::option()
                                ->set("interpretation", VIPS_INTERPRETATION_sRGB)
                                ->set("xres", pixelsPerMillimetre)
                                ->set("yres", pixelsPerMillimetre)));
}

// vips rebuilds EXIF on save from its own exif-ifd* fields as well as from exif-data: only the
// block built by Exiv2 may reach the file, so those fields go.
void attachMetadata(VImage& image, const DestinationMetadata* metadata, bool withIptc)
{
    gchar** fields = vips_image_get_fields(image.get_image());
    for (gchar** field = fields; *field; ++field) {
        const std::string name = *field;
        if (name.rfind("exif-", 0) == 0 || name == VIPS_META_IPTC_NAME || name == VIPS_META_XMP_NAME ||
            name == VIPS_META_ORIENTATION)
            vips_image_remove(image.get_image(), *field);
    }
    g_strfreev(fields);
    if (!metadata) return;
    const QByteArray tiff = detail::exifTiffBlock(metadata->data().exif);
    if (!tiff.isEmpty()) {
        const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
        vips_image_set_blob_copy(image.get_image(), VIPS_META_EXIF_NAME, block.constData(), size_t(block.size()));
    }
    if (withIptc) {
        const QByteArray iptc = detail::iptcPhotoshopSegment(metadata->data().iptc);
        if (!iptc.isEmpty())
            vips_image_set_blob_copy(image.get_image(), VIPS_META_IPTC_NAME, iptc.constData(), size_t(iptc.size()));
    }
}

QByteArray saveJpeg(const QImage& pixels, double quality, const DestinationMetadata* metadata)
{
    VImage image = vipsImageOf(pixels);
    attachMetadata(image, metadata, true);
    // Without metadata vips would still write an EXIF block of its own (orientation, sizes).
    return takeBlob(
        image.jpegsave_buffer(VImage::option()->set("Q", vipsQuality(quality))->set("strip", metadata == nullptr)));
}

// Writes the IPTC records (and, for TIFF, the EXIF) into an already encoded file with Exiv2.
QByteArray writeWithExiv2(const QByteArray& encoded, const DestinationMetadata& metadata, bool withExif)
{
    if (metadata.data().iptc.empty() && (!withExif || metadata.data().exif.empty())) return encoded;
    try {
        auto file =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()));
        if (!file.get()) throw ImageDestinationError("metadata writer cannot open the encoded image");
        file->readMetadata();
        if (withExif) file->setExifData(metadata.data().exif);
        file->setIptcData(metadata.data().iptc);
        file->clearXmpData();
        file->writeMetadata();
        Exiv2::BasicIo& io = file->io();
        io.seek(0, Exiv2::BasicIo::beg);
        Exiv2::DataBuf bytes = io.read(long(io.size()));
        return QByteArray(reinterpret_cast<const char*>(bytes.pData_), qsizetype(bytes.size_));
    } catch (const Exiv2::AnyError& error) {
        throw ImageDestinationError(error.what());
    }
}

QByteArray savePng(const QImage& pixels, const DestinationMetadata* metadata)
{
    // vips (and Exiv2) would carry the EXIF as a legacy "Raw profile type exif" text that most
    // readers ignore: the image is saved bare, Exiv2 adds the IPTC, and the EXIF block built by
    // Exiv2 goes into the standard eXIf chunk ahead of the image data.
    VImage image = vipsImageOf(pixels);
    attachMetadata(image, nullptr, false);
    const QByteArray png = takeBlob(image.pngsave_buffer(VImage::option()->set("compression", 6)->set("strip", true)));
    if (!metadata) return png;
    return detail::withExifChunk(writeWithExiv2(png, *metadata, false), detail::exifTiffBlock(metadata->data().exif));
}

QByteArray saveTiff(const QImage& pixels, const DestinationMetadata* metadata)
{
    // vips' TIFF save writes no EXIF: Exiv2 writes it and the IPTC into the saved file.
    VImage image = vipsImageOf(pixels);
    attachMetadata(image, nullptr, false);
    const QByteArray tiff =
        takeBlob(image.tiffsave_buffer(VImage::option()
                                           ->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW)
                                           ->set("predictor", VIPS_FOREIGN_TIFF_PREDICTOR_HORIZONTAL)
                                           ->set("strip", true)));
    return metadata ? writeWithExiv2(tiff, *metadata, true) : tiff;
}

} // namespace

QByteArray encodeImage(const ImageDestinationRequest& request)
{
    if (request.image.isNull() || request.image.width() <= 0 || request.image.height() <= 0)
        throw ImageDestinationError("empty image");
    if (!ensureVipsStarted()) throw ImageDestinationError("libvips could not start");
    ensureExiv2Ready();
    const DestinationMetadata* metadata = request.metadata ? &*request.metadata : nullptr;
    const QImage pixels = request.type == ImageFileType::heic ? QImage() : encodablePixels(request.image);
    if (request.type != ImageFileType::heic && pixels.isNull())
        throw ImageDestinationError("out of memory converting the image");
    try {
        switch (request.type) {
        case ImageFileType::jpeg: return saveJpeg(pixels, request.quality, metadata);
        case ImageFileType::png: return savePng(pixels, metadata);
        case ImageFileType::tiff: return saveTiff(pixels, metadata);
        case ImageFileType::heic: {
            const QImage rgbx = opaqueRgbx(request.image);
            if (rgbx.isNull()) throw ImageDestinationError("out of memory converting the image");
            // HEIF has no IPTC block: its IPTC travels as the XMP of the IPTC Core.
            const QByteArray exif = metadata ? detail::exifTiffBlock(metadata->data().exif) : QByteArray();
            const QByteArray xmp = metadata ? detail::iptcXmpPacket(metadata->data().iptc) : QByteArray();
            return detail::encodeHeic(rgbx, clampedQuality(request.quality), exif, xmp);
        }
        }
    } catch (const vips::VError& error) {
        throw ImageDestinationError(error.what());
    }
    throw ImageDestinationError("unknown file type");
}

} // namespace borealith::platform::imageio
