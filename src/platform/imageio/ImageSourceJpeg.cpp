// Plain JPEG thumbnails through libjpeg-turbo's DCT scaling, decoded straight into the image's
// memory: measurably faster than the general vips path for the commonest photo of all. Anything
// unusual (a colour profile to convert, CMYK, a decoder error) is left to vips.
#include "platform/imageio/ImageSource_p.h"
#include "platform/files/RegularFile.h"
#include "platform/imageio/ExifOrientation_p.h"
#include "platform/imageio/JpegCutShort_p.h"
#include "platform/imageio/LibraryFailure.h"
#include "platform/imageio/VipsRuntime.h"

#include <turbojpeg.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace borealith::platform::ImageSource::detail {

namespace {

struct JpegMarkers {
    bool hasColourProfile = false;
    int orientation = 1;
    qsizetype imageDataOffset = 0; // where the first scan (or the end marker) begins
};

// Walks the markers before the image data.
std::optional<JpegMarkers> readMarkers(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    JpegMarkers markers;
    markers.imageDataOffset = size;
    qsizetype at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return std::nullopt;
        const uchar marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) { // image data (or the end) begins
            markers.imageDataOffset = at;
            break;
        }
        const qsizetype length = qFromBigEndian<quint16>(data + at + 2);
        if (length < 2 || at + 2 + length > size) return std::nullopt;
        const uchar* payload = data + at + 4;
        const qsizetype payloadSize = length - 2;
        if (marker == 0xE1 && markers.orientation == 1)
            markers.orientation = imageio::detail::exifOrientation(payload, payloadSize);
        if (marker == 0xE2 && payloadSize >= 12 && std::memcmp(payload, "ICC_PROFILE\0", 12) == 0)
            markers.hasColourProfile = true;
        at += 2 + length;
    }
    return markers;
}

// Whether the file ends before its end-of-image marker. Inside the image data every 0xFF byte is
// followed by 0x00 or a restart marker, so the first 0xFF 0xD9 after the data begins is the end.
bool endsEarly(const QByteArray& bytes, const JpegMarkers& markers)
{
    return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), markers.imageDataOffset) < 0;
}

// The smallest DCT-scaled size whose longer edge still reaches the target.
tjscalingfactor chooseScale(int width, int height, int maxPixelSize)
{
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor best{1, 1};
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor factor = factors[i];
        if (factor.num > factor.denom) continue;
        const int edge = std::max(TJSCALED(width, factor), TJSCALED(height, factor));
        const int bestEdge = std::max(TJSCALED(width, best), TJSCALED(height, best));
        if (edge >= maxPixelSize && edge < bestEdge) best = factor;
    }
    return best;
}

} // namespace

std::optional<QByteArray> completedJpeg(const QByteArray& bytes)
{
    if (bytes.endsWith(QByteArrayView("\xFF\xD9", 2))) return std::nullopt; // whole, as nearly every file is
    const std::optional<JpegMarkers> markers = readMarkers(bytes);
    if (!markers || markers->imageDataOffset >= bytes.size() || !endsEarly(bytes, *markers)) return std::nullopt;
    // Cut inside its end marker or in the last row of blocks: the marker is restored, and the
    // decoders fill what is missing of that row as they fill any data that ends early. A copy cut
    // anywhere earlier misses rows of the picture and stays refused.
    if (!runsOutInItsLastRow(bytes)) return std::nullopt;
    QByteArray completed = bytes;
    if (completed.endsWith('\xFF')) completed.chop(1);
    return completed + QByteArray("\xFF\xD9", 2);
}

bool endsWithJpegEnd(const files::RegularFile& file)
{
    char end[2] = {};
    return file.size() >= 4 && file.readAt(file.size() - 2, end, 2) == 2 && uchar(end[0]) == 0xFF &&
        uchar(end[1]) == 0xD9;
}

std::optional<QByteArray> completedJpeg(const files::RegularFile& file)
{
    char start[2] = {};
    if (file.readAt(0, start, 2) != 2 || uchar(start[0]) != 0xFF || uchar(start[1]) != 0xD8) return std::nullopt;
    // Most files end with their marker: only the file's last bytes are read to see it.
    if (endsWithJpegEnd(file)) return std::nullopt;
    // Cut short or followed by other data: read whole to tell, within a bound far above any JPEG
    // a camera writes.
    constexpr qint64 kLargestCompleted = qint64(256) << 20;
    if (file.size() > kLargestCompleted) return std::nullopt;
    const std::optional<QByteArray> bytes = readSource(file);
    return bytes ? completedJpeg(*bytes) : std::nullopt;
}

std::optional<qsizetype> jpegImageDataOffset(const QByteArray& head)
{
    if (head.size() < 2 || uchar(head[0]) != 0xFF || uchar(head[1]) != 0xD8) return std::nullopt;
    const std::optional<JpegMarkers> markers = readMarkers(head);
    // Markers that run past the head: the image data begins beyond it.
    return markers ? markers->imageDataOffset : head.size();
}

std::optional<QImage> turboJpegThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled,
                                         bool* handled, bool compact)
{
    *handled = false;
    const std::optional<JpegMarkers> markers = readMarkers(bytes);
    if (!markers || markers->hasColourProfile) return std::nullopt;
    std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return std::nullopt;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decoder.get(), data, (unsigned long)bytes.size(), &width, &height, &subsampling,
                            &colourspace) != 0)
        return std::nullopt;
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK || width < 1 || height < 1) return std::nullopt;
    if (qint64(width) * qint64(height) > maximumSourcePixels) {
        *handled = true;
        return std::nullopt;
    }

    const tjscalingfactor scale = chooseScale(width, height, maxPixelSize);
    const int longEdge = std::max(width, height);
    const QSize scaledSize(TJSCALED(width, scale), TJSCALED(height, scale));
    const bool shrink = std::max(scaledSize.width(), scaledSize.height()) > maxPixelSize;
    // As it is stored, the picture needs nothing of vips: three bytes a pixel then, if asked.
    const bool threeBytes = compact && !shrink && markers->orientation == 1;
    QImage scaled(scaledSize, threeBytes ? QImage::Format_RGB888 : QImage::Format_RGBX8888);
    if (scaled.isNull()) return std::nullopt;
    if (tjDecompress2(decoder.get(), data, (unsigned long)bytes.size(), scaled.bits(), scaled.width(),
                      int(scaled.bytesPerLine()), scaled.height(), threeBytes ? TJPF_RGB : TJPF_RGBX,
                      TJFLAG_FASTDCT) != 0) {
        // Recoverable warnings (stray bytes between markers) still give the picture; a file that
        // ends early does not.
        // A file that ends early is broken (and vips would say so too); other errors (a 12-bit
        // file, say) are left to vips.
        const bool warning = tjGetErrorCode(decoder.get()) == TJERR_WARNING;
        reportLibraryFailure(
            "decoding a JPEG thumbnail",
            {"libjpeg-turbo", tjGetErrorCode(decoder.get()), QString::fromUtf8(tjGetErrorStr2(decoder.get()))});
        if (endsEarly(bytes, *markers)) *handled = true;
        if (!warning || *handled) return std::nullopt;
    }
    *handled = true;
    if (cancelled && cancelled()) return std::nullopt;

    if (!shrink && markers->orientation == 1) return scaled;
    if (!ensureVipsStarted()) return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        vips::VImage image = vips::VImage::new_from_memory(scaled.bits(), size_t(scaled.sizeInBytes()), scaled.width(),
                                                           scaled.height(), 4, VIPS_FORMAT_UCHAR)
                                 .extract_band(0, vips::VImage::option()->set("n", 3))
                                 .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        if (shrink) {
            // The same output size vips' own thumbnail gives: the long edge exact, the other rounded.
            const double factor = double(longEdge) / maxPixelSize;
            const int targetWidth = width >= height ? maxPixelSize : std::max(1, int(std::rint(width / factor)));
            const int targetHeight = width >= height ? std::max(1, int(std::rint(height / factor))) : maxPixelSize;
            image = image.resize(double(targetWidth) / image.width(),
                                 vips::VImage::option()->set("vscale", double(targetHeight) / image.height()));
        }
        if (markers->orientation != 1) {
            image = image.copy();
            image.set(VIPS_META_ORIENTATION, markers->orientation);
            image = image.autorot();
        }
        return materialise(image, cancelled);
    });
}

} // namespace borealith::platform::ImageSource::detail
