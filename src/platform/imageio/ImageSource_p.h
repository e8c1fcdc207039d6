#pragma once

// Private helpers of ImageSource shared by its vips, LibRaw and fallback paths.

#include "platform/imageio/ImageSource.h"
#include "platform/imageio/VipsReadSource_p.h"

#include <vips/vips8>

namespace borealith::platform::ImageSource::detail {

// Runs `body`, turning every library exception into nothing and clearing vips' error buffer so
// one bad file never leaves state behind for the next decode.
std::optional<QImage> guarded(const std::function<std::optional<QImage>()>& body);

// Any vips image as 8-bit sRGB with 3 bands, or 4 where it has alpha.
vips::VImage toDisplaySrgb(vips::VImage image);
// The same with 4 bands always (the fourth opaque where it had no alpha).
vips::VImage toDisplayColour(vips::VImage image);

// Brings any vips image to 8-bit sRGB with 3 or 4 bands and computes its pixels now, stopping
// early when `cancelled` says so. Opaque images come back as Format_RGBX8888.
std::optional<QImage> materialise(vips::VImage image, const CancelCheck& cancelled);

// Downscales an image already in memory so its longer edge is at most `maxPixelSize`.
vips::VImage shrinkToFit(const vips::VImage& image, int maxPixelSize);

// The shrink-on-load thumbnail of the bytes as a lazy vips image (the bytes must outlive it);
// nothing when vips has no loader for them or their declared size is too large. Throws
// vips::VError when the header cannot be read.
std::optional<vips::VImage> lazyThumbnail(const QByteArray& bytes, int maxPixelSize, bool applyOrientation);
std::optional<vips::VImage> lazyThumbnail(const VipsReadSource& read, int maxPixelSize, bool applyOrientation);

// drawnThumbnail from a source vips reads (the source must outlive the call).
std::optional<DrawnImage> drawnThumbnail(const VipsReadSource& read, const DrawnSizeFor& drawnSize,
                                         const CancelCheck& cancelled, int threads);

// The vips path, computed: nothing when vips cannot decode the bytes, or when a loader met
// damaged data in any part of them.
std::optional<QImage> vipsThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled);
std::optional<QImage> vipsThumbnail(const VipsReadSource& read, int maxPixelSize, const CancelCheck& cancelled);

// Whether vips has a loader that recognises these bytes (vips must be started).
bool vipsRecognises(const QByteArray& bytes);
bool vipsRecognises(const VipsReadSource& read);

// libjpeg-turbo with DCT scaling for plain JPEGs (no colour profile, not CMYK). `handled` says
// whether this path gave the verdict; when false the caller decodes with vips instead. With
// `compact`, a picture decoded as it is stored comes in Format_RGB888.
std::optional<QImage> turboJpegThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled,
                                         bool* handled, bool compact = false);

// A JPEG drawn smaller than it is, decoded at the smallest of 1/8, 2/8, 4/8 and 8/8 that covers the
// size `drawnSize` answers and shrunk from there, its rows read from `file` as they are decoded.
// `handled` is false for what this path leaves to vips (not a JPEG, CMYK); then nothing. With
// `rowFed` (for an export), an upright picture comes back as a row-fed image decoded as its rows
// are asked for, and one drawn at its own size decodes as a whole-photo export does (see
// turboJpegThumbnail): a photo with a colour profile is then left to that decode (handled, nothing).
std::optional<DrawnImage> scaledJpegThumbnail(const files::RegularFile& file, const DrawnSizeFor& drawnSize,
                                              const CancelCheck& cancelled, int threads, bool* handled,
                                              bool rowFed = false);

// Where a JPEG's image data (its first scan) begins, read from the bytes before it; the head's
// size when its markers run past it; nothing when the head is not a JPEG's.
std::optional<qsizetype> jpegImageDataOffset(const QByteArray& head);

// A JPEG that lost only its last few bytes (its end marker, and at most a byte or two of image
// data: a copy cut short at the very end) as common decoders show it: the bytes with the end
// restored, when its picture then decodes whole. Nothing for bytes that are no JPEG, that end
// with their marker, or whose picture is missing more than that.
std::optional<QByteArray> completedJpeg(const QByteArray& bytes);
// The same for a file: read whole (within the size limit) only when it lacks its end marker.
std::optional<QByteArray> completedJpeg(const files::RegularFile& file);
// Whether the file ends with a JPEG's end marker, as nearly every whole one does (its last two
// bytes read).
bool endsWithJpegEnd(const files::RegularFile& file);

// LibRaw: the developed RAW image (half size when that is still large enough), from memory or
// read from the file as it is decoded.
std::optional<QImage> rawThumbnail(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled);
std::optional<QImage> rawThumbnail(const files::RegularFile& file, int maxPixelSize, const CancelCheck& cancelled);
// LibRaw: the preview image the camera embedded in the RAW file.
std::optional<QImage> rawEmbeddedPreview(const QByteArray& bytes, int maxPixelSize, const CancelCheck& cancelled);
std::optional<QImage> rawEmbeddedPreview(const files::RegularFile& file, int maxPixelSize,
                                         const CancelCheck& cancelled);

// Reads a whole file into memory within ImageSource's size limit.
std::optional<QByteArray> readSource(const QString& path);
std::optional<QByteArray> readSource(const files::RegularFile& file);

} // namespace borealith::platform::ImageSource::detail
