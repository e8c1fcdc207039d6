/*
 * Encodes an RGBX bitmap as an HEVC-compressed HEIF file held in memory. The pixels are copied
 * into a libheif image and encoded into a context, the Exif and XMP blocks are attached to the
 * resulting image handle, and the context is written out last. Error codes from libheif become
 * ImageDestinationError, and the raw pointers are wrapped in owning handles so that a throw
 * releases them.
 */
#include "platform/imageio/ImageDestinationHeif_p.h"

#include "platform/imageio/ImageDestination.h"

#include <libheif/heif.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace borealith::platform::imageio::detail {

namespace {

void check(const heif_error& error)
{
    if (error.code != heif_error_Ok) throw ImageDestinationError(error.message ? error.message : "HEIF error");
}

// The release function is a template argument, so the deleter holds no state and one definition
// serves each libheif type.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* handle) const
    {
        if (handle) Free(handle);
    }
};
template <typename T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

// libheif passes back as `userdata` the array given to heif_context_write; appending keeps the
// result whole if the data arrives in several pieces.
heif_error appendBytes(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

Handle<heif_image, heif_image_release> heifImageOf(const QImage& rgbx)
{
    heif_image* raw = nullptr;
    check(heif_image_create(rgbx.width(), rgbx.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &raw));
    Handle<heif_image, heif_image_release> image(raw);
    check(heif_image_add_plane(raw, heif_channel_interleaved, rgbx.width(), rgbx.height(), 8));
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    if (!plane) throw ImageDestinationError("HEIF image has no plane");
    for (int y = 0; y < rgbx.height(); ++y) {
        const uchar* source = rgbx.constScanLine(y);
        // Rows are found through the stride, since libheif may pad them beyond 3 * width bytes.
        uint8_t* target = plane + size_t(y) * size_t(stride);
        // Copies three of every four bytes, dropping X: pixel 2 goes from source bytes 8-10 to
        // target bytes 6-8.
        for (int x = 0; x < rgbx.width(); ++x) std::memcpy(target + 3 * x, source + 4 * x, 3);
    }
    return image;
}

} // namespace

QByteArray encodeHeic(const QImage& rgbx, double quality, const QByteArray& exif, const QByteArray& xmp)
{
    Handle<heif_context, heif_context_free> context(heif_context_alloc());
    if (!context) throw ImageDestinationError("cannot allocate a HEIF context");
    heif_encoder* rawEncoder = nullptr;
    check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder));
    Handle<heif_encoder, heif_encoder_release> encoder(rawEncoder);
    // Expects quality within 0...1, as encodeImage clamps it: 0.92 becomes 92.
    check(heif_encoder_set_lossy_quality(rawEncoder, int(std::lround(quality * 100))));

    auto image = heifImageOf(rgbx);
    Handle<heif_encoding_options, heif_encoding_options_free> options(heif_encoding_options_alloc());
    options->save_alpha_channel = 0;
    heif_image_handle* rawHandle = nullptr;
    check(heif_context_encode_image(context.get(), image.get(), rawEncoder, options.get(), &rawHandle));
    Handle<heif_image_handle, heif_image_handle_release> handle(rawHandle);
    // Metadata belongs to an encoded image, so it is added after encoding and before the write.
    if (!exif.isEmpty())
        check(heif_context_add_exif_metadata(context.get(), rawHandle, exif.constData(), int(exif.size())));
    if (!xmp.isEmpty())
        check(heif_context_add_XMP_metadata(context.get(), rawHandle, xmp.constData(), int(xmp.size())));

    QByteArray out;
    heif_writer writer{1, appendBytes};
    check(heif_context_write(context.get(), &writer, &out));
    return out;
}

} // namespace borealith::platform::imageio::detail
