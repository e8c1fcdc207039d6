// A JPEG drawn smaller than it is, decoded by libjpeg at the smallest of 1/8, 2/8, 4/8 and 8/8
// of its size that still covers the drawn size, and shrunk from there to the pixels vips' resize
// gives. A photo without a colour profile is shrunk by our own Lanczos code as its rows come
// (imageops::RowShrink) and turned upright after; one with a profile streams through vips' resize
// and colour conversion. Neither frame exists whole; a row-fed picture is not even computed
// whole: its rows are made as they are drawn.
#include "platform/imageio/ImageSource_p.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/ExifOrientation_p.h"
#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"
#include "platform/imageops/RowShrink.h"
#include "platform/memory/RowFedImage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace borealith::platform::ImageSource::detail {

namespace {

constexpr qsizetype kReadBlock = qsizetype(64) << 10;

// libjpeg's state for one file, with the file read a block at a time from its own descriptor.
struct ScaledJpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::jmp_buf failed{};
    bool created = false;
    int descriptor = -1;
    qint64 position = 0;
    std::vector<JOCTET> block = std::vector<JOCTET>(size_t(kReadBlock));
    bool cutShort = false; // the data ended before the image did
    std::mutex mutex; // vips' workers take turns at the scanlines
    int nextLine = 0;
    std::vector<JSAMPLE> line;

    ~ScaledJpegReader()
    {
        if (created) jpeg_destroy_decompress(&info);
        if (descriptor >= 0) ::close(descriptor);
    }
};

ScaledJpegReader& readerOf(j_common_ptr info)
{
    return *static_cast<ScaledJpegReader*>(info->client_data);
}

[[noreturn]] void failDecode(j_common_ptr info)
{
    std::longjmp(readerOf(info).failed, 1);
}

// Warnings leave the picture whole (stray bytes before a marker, say), as vips' loader takes them.
void ignoreMessage(j_common_ptr, int)
{}

void noSourceSetup(j_decompress_ptr)
{}

boolean fillInput(j_decompress_ptr info)
{
    ScaledJpegReader& reader = readerOf(reinterpret_cast<j_common_ptr>(info));
    ssize_t got = 0;
    do {
        got = ::pread(reader.descriptor, reader.block.data(), reader.block.size(), off_t(reader.position));
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        // As libjpeg's own readers do: an end-of-image marker, so the decoder stops; the picture
        // is then refused.
        reader.cutShort = true;
        reader.block[0] = 0xFF;
        reader.block[1] = JPEG_EOI;
        got = 2;
    } else {
        reader.position += got;
    }
    info->src->next_input_byte = reader.block.data();
    info->src->bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    if (count <= 0) return;
    jpeg_source_mgr& source = *info->src;
    while (count > long(source.bytes_in_buffer)) {
        count -= long(source.bytes_in_buffer);
        source.bytes_in_buffer = 0;
        ScaledJpegReader& reader = readerOf(reinterpret_cast<j_common_ptr>(info));
        if (reader.cutShort) return;
        // Past the block: move the file position instead of reading what is skipped.
        reader.position += count;
        count = 0;
        fillInput(info);
        return;
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= size_t(count);
}

// The libjpeg calls, each with the place it falls back to on a fatal error (nothing in these
// frames needs destroying).
bool readHeader(ScaledJpegReader& reader)
{
    // Set first: creating the decoder may already fail, and its error jump finds the reader here.
    reader.info.client_data = &reader;
    if (setjmp(reader.failed)) return false;
    jpeg_create_decompress(&reader.info);
    reader.created = true;
    reader.info.src = &reader.source;
    jpeg_save_markers(&reader.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&reader.info, JPEG_APP0 + 2, 0xFFFF);
    return jpeg_read_header(&reader.info, TRUE) == JPEG_HEADER_OK;
}

// `fast`: the integer DCT a whole-photo export decodes with (TurboJPEG's fast flag); `rgb32`: rows
// as QImage::Format_RGB32 rather than the stored components.
bool startDecompress(ScaledJpegReader& reader, unsigned int scale, bool fast, bool rgb32)
{
    if (setjmp(reader.failed)) return false;
    reader.info.scale_num = scale;
    reader.info.scale_denom = 8;
    if (fast) reader.info.dct_method = JDCT_IFAST;
    if (rgb32)
        reader.info.out_color_space = JCS_EXT_BGRX; // libjpeg-turbo sets the unused byte to 0xFF
    else
        reader.info.out_color_space = reader.info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    return jpeg_start_decompress(&reader.info) != 0;
}

bool readLine(ScaledJpegReader& reader, JSAMPLE* into)
{
    if (setjmp(reader.failed)) return false;
    JSAMPROW row = into;
    return jpeg_read_scanlines(&reader.info, &row, 1) == 1;
}

bool carriesColourProfile(ScaledJpegReader& reader)
{
    if (setjmp(reader.failed)) return false;
    JOCTET* profile = nullptr;
    unsigned int profileSize = 0;
    const bool carries = jpeg_read_icc_profile(&reader.info, &profile, &profileSize) && profile;
    std::free(profile);
    return carries;
}

// Reads on to the end-of-image marker: a file cut after its last rows still lacks it.
bool finishDecompress(ScaledJpegReader& reader)
{
    if (setjmp(reader.failed)) return false;
    return jpeg_finish_decompress(&reader.info) != 0;
}

// The picture's orientation: the first EXIF block that gives one, as vips' loader reads it.
int orientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1) continue;
        const int orientation = imageio::detail::exifOrientation(marker->data, qsizetype(marker->data_length));
        if (orientation != 1) return orientation;
    }
    return 1;
}

bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The size libjpeg decodes `stored` at, at n/8: each side rounded up.
QSize scaledSize(QSize stored, unsigned int n)
{
    return QSize(int((qint64(stored.width()) * n + 7) / 8), int((qint64(stored.height()) * n + 7) / 8));
}

// The smallest of 1/8, 2/8, 4/8 and 8/8 at which the stored picture still covers `target` (stored
// sides). libjpeg-turbo has vector code only for those inverse DCTs: at 5/8, 6/8 or 7/8 a 24-MP
// photo decodes more slowly than whole (6/8 about 40 % more), and its resize saves nothing back.
unsigned int coveringScale(QSize stored, QSize target)
{
    for (unsigned int n = 1; n < 8; n *= 2) {
        const QSize scaled = scaledSize(stored, n);
        if (scaled.width() >= target.width() && scaled.height() >= target.height()) return n;
    }
    return 8;
}

// vips asks for strips in order (the image is sequential); each row is decoded as it is asked for.
int generateLines(VipsRegion* out, void*, void* a, void*, gboolean*)
{
    auto* reader = static_cast<ScaledJpegReader*>(a);
    const VipsRect& r = out->valid;
    const int width = int(reader->info.output_width);
    const int bands = reader->info.output_components;
    std::lock_guard lock(reader->mutex);
    if (r.top != reader->nextLine) {
        vips_error("borealith", "%s", "a JPEG's rows asked for out of order");
        return -1;
    }
    reader->line.resize(size_t(width) * size_t(bands));
    for (int y = r.top; y < r.top + r.height; ++y) {
        const bool whole = r.left == 0 && r.width == width;
        JSAMPLE* into =
            whole ? static_cast<JSAMPLE*>(static_cast<void*>(VIPS_REGION_ADDR(out, 0, y))) : reader->line.data();
        if (!readLine(*reader, into) || reader->cutShort) {
            vips_error("borealith", "%s", "a JPEG could not be decoded");
            return -1;
        }
        if (!whole)
            std::memcpy(VIPS_REGION_ADDR(out, r.left, y), reader->line.data() + size_t(r.left) * size_t(bands),
                        size_t(r.width) * size_t(bands));
        ++reader->nextLine;
    }
    if (reader->nextLine == int(reader->info.output_height) && (!finishDecompress(*reader) || reader->cutShort)) {
        vips_error("borealith", "%s", "a JPEG ends before its end marker");
        return -1;
    }
    return 0;
}

// The decoder's output as a lazy vips image that owns the reader, with the colour profile the
// file carries.
std::optional<vips::VImage> linesImage(std::unique_ptr<ScaledJpegReader> owned)
{
    ScaledJpegReader* reader = owned.get();
    const jpeg_decompress_struct& info = reader->info;
    VipsImage* raw = vips_image_new();
    const bool grey = info.output_components == 1;
    vips_image_init_fields(raw, int(info.output_width), int(info.output_height), info.output_components,
                           VIPS_FORMAT_UCHAR, VIPS_CODING_NONE,
                           grey ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB, 1.0, 1.0);
    g_object_set_data_full(G_OBJECT(raw), "borealith-jpeg-reader", owned.release(),
                           [](gpointer data) { delete static_cast<ScaledJpegReader*>(data); });
    vips::VImage lines(raw);
    JOCTET* profile = nullptr;
    unsigned int profileSize = 0;
    if (jpeg_read_icc_profile(const_cast<j_decompress_ptr>(&info), &profile, &profileSize) && profile) {
        vips_image_set_blob_copy(raw, VIPS_META_ICC_NAME, profile, profileSize);
        std::free(profile);
    }
    if (vips_image_pipelinev(raw, VIPS_DEMAND_STYLE_FATSTRIP, nullptr) != 0 ||
        vips_image_generate(raw, nullptr, generateLines, nullptr, reader, nullptr) != 0)
        return std::nullopt;
    // The resize reads a few rows back; the sequential cache keeps them.
    return lines.sequential(vips::VImage::option()->set("tile_height", 16));
}

// Rows decoded straight into the image, as Format_RGB32.
platform::RowFill scanlineRows(std::unique_ptr<ScaledJpegReader> owned)
{
    return [reader = std::shared_ptr<ScaledJpegReader>(std::move(owned))](int first, int end, uchar* into,
                                                                          qsizetype stride) {
        for (int y = first; y < end; ++y)
            if (!readLine(*reader, into + qsizetype(y - first) * stride) || reader->cutShort) return false;
        if (end == int(reader->info.output_height) && (!finishDecompress(*reader) || reader->cutShort)) return false;
        return true;
    };
}

// Rows of a lazy vips pipeline computed on the thread that asks for them, in order.
platform::RowFill pipelineRows(const vips::VImage& image)
{
    return [pipeline = toDisplaySrgb(image)](int first, int end, uchar* into, qsizetype stride) {
        // A region of its own each time: the thread that asks may change from one band to the next.
        VipsRegion* region = vips_region_new(pipeline.get_image());
        if (!region) return false;
        VipsRect rect{0, first, pipeline.width(), end - first};
        const bool made = vips_region_prepare(region, &rect) == 0;
        if (made) {
            // The photo is opaque: an alpha band, where the pipeline has one, is dropped.
            const int bands = pipeline.bands();
            for (int y = first; y < end; ++y) {
                const auto* from = static_cast<const uchar*>(static_cast<void*>(VIPS_REGION_ADDR(region, 0, y)));
                auto* to = reinterpret_cast<QRgb*>(into + qsizetype(y - first) * stride);
                for (int x = 0; x < rect.width; ++x, from += bands) to[x] = qRgb(from[0], from[1], from[2]);
            }
        }
        g_object_unref(region);
        if (!made) vips_error_clear();
        return made;
    };
}

// A row-fed picture of `size` made by `fill`.
std::optional<DrawnImage> rowFedImage(QSize size, platform::RowFill fill, QSize upright)
{
    QImage rows = makeRowFedImage(size, std::move(fill));
    if (rows.isNull()) return std::nullopt;
    return DrawnImage{std::move(rows), upright};
}

// The whole picture of `size` made by `fill` now, a band at a time so that a cancel stops it: in
// the painter's own format, which it draws onto the canvas without converting.
std::optional<DrawnImage> shrunkAtOnce(QSize size, const platform::RowFill& fill, QSize upright,
                                       const CancelCheck& cancelled)
{
    constexpr int kBandRows = 256;
    QImage pixels(size, QImage::Format_RGB32);
    if (pixels.isNull()) return std::nullopt;
    for (int first = 0; first < size.height(); first += kBandRows) {
        const int end = std::min(size.height(), first + kBandRows);
        if ((cancelled && cancelled()) || !fill(first, end, pixels.scanLine(first), pixels.bytesPerLine()))
            return std::nullopt;
    }
    return DrawnImage{std::move(pixels), upright};
}

} // namespace

std::optional<DrawnImage> scaledJpegThumbnail(const files::RegularFile& file, const DrawnSizeFor& drawnSize,
                                              const CancelCheck& cancelled, int threads, bool* handled, bool rowFed)
{
    *handled = false;
    const QByteArray start = file.head(3);
    if (start.size() < 3 || uchar(start[0]) != 0xFF || uchar(start[1]) != 0xD8 || uchar(start[2]) != 0xFF)
        return std::nullopt;
    auto reader = std::make_unique<ScaledJpegReader>();
    reader->descriptor = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (reader->descriptor < 0) return std::nullopt;
    reader->info.err = jpeg_std_error(&reader->errors);
    reader->errors.error_exit = failDecode;
    reader->errors.emit_message = ignoreMessage;
    reader->source.init_source = noSourceSetup;
    reader->source.fill_input_buffer = fillInput;
    reader->source.skip_input_data = skipInput;
    reader->source.resync_to_restart = jpeg_resync_to_restart;
    reader->source.term_source = noSourceSetup;
    if (!readHeader(*reader) || reader->cutShort) return std::nullopt;
    const jpeg_decompress_struct& info = reader->info;
    // CMYK and odd component counts are vips' to convert.
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ||
        (info.num_components != 1 && info.num_components != 3))
        return std::nullopt;
    *handled = true;
    const QSize stored(int(info.image_width), int(info.image_height));
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > maximumSourcePixels) return std::nullopt;
    const int orientation = orientationOf(info);
    const bool swapped = swapsSides(orientation);
    const QSize upright = swapped ? stored.transposed() : stored;
    const std::optional<QSize> wanted = drawnSize(upright);
    // Only ever fewer pixels: a photo drawn larger than it is decodes whole.
    if (!wanted || wanted->isEmpty() || wanted->width() > upright.width() || wanted->height() > upright.height() ||
        (cancelled && cancelled()))
        return std::nullopt;
    const QSize target = swapped ? wanted->transposed() : *wanted;
    // Drawn whole for an export, the photo decodes as a whole-photo export always decoded it.
    const bool exportedWhole = rowFed && target == stored;
    if (exportedWhole && carriesColourProfile(*reader)) return std::nullopt;
    // A smaller picture decodes sooner at once, its resize spread over vips' workers, and is small.
    const bool large = exportedWhole || qint64(target.width()) * target.height() >= kLeastRowFedPixels;
    // Only a file that ends with its end marker: one cut short would be found out only when the
    // drawing reaches its end.
    const bool streams = rowFed && large && orientation == 1 && endsWithJpegEnd(file);
    const bool straight = exportedWhole && streams;
    const unsigned int scale = coveringScale(stored, target);
    const QSize decoded = scaledSize(stored, scale);
    // Without a profile, the rows shrink as they come: only the rows of the chunk being shrunk are
    // held, as no resize through vips manages; a turned photo is turned once shrunk.
    std::shared_ptr<imageops::RowShrink> shrink;
    if (!straight && decoded != target && ensureVipsStarted() && !carriesColourProfile(*reader))
        shrink = imageops::RowShrink::make(decoded, target);
    if (!startDecompress(*reader, scale, exportedWhole, straight || shrink != nullptr)) return std::nullopt;
    if (straight) return rowFedImage(stored, scanlineRows(std::move(reader)), upright);
    if (shrink) {
        platform::RowFill fill = [shrink, read = scanlineRows(std::move(reader))](int first, int end, uchar* into,
                                                                                  qsizetype stride) {
            return shrink->fill(first, end, into, stride, read);
        };
        if (streams) return rowFedImage(target, std::move(fill), upright);
        std::optional<DrawnImage> shrunk = shrunkAtOnce(target, fill, upright, cancelled);
        if (shrunk && orientation != 1) shrunk->image = imageio::detail::uprightImage(shrunk->image, orientation);
        return shrunk;
    }

    std::optional<DrawnImage> drawn;
    guarded([&]() -> std::optional<QImage> {
        ScaledJpegReader* decoding = reader.get();
        std::optional<vips::VImage> image = linesImage(std::move(reader));
        if (!image) return std::nullopt;
        const bool hasProfile = image->get_typeof(VIPS_META_ICC_NAME) != 0;
        // As vips' thumbnail does: the shrink from the size loaded, then the profile, then upright.
        const double hshrink = double(image->width()) / target.width();
        const double vshrink = double(image->height()) / target.height();
        if (image->width() != target.width() || image->height() != target.height())
            *image = image->resize(1.0 / hshrink, vips::VImage::option()->set("vscale", 1.0 / vshrink));
        if (hasProfile)
            *image = image->icc_transform(
                "srgb", vips::VImage::option()->set("embedded", true)->set("intent", VIPS_INTENT_RELATIVE));
        if (orientation != 1) {
            // Turning reads the picture out of order, which the decoder cannot: as vips' thumbnail
            // does, the resized picture is made first.
            *image = forSink(*image).copy_memory();
            if (decoding->cutShort) return std::nullopt;
            image->set(VIPS_META_ORIENTATION, orientation);
            *image = image->autorot();
        }
        if (streams) {
            drawn = rowFedImage(QSize(image->width(), image->height()), pipelineRows(*image), upright);
            return drawn ? std::optional(drawn->image) : std::nullopt;
        }
        if (threads > 0) {
            *image = image->copy();
            image->set(VIPS_META_CONCURRENCY, threads);
        }
        std::optional<QImage> pixels = materialise(*image, cancelled);
        if (!pixels || decoding->cutShort) return std::nullopt;
        drawn = DrawnImage{*pixels, upright};
        return pixels;
    });
    return drawn;
}

} // namespace borealith::platform::ImageSource::detail
