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
#include <mutex>
#include <vector>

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

// Three bands of 8-bit sRGB at 72 pixels per inch (one pixel per point).
VImage asRenderedSrgb(const VImage& rgb)
{
    constexpr double pixelsPerMillimetre = 72.0 / 25.4;
    return rgb.copy(VImage::option()
                        ->set("interpretation", VIPS_INTERPRETATION_sRGB)
                        ->set("xres", pixelsPerMillimetre)
                        ->set("yres", pixelsPerMillimetre));
}

// `pixels` from encodablePixels, which must outlive the image returned.
VImage vipsImageOf(const QImage& pixels)
{
    const VImage rgb = isLittleEndianRgb32(pixels)
        ? rgbOfLittleEndianRgb32(pixels)
        : VImage::new_from_memory(const_cast<uchar*>(pixels.constBits()), size_t(pixels.sizeInBytes()), pixels.width(),
                                  pixels.height(), 4, VIPS_FORMAT_UCHAR)
              .extract_band(0, VImage::option()->set("n", 3));
    return forSink(asRenderedSrgb(rgb));
}

// What the pixels of a row source are read through: one band of rows at a time, into a buffer
// reused from band to band.
struct RowReading {
    std::shared_ptr<ImageRowSource> source;
    std::mutex mutex;
    std::vector<QRgb> rows;
};

// vips asks for full-width strips, in order; each is made by the source as RGB32 and handed on
// as the R, G, B bytes the old path got by swapping the words of a whole bitmap.
int generateRows(VipsRegion* out, void*, void* a, void*, gboolean*)
{
    auto* reading = static_cast<RowReading*>(a);
    const VipsRect& r = out->valid;
    const int width = reading->source->size().width();
    std::lock_guard lock(reading->mutex);
    reading->rows.resize(size_t(width) * size_t(r.height));
    if (!reading->source->readRows(r.top, r.height, reinterpret_cast<uchar*>(reading->rows.data()),
                                   qsizetype(width) * 4)) {
        vips_error("borealith", "%s", "the image's rows could not be made");
        return -1;
    }
    for (int row = 0; row < r.height; ++row) {
        const QRgb* from = reading->rows.data() + size_t(row) * size_t(width) + size_t(r.left);
        auto* to = static_cast<uchar*>(static_cast<void*>(VIPS_REGION_ADDR(out, r.left, r.top + row)));
        for (int x = 0; x < r.width; ++x, to += 3) {
            to[0] = uchar(qRed(from[x]));
            to[1] = uchar(qGreen(from[x]));
            to[2] = uchar(qBlue(from[x]));
        }
    }
    return 0;
}

// The source's rows as a vips image computed by one worker: the source makes a band at a time
// under a lock, so more workers would only wait for it.
VImage vipsImageOf(std::shared_ptr<ImageRowSource> source)
{
    const QSize size = source->size();
    VipsImage* image = vips_image_new();
    vips_image_init_fields(image, size.width(), size.height(), 3, VIPS_FORMAT_UCHAR, VIPS_CODING_NONE,
                           VIPS_INTERPRETATION_sRGB, 1.0, 1.0);
    auto* reading = new RowReading{std::move(source), {}, {}};
    g_object_set_data_full(G_OBJECT(image), "borealith-row-source", reading,
                           [](gpointer data) { delete static_cast<RowReading*>(data); });
    VImage rows(image); // takes the reference, and frees the image should the next steps fail
    if (vips_image_pipelinev(image, VIPS_DEMAND_STYLE_THINSTRIP, nullptr) != 0 ||
        vips_image_generate(image, nullptr, generateRows, nullptr, reading, nullptr) != 0)
        throw vips::VError();
    return forSink(asRenderedSrgb(rows), 1);
}

// Every row of the source in one bitmap (for the encoders that need the whole image).
QImage collectRows(ImageRowSource& source)
{
    QImage image(source.size(), QImage::Format_RGB32);
    if (image.isNull()) throw ImageDestinationError("out of memory collecting the image's rows");
    if (!source.readRows(0, image.height(), image.bits(), image.bytesPerLine()))
        throw ImageDestinationError("the image's rows could not be made");
    return image;
}

// vips rebuilds EXIF on save from its own exif-ifd* fields as well as from exif-data, and writes
// the IPTC, XMP and orientation it carries: none of it may reach the file, which gets only what
// Exiv2 writes.
void dropVipsMetadata(VImage& image)
{
    gchar** fields = vips_image_get_fields(image.get_image());
    for (gchar** field = fields; *field; ++field) {
        const std::string name = *field;
        if (name.rfind("exif-", 0) == 0 || name == VIPS_META_IPTC_NAME || name == VIPS_META_XMP_NAME ||
            name == VIPS_META_ORIENTATION)
            vips_image_remove(image.get_image(), *field);
    }
    g_strfreev(fields);
}

// Writes the IPTC records (and, for JPEG and TIFF, the EXIF) into an already encoded file with Exiv2.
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

QByteArray saveJpeg(VImage image, double quality, const DestinationMetadata* metadata)
{
    // vips passes an attached EXIF block through libexif, which moves a maker note it cannot read
    // without mending the offsets inside it (a Panasonic note then points at the wrong bytes): the
    // file is saved bare, and Exiv2 writes the EXIF and IPTC into it as it does for TIFF.
    dropVipsMetadata(image);
    const QByteArray jpeg =
        takeBlob(image.jpegsave_buffer(VImage::option()->set("Q", vipsQuality(quality))->set("strip", true)));
    return metadata ? writeWithExiv2(jpeg, *metadata, true) : jpeg;
}

QByteArray savePng(VImage image, const DestinationMetadata* metadata)
{
    // vips (and Exiv2) would carry the EXIF as a legacy "Raw profile type exif" text that most
    // readers ignore: the image is saved bare, Exiv2 adds the IPTC, and the EXIF block built by
    // Exiv2 goes into the standard eXIf chunk ahead of the image data.
    dropVipsMetadata(image);
    const QByteArray png = takeBlob(image.pngsave_buffer(VImage::option()->set("compression", 6)->set("strip", true)));
    if (!metadata) return png;
    return detail::withExifChunk(writeWithExiv2(png, *metadata, false), detail::exifTiffBlock(metadata->data().exif));
}

QByteArray saveTiff(VImage image, const DestinationMetadata* metadata)
{
    // vips' TIFF save writes no EXIF: Exiv2 writes it and the IPTC into the saved file.
    dropVipsMetadata(image);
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
    const bool fromRows = request.image.isNull() && request.rows;
    const QSize size = fromRows ? request.rows->size() : request.image.size();
    if (size.width() <= 0 || size.height() <= 0) throw ImageDestinationError("empty image");
    if (!ensureVipsStarted()) throw ImageDestinationError("libvips could not start");
    ensureExiv2Ready();
    const DestinationMetadata* metadata = request.metadata ? &*request.metadata : nullptr;
    if (request.type == ImageFileType::heic) {
        const QImage rgbx = opaqueRgbx(fromRows ? collectRows(*request.rows) : request.image);
        if (rgbx.isNull()) throw ImageDestinationError("out of memory converting the image");
        // HEIF has no IPTC block: its IPTC travels as the XMP of the IPTC Core.
        const QByteArray exif = metadata ? detail::exifTiffBlock(metadata->data().exif) : QByteArray();
        const QByteArray xmp = metadata ? detail::iptcXmpPacket(metadata->data().iptc) : QByteArray();
        return detail::encodeHeic(rgbx, clampedQuality(request.quality), exif, xmp);
    }
    // The bitmap's pixels must outlive the vips image that reads them.
    const QImage pixels = fromRows ? QImage() : encodablePixels(request.image);
    if (!fromRows && pixels.isNull()) throw ImageDestinationError("out of memory converting the image");
    try {
        VImage image = fromRows ? vipsImageOf(request.rows) : vipsImageOf(pixels);
        switch (request.type) {
        case ImageFileType::jpeg: return saveJpeg(std::move(image), request.quality, metadata);
        case ImageFileType::png: return savePng(std::move(image), metadata);
        case ImageFileType::tiff: return saveTiff(std::move(image), metadata);
        case ImageFileType::heic: break;
        }
    } catch (const vips::VError& error) {
        throw ImageDestinationError(error.what());
    }
    throw ImageDestinationError("unknown file type");
}

} // namespace borealith::platform::imageio
