#include "platform/imageio/ImageSource.h"

#include "platform/imageio/ImageSource_p.h"
#include "platform/files/RegularFile.h"
#include "platform/imageio/ExifOrientation_p.h"
#include "platform/imageio/LibraryFailure.h"
#include "platform/imageio/PhotoSignature_p.h"
#include "platform/imageio/VipsReadSource_p.h"
#include "platform/imageio/RawFileNames.h"
#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"

#include <QFileInfo>

#include <exception>
#include <memory>

namespace borealith::platform::ImageSource {

namespace detail {

std::optional<QImage> guarded(const std::function<std::optional<QImage>()>& body)
{
    std::optional<QImage> result;
    try {
        result = body();
    } catch (const vips::VError& error) {
        reportLibraryFailure("decoding a thumbnail", {"libvips", 0, QString::fromUtf8(error.what())});
    } catch (const std::exception& error) {
        reportLibraryFailure("decoding a thumbnail", {"libvips", 0, QString::fromUtf8(error.what())});
    } catch (...) {
        reportLibraryFailure("decoding a thumbnail", {"libvips", 0, QStringLiteral("an exception of unknown type")});
    }
    vips_error_clear();
    return result;
}

namespace {

// Stops a running pipeline from vips' own worker threads once the caller has given up.
void stopWhenCancelled(VipsImage* image, VipsProgress*, void* data)
{
    const auto* cancelled = static_cast<const CancelCheck*>(data);
    if ((*cancelled)()) vips_image_set_kill(image, TRUE);
}

} // namespace

vips::VImage toDisplaySrgb(vips::VImage image)
{
    const VipsInterpretation space = image.interpretation();
    const bool srgb = space == VIPS_INTERPRETATION_sRGB || space == VIPS_INTERPRETATION_RGB;
    if (!srgb || image.format() != VIPS_FORMAT_UCHAR) {
        try {
            image = image.colourspace(VIPS_INTERPRETATION_sRGB);
        } catch (const vips::VError&) {
            // An odd multi-band image without a known space: keep its first bands as they are.
            vips_error_clear();
        }
    }
    if (image.format() != VIPS_FORMAT_UCHAR) image = image.cast(VIPS_FORMAT_UCHAR);
    if (image.bands() == 1 || image.bands() == 2) {
        vips::VImage grey = image.extract_band(0);
        vips::VImage rgb = grey.bandjoin({grey, grey});
        image = image.bands() == 2 ? rgb.bandjoin(image.extract_band(1)) : rgb;
    } else if (image.bands() > 4) {
        image = image.extract_band(0, vips::VImage::option()->set("n", 4));
    }
    return image;
}

vips::VImage toDisplayColour(vips::VImage image)
{
    image = toDisplaySrgb(std::move(image));
    if (image.bands() == 3) image = image.bandjoin_const({255.0});
    return image;
}

std::optional<QImage> materialise(vips::VImage image, const CancelCheck& cancelled)
{
    const bool hasAlpha = image.bands() == 2 || image.bands() == 4;
    image = forSink(toDisplayColour(image));
    if (cancelled) {
        vips_image_set_progress(image.get_image(), TRUE);
        g_signal_connect(image.get_image(), "eval", G_CALLBACK(stopWhenCancelled),
                         const_cast<CancelCheck*>(&cancelled));
    }
    size_t size = 0;
    void* pixels = image.write_to_memory(&size);
    const int width = image.width();
    const int height = image.height();
    if (!pixels || size != size_t(width) * size_t(height) * 4u) {
        g_free(pixels);
        return std::nullopt;
    }
    QImage result(static_cast<uchar*>(pixels), width, height, width * 4,
                  hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, g_free, pixels);
    if (cancelled && cancelled()) return std::nullopt;
    return result;
}

vips::VImage shrinkToFit(const vips::VImage& image, int maxPixelSize)
{
    return image.thumbnail_image(
        maxPixelSize,
        vips::VImage::option()->set("height", maxPixelSize)->set("size", VIPS_SIZE_DOWN)->set("no_rotate", true));
}

// ImageMagick's loader (vips marks it untrusted) runs dozens of coders and external delegates
// on whatever bytes it is given; files only it knows go to Qt's reader instead.
bool isTrustedLoader(const char* loader)
{
    return loader && !QByteArray(loader).toLower().contains("magick");
}

bool vipsRecognises(const QByteArray& bytes)
{
    if (!ensureVipsStarted() || !imageio::photoSignature(bytes.left(imageio::photoSignatureBytes))) return false;
    const char* loader = vips_foreign_find_load_buffer(bytes.constData(), size_t(bytes.size()));
    vips_error_clear();
    return isTrustedLoader(loader);
}

bool vipsRecognises(const VipsReadSource& read)
{
    if (!imageio::photoSignature(read.leadingBytes(imageio::photoSignatureBytes))) return false;
    const char* loader = vips_foreign_find_load_source(read.source().get_source());
    vips_error_clear();
    return isTrustedLoader(loader);
}

namespace {

// A PNG whose EXIF lies only in a legacy "Raw profile type exif" text chunk: vips' loader leaves
// that text alone, while the metadata reader takes the orientation from it. The decode turns the
// picture the way the library describes it.
int legacyTextOrientation(const vips::VImage& header)
{
    if (header.get_typeof(VIPS_META_ORIENTATION) != 0 || header.get_typeof(VIPS_META_EXIF_NAME) != 0) return 1;
    char** fields = vips_image_get_fields(header.get_image());
    int orientation = 1;
    for (char** field = fields; field && *field; ++field) {
        const QByteArray name(*field);
        if (!name.startsWith("png-comment-") ||
            !(name.endsWith("-Raw profile type exif") || name.endsWith("-Raw profile type APP1")))
            continue;
        const char* text = nullptr;
        if (vips_image_get_string(header.get_image(), *field, &text) == 0 && text) {
            orientation = imageio::detail::rawProfileOrientation(QByteArray(text));
            break;
        }
    }
    g_strfreev(fields);
    return orientation;
}

} // namespace

std::optional<vips::VImage> lazyThumbnail(const QByteArray& bytes, int maxPixelSize, bool applyOrientation)
{
    if (!ensureVipsStarted() || bytes.isEmpty()) return std::nullopt;
    return lazyThumbnail(VipsReadSource::fromMemory(bytes), maxPixelSize, applyOrientation);
}

namespace {

// The thumbnail's options for the source whose header is `header`, beyond its size.
vips::VOption* thumbnailOptions(const VipsReadSource& read, const vips::VImage& header, bool applyOrientation)
{
    vips::VOption* options = vips::VImage::option()
                                 ->set("no_rotate", !applyOrientation)
                                 // The thumbnail hands only its option string to the loader: a
                                 // truncated file must fail, not show grey, unless all it lost
                                 // was a part of its last row of blocks.
                                 ->set("option_string", read.isCompletedJpeg() ? "fail_on=none" : "fail_on=truncated");
    // Colour management only where there is a profile to honour (or CMYK numbers to convert):
    // vips' own fallback import for untagged RGB shifts colours that every viewer shows as sRGB.
    if (header.get_typeof(VIPS_META_ICC_NAME) != 0) {
        options->set("export_profile", "srgb");
    } else if (header.interpretation() == VIPS_INTERPRETATION_CMYK) {
        options->set("import_profile", "cmyk")->set("export_profile", "srgb");
    }
    return options;
}

// The header of a source vips may read, refused when its declared size is absurd (before any
// pixel is decoded).
std::optional<vips::VImage> trustedHeader(const VipsReadSource& read)
{
    if (!ensureVipsStarted() || !vipsRecognises(read)) return std::nullopt;
    vips::VImage header =
        vips::VImage::new_from_source(read.source(), "", vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
    if (qint64(header.width()) * qint64(header.height()) > maximumSourcePixels) return std::nullopt;
    return header;
}

} // namespace

std::optional<vips::VImage> lazyThumbnail(const VipsReadSource& read, int maxPixelSize, bool applyOrientation)
{
    const std::optional<vips::VImage> header = trustedHeader(read);
    if (!header) return std::nullopt;
    vips::VOption* options =
        thumbnailOptions(read, *header, applyOrientation)->set("height", maxPixelSize)->set("size", VIPS_SIZE_DOWN);
    const int legacyOrientation = applyOrientation ? legacyTextOrientation(*header) : 1;
    vips::VImage thumbnail = vips::VImage::thumbnail_source(read.source(), maxPixelSize, options);
    if (legacyOrientation == 1) return thumbnail;
    thumbnail = thumbnail.copy();
    thumbnail.set(VIPS_META_ORIENTATION, legacyOrientation);
    return thumbnail.autorot();
}

std::optional<DrawnImage> drawnThumbnail(const VipsReadSource& read, const DrawnSizeFor& drawnSize,
                                         const CancelCheck& cancelled, int threads)
{
    std::optional<DrawnImage> drawn;
    guarded([&]() -> std::optional<QImage> {
        const std::optional<vips::VImage> header = trustedHeader(read);
        if (!header || legacyTextOrientation(*header) != 1) return std::nullopt;
        const bool swapped = vips_image_get_orientation_swap(header->get_image());
        const QSize upright = swapped ? QSize(header->height(), header->width()) : QSize(header->width(), header->height());
        const std::optional<QSize> wanted = drawnSize(upright);
        // Only ever fewer pixels: a photo drawn larger than it is decodes whole.
        if (!wanted || wanted->isEmpty() || wanted->width() > upright.width() || wanted->height() > upright.height() ||
            (cancelled && cancelled()))
            return std::nullopt;
        // The size is that of the upright picture: vips turns the box itself for a turned photo.
        vips::VOption* options =
            thumbnailOptions(read, *header, true)->set("height", wanted->height())->set("size", VIPS_SIZE_FORCE);
        vips::VImage drawnImage = vips::VImage::thumbnail_source(read.source(), wanted->width(), options);
        // Several photos decode side by side in a batch: each takes only its share of vips'
        // threads, which keeps their buffers (and the memory they hold) in proportion.
        if (threads > 0) {
            drawnImage = drawnImage.copy();
            drawnImage.set(VIPS_META_CONCURRENCY, threads);
        }
        std::optional<QImage> pixels = materialise(drawnImage, cancelled);
        // A part that failed to decode may have come out black instead of failing the whole.
        if (!pixels || read.loadFailed()) return std::nullopt;
        drawn = DrawnImage{*pixels, upright};
        return pixels;
    });
    return drawn;
}

std::optional<QImage> vipsThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled)
{
    if (!ensureVipsStarted()) return std::nullopt;
    return vipsThumbnail(VipsReadSource::fromMemory(bytes), maxPixelSize, cancelled);
}

std::optional<QImage> vipsThumbnail(const VipsReadSource& read, int maxPixelSize, const CancelCheck& cancelled)
{
    return guarded([&]() -> std::optional<QImage> {
        if (cancelled && cancelled()) return std::nullopt;
        std::optional<vips::VImage> image = lazyThumbnail(read, maxPixelSize, true);
        if (!image) return std::nullopt;
        std::optional<QImage> pixels = materialise(*image, cancelled);
        // A part that failed to decode may have come out black instead of failing the whole.
        if (read.loadFailed()) return std::nullopt;
        return pixels;
    });
}

std::optional<QByteArray> readSource(const QString& path)
{
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return std::nullopt;
    return readSource(*file);
}

std::optional<QByteArray> readSource(const files::RegularFile& file)
{
    const qint64 size = file.size();
    if (size <= 0 || size > maximumSourceBytes) return std::nullopt;
    // Only what the file held when opened: one that grows meanwhile is not followed, and one
    // that shrank yields what was there.
    QByteArray bytes = file.head(size);
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

} // namespace detail

namespace {

std::optional<DrawnImage> drawnThumbnail(const QString& path, const DrawnSizeFor& drawnSize,
                                         const CancelCheck& cancelled, int threads, bool rowFed)
{
    if (!drawnSize || isRawFileName(path) || !ensureVipsStarted()) return std::nullopt;
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return std::nullopt;
    if (const std::optional<QByteArray> completed = detail::completedJpeg(*file))
        return detail::drawnThumbnail(detail::VipsReadSource::fromCompletedJpeg(*completed), drawnSize, cancelled,
                                      threads);
    bool handled = false;
    std::optional<DrawnImage> jpeg =
        detail::scaledJpegThumbnail(*file, drawnSize, cancelled, threads, &handled, rowFed);
    if (handled) return jpeg;
    // Read as it decodes, whatever its size: a batch keeps several photos decoding at once, and
    // each would otherwise hold its whole file beside the pixels.
    return detail::drawnThumbnail(detail::VipsReadSource::fromFile(*file, std::nullopt, cancelled), drawnSize,
                                  cancelled, threads);
}

} // namespace

std::optional<DrawnImage> drawnThumbnail(const QString& path, const DrawnSizeFor& drawnSize,
                                         const CancelCheck& cancelled, int threads)
{
    return drawnThumbnail(path, drawnSize, cancelled, threads, false);
}

std::optional<DrawnImage> rowFedThumbnail(const QString& path, const DrawnSizeFor& drawnSize,
                                          const CancelCheck& cancelled, int threads)
{
    return drawnThumbnail(path, drawnSize, cancelled, threads, true);
}

namespace {

std::optional<QImage> fromData(const QByteArray& bytes, int maxPixelSize, const QString& fileName,
                               const CancelCheck& cancelled, bool compact)
{
    if (maxPixelSize < 1 || bytes.isEmpty()) return std::nullopt;
    // vips would open a DNG as its small embedded preview and knows no other RAW format.
    if (isRawFileName(fileName)) return detail::rawThumbnail(bytes, maxPixelSize, cancelled);
    // A JPEG cut short by a few bytes is shown as common decoders show it.
    const std::optional<QByteArray> completed = detail::completedJpeg(bytes);
    const QByteArray& source = completed ? *completed : bytes;
    bool handled = false;
    std::optional<QImage> jpeg = detail::turboJpegThumbnail(source, maxPixelSize, cancelled, &handled, compact);
    if (handled) return jpeg;
    if (!completed) return detail::vipsThumbnail(bytes, maxPixelSize, cancelled);
    if (!ensureVipsStarted()) return std::nullopt;
    return detail::vipsThumbnail(detail::VipsReadSource::fromCompletedJpeg(*completed), maxPixelSize, cancelled);
}

std::optional<QImage> fromFile(const QString& path, int maxPixelSize, const CancelCheck& cancelled, bool compact)
{
    if (maxPixelSize < 1) return std::nullopt;
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return std::nullopt;
    // Camera RAW files and large files are decoded from the file, a block at a time, rather than
    // copied into memory first: each decode in flight would otherwise cost the whole file.
    if (isRawFileName(path)) return detail::rawThumbnail(*file, maxPixelSize, cancelled);
    if (file->size() > largestSourceReadWhole && ensureVipsStarted()) {
        if (const std::optional<QByteArray> completed = detail::completedJpeg(*file))
            return fromData(*completed, maxPixelSize, path, cancelled, compact);
        return detail::vipsThumbnail(detail::VipsReadSource::fromFile(*file, std::nullopt, cancelled), maxPixelSize,
                                     cancelled);
    }
    const std::optional<QByteArray> bytes = detail::readSource(*file);
    if (!bytes || (cancelled && cancelled())) return std::nullopt;
    return fromData(*bytes, maxPixelSize, path, cancelled, compact);
}

} // namespace

std::optional<QImage> thumbnailFromData(const QByteArray& bytes, int maxPixelSize, const QString& fileName,
                                        const CancelCheck& cancelled)
{
    return fromData(bytes, maxPixelSize, fileName, cancelled, false);
}

std::optional<QImage> thumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled)
{
    return fromFile(path, maxPixelSize, cancelled, false);
}

std::optional<QImage> exportThumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled)
{
    return fromFile(path, maxPixelSize, cancelled, true);
}

} // namespace borealith::platform::ImageSource
