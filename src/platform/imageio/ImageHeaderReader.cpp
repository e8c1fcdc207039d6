#include "platform/imageio/ImageHeaderReader.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/HeifReader_p.h"
#include "platform/imageio/LibraryFailure.h"
#include "platform/imageio/PhotoSignature_p.h"
#include "platform/imageio/VipsReadSource_p.h"
#include "platform/imageio/VipsRuntime.h"

#include <libraw/libraw.h>
#include <vips/vips.h>

#include <QFile>

#include <memory>

namespace borealith::platform {

namespace {

struct GObjectUnref {
    void operator()(void* object) const
    {
        if (object) g_object_unref(object);
    }
};
using VipsSourcePtr = std::unique_ptr<VipsSource, GObjectUnref>;
using VipsImagePtr = std::unique_ptr<VipsImage, GObjectUnref>;

// A header lies within the first megabytes of a photo: a loader that reads further is skipping
// through damage (a JPEG decoder looks for its next marker to the end of the file).
constexpr qint64 kLargestHeaderRead = qint64(64) << 20;

// Loads through a fresh VipsSource rather than by file name: vips caches loads by name, so a
// photo rewritten in place would otherwise report its old size. The loader is the one of the
// file's signature, never one vips would guess by asking all of them.
std::optional<ImageHeader> vipsHeader(VipsSource* source, const QByteArray& leadingBytes)
{
    const std::optional<imageio::PhotoSignature> signature = imageio::photoSignature(leadingBytes);
    if (!source || !signature) {
        vips_error_clear();
        return std::nullopt;
    }
    VipsImage* loaded = nullptr;
    switch (*signature) {
    case imageio::PhotoSignature::jpeg: vips_jpegload_source(source, &loaded, nullptr); break;
    case imageio::PhotoSignature::png: vips_pngload_source(source, &loaded, nullptr); break;
    case imageio::PhotoSignature::tiff: vips_tiffload_source(source, &loaded, nullptr); break;
    case imageio::PhotoSignature::heif: vips_heifload_source(source, &loaded, nullptr); break;
    }
    VipsImagePtr image(loaded);
    if (!image) {
        vips_error_clear();
        return std::nullopt;
    }
    ImageHeader header;
    header.width = vips_image_get_width(image.get());
    header.height = vips_image_get_height(image.get());
    return header;
}

int orientationOfRawFlip(int flip)
{
    switch (flip) {
    case 3: return 3;
    case 5: return 8; // turned a quarter counter-clockwise
    case 6: return 6;
    default: return 1;
    }
}

template <class Open>
std::optional<ImageHeader> rawHeader(Open open)
{
    try {
        auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
        if (const int code = open(*raw); code != LIBRAW_SUCCESS) {
            reportLibraryFailure("reading a RAW header", {"LibRaw", code, QString::fromUtf8(libraw_strerror(code))});
            return std::nullopt;
        }
        const auto& sizes = raw->imgdata.sizes;
        if (sizes.width == 0 || sizes.height == 0) return std::nullopt;
        const auto& data = raw->imgdata;
        RawShootingInfo shooting{QString::fromLatin1(data.idata.make),
                                 QString::fromLatin1(data.idata.model),
                                 QString::fromLatin1(data.lens.Lens),
                                 data.other.iso_speed,
                                 data.other.aperture,
                                 data.other.shutter,
                                 data.other.focal_len};
        return ImageHeader{sizes.width, sizes.height, orientationOfRawFlip(sizes.flip), shooting};
    } catch (const std::exception& error) {
        reportLibraryFailure("reading a RAW header", {"LibRaw", 0, QString::fromUtf8(error.what())});
        return std::nullopt;
    } catch (...) {
        reportLibraryFailure("reading a RAW header", {"LibRaw", 0, QStringLiteral("an exception of unknown type")});
        return std::nullopt;
    }
}

} // namespace

namespace ImageHeaderReader {

std::optional<ImageHeader> read(const QString& path, HeaderKind kind)
{
    // The libraries open by name: hand them the descriptor's name, once it is known to be a
    // regular file (a FIFO would block them, a device feed them without end).
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return std::nullopt;
    const QByteArray native = QFile::encodeName(file->descriptorPath());
    if (kind == HeaderKind::cameraRaw) {
        if (auto header = rawHeader([&](LibRaw& raw) { return raw.open_file(native.constData()); })) return header;
    }
    if (kind == HeaderKind::heif) {
        auto contents = heif::readFile(file->descriptorPath());
        if (!contents) return std::nullopt;
        return ImageHeader{contents->width, contents->height, 1, std::nullopt};
    }
    if (!ensureVipsStarted()) return std::nullopt;
    const auto read = ImageSource::detail::VipsReadSource::fromFile(*file, kLargestHeaderRead);
    return vipsHeader(read.source().get_source(), file->head(imageio::photoSignatureBytes));
}

std::optional<ImageHeader> read(const QByteArray& bytes, HeaderKind kind)
{
    if (bytes.isEmpty()) return std::nullopt;
    if (kind == HeaderKind::heif) {
        auto contents = heif::readBytes(bytes);
        if (!contents) return std::nullopt;
        return ImageHeader{contents->width, contents->height, 1, std::nullopt};
    }
    if (kind == HeaderKind::cameraRaw) {
        auto header = rawHeader(
            [&](LibRaw& raw) { return raw.open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())); });
        if (header) return header;
    }
    if (!ensureVipsStarted()) return std::nullopt;
    const VipsSourcePtr source(vips_source_new_from_memory(bytes.constData(), size_t(bytes.size())));
    return vipsHeader(source.get(), bytes.left(imageio::photoSignatureBytes));
}

} // namespace ImageHeaderReader

} // namespace borealith::platform
