// Camera RAW decoding through LibRaw: the developed image for thumbnails, and the embedded
// preview for the fallback path.
#include "platform/imageio/ImageSource_p.h"
#include "platform/files/RegularFile.h"
#include "platform/imageio/VipsRuntime.h"

#include <libraw/libraw.h>

#include <QFile>

#include <functional>
#include <memory>

namespace borealith::platform::ImageSource::detail {

namespace {

struct ProcessedImageDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageDeleter>;

// LibRaw polls this between its stages; a non-zero answer makes it stop with an error.
int stopWhenCancelled(void* data, enum LibRaw_progress, int, int)
{
    const auto* cancelled = static_cast<const CancelCheck*>(data);
    return (*cancelled && (*cancelled)()) ? 1 : 0;
}

// Opens the RAW data in a LibRaw object, from memory or from a file.
using RawOpener = std::function<int(LibRaw&)>;

RawOpener fromBytes(const QByteArray& bytes)
{
    // LibRaw only reads the buffer; it takes a non-const pointer for historical reasons.
    return
        [&bytes](LibRaw& raw) { return raw.open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())); };
}

RawOpener fromFile(const files::RegularFile& file)
{
    // LibRaw reads a file as it parses and decodes it (never mapped, never read whole); its name
    // for the open descriptor reaches the file checked to be regular.
    return [name = QFile::encodeName(file.descriptorPath())](LibRaw& raw) { return raw.open_file(name.constData()); };
}

std::unique_ptr<LibRaw> openRaw(const RawOpener& open, const CancelCheck& cancelled)
{
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    raw->set_progress_handler(stopWhenCancelled, const_cast<CancelCheck*>(&cancelled));
    if (open(*raw) != LIBRAW_SUCCESS) return nullptr;
    const auto& sizes = raw->imgdata.sizes;
    if (qint64(sizes.raw_width) * qint64(sizes.raw_height) > maximumSourcePixels) return nullptr;
    return raw;
}

// LibRaw's `flip` code as a vips rotation (its mirrored codes do not occur in camera files).
vips::VImage applyFlip(const vips::VImage& image, int flip)
{
    switch (flip) {
    case 3: return image.rot(VIPS_ANGLE_D180);
    case 5: return image.rot(VIPS_ANGLE_D270);
    case 6: return image.rot(VIPS_ANGLE_D90);
    default: return image;
    }
}

vips::VImage wrapBitmap(const libraw_processed_image_t& bitmap)
{
    const VipsBandFormat format = bitmap.bits == 16 ? VIPS_FORMAT_USHORT : VIPS_FORMAT_UCHAR;
    vips::VImage image = vips::VImage::new_from_memory(const_cast<unsigned char*>(bitmap.data), bitmap.data_size,
                                                       bitmap.width, bitmap.height, bitmap.colors, format);
    return image.copy(vips::VImage::option()->set(
        "interpretation", bitmap.colors == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB));
}

std::optional<QImage> developed(const RawOpener& open, int maxPixelSize, const CancelCheck& cancelled)
{
    if (!ensureVipsStarted()) return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        std::unique_ptr<LibRaw> raw = openRaw(open, cancelled);
        if (!raw) return std::nullopt;
        auto& params = raw->imgdata.params;
        const auto& sizes = raw->imgdata.sizes;
        // Half size skips demosaicing (four photosites give one pixel): ample for small targets.
        params.half_size = std::max(sizes.width, sizes.height) / 2 >= maxPixelSize ? 1 : 0;
        params.use_camera_wb = 1;
        params.output_color = 1; // sRGB
        params.output_bps = 8;
        if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS) return std::nullopt;
        int error = 0;
        ProcessedImage bitmap(raw->dcraw_make_mem_image(&error));
        if (!bitmap || error != LIBRAW_SUCCESS || bitmap->type != LIBRAW_IMAGE_BITMAP) return std::nullopt;
        // The bitmap is already upright: LibRaw applies the file's orientation when it copies it out.
        return materialise(shrinkToFit(wrapBitmap(*bitmap), maxPixelSize), cancelled);
    });
}

std::optional<QImage> embeddedPreview(const RawOpener& open, int maxPixelSize, const CancelCheck& cancelled)
{
    if (!ensureVipsStarted()) return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        std::unique_ptr<LibRaw> raw = openRaw(open, cancelled);
        if (!raw || raw->unpack_thumb() != LIBRAW_SUCCESS) return std::nullopt;
        int error = 0;
        ProcessedImage preview(raw->dcraw_make_mem_thumb(&error));
        if (!preview || error != LIBRAW_SUCCESS) return std::nullopt;
        const int flip = raw->imgdata.sizes.flip;
        if (preview->type == LIBRAW_IMAGE_JPEG) {
            const QByteArray jpeg =
                QByteArray::fromRawData(reinterpret_cast<const char*>(preview->data), int(preview->data_size));
            // The preview's own EXIF (if any) is ignored: the RAW file's orientation is the one to apply.
            std::optional<vips::VImage> image = lazyThumbnail(jpeg, maxPixelSize, false);
            if (!image) return std::nullopt;
            return materialise(applyFlip(*image, flip), cancelled);
        }
        if (preview->type == LIBRAW_IMAGE_BITMAP)
            return materialise(shrinkToFit(applyFlip(wrapBitmap(*preview), flip), maxPixelSize), cancelled);
        return std::nullopt;
    });
}

} // namespace

std::optional<QImage> rawThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled)
{
    return developed(fromBytes(bytes), maxPixelSize, cancelled);
}

std::optional<QImage> rawThumbnail(const files::RegularFile& file, int maxPixelSize, const CancelCheck& cancelled)
{
    return developed(fromFile(file), maxPixelSize, cancelled);
}

std::optional<QImage> rawEmbeddedPreview(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled)
{
    return embeddedPreview(fromBytes(bytes), maxPixelSize, cancelled);
}

std::optional<QImage> rawEmbeddedPreview(const files::RegularFile& file, int maxPixelSize, const CancelCheck& cancelled)
{
    return embeddedPreview(fromFile(file), maxPixelSize, cancelled);
}

} // namespace borealith::platform::ImageSource::detail
