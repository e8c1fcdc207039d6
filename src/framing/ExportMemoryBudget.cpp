#include "framing/ExportMemoryBudget.h"

#include <QSize>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace borealith::framing {

namespace {

constexpr QSize kUnknownPhoto{6000, 4000};
// What does not grow with the pixels: the allocator's spare blocks, the file's metadata, the
// layout.
constexpr qint64 kFixedPhotoBytes = qint64(12) << 20;
// A frame adds borders and bars around the photo; the canvas is reckoned this much larger.
constexpr double kCanvasPerPhotoPixel = 1.25;
// The decoder's buffers, per pixel of one row of the photo as stored: a few dozen rows of it at
// three bytes a pixel, in the decoder and in the resize after it.
constexpr qint64 kDecoderBytesPerSourceColumn = 3 * 160;
// The band being painted (96 rows of 4 bytes) and the encoder's two strips (128 rows of 3 bytes).
constexpr qint64 kBandBytesPerCanvasColumn = 96 * 4 + 2 * 128 * 3;
// The encoded file, held twice while the encoder hands it over: a JPEG of at most about half a byte
// a pixel, a lossless PNG of up to two and a half (a photo's grain hardly compresses). A TIFF's
// LZW stays near two and a half as well, but the process grew by 290 MB for each 27-megapixel TIFF
// in flight: libtiff and vips' target each keep a copy of it as it grows.
constexpr double kJpegFileBytesPerCanvasPixel = 1;
constexpr double kPngFileBytesPerCanvasPixel = 5;
constexpr double kTiffFileBytesPerCanvasPixel = 7;
// x265 keeps several copies of the frame in its own formats: a batch of 24-megapixel photos at 3840
// pixels grew by 370 MB a photo in flight.
constexpr qint64 kHeicEncoderBytesPerCanvasPixel = 16;

// The photo's and the output's sizes as the reckoning sees them.
struct Sizes {
    bool jpeg = true;
    double photoLongEdge = 0;
    double longEdge = 0;
    double drawnScale = 1;
    double drawnPixels = 0;
};

Sizes sizesOf(const framemodel::ExportConfiguration& settings, const std::optional<photo::PhotoAsset>& asset)
{
    const QSize known = asset ? QSize(int(asset->metadata.pixelWidth), int(asset->metadata.pixelHeight)) : QSize();
    const QSize photo = known.isEmpty() ? kUnknownPhoto : known;
    Sizes sizes;
    sizes.jpeg = !asset || asset->format == photo::PhotoFormat::jpeg || asset->format == photo::PhotoFormat::unknown;
    sizes.photoLongEdge = std::max(photo.width(), photo.height());
    sizes.longEdge = double(settings.resolvedLongEdge(qint64(sizes.photoLongEdge)));
    // Drawn at the output's size, and never decoded larger than the photo is.
    sizes.drawnScale = std::min(1.0, sizes.longEdge / sizes.photoLongEdge);
    sizes.drawnPixels = double(photo.width()) * double(photo.height()) * sizes.drawnScale * sizes.drawnScale;
    return sizes;
}

double fileBytesPerCanvasPixel(framemodel::ExportFormat format)
{
    switch (format) {
    case framemodel::ExportFormat::png: return kPngFileBytesPerCanvasPixel;
    case framemodel::ExportFormat::tiff: return kTiffFileBytesPerCanvasPixel;
    default: return kJpegFileBytesPerCanvasPixel;
    }
}

// A JPEG decoded whole comes in three bytes a pixel, one decoded smaller in four.
double decodedBytesOf(const Sizes& sizes)
{
    return (sizes.jpeg && sizes.drawnScale >= 1 ? 3 : 4) * sizes.drawnPixels;
}

} // namespace

qint64 preparedPhotoBytes(const framemodel::ExportConfiguration& settings,
                          const std::optional<photo::PhotoAsset>& asset, bool wholeCanvas, double layerShare)
{
    const Sizes sizes = sizesOf(settings, asset);
    const double longEdge = sizes.longEdge;
    const double canvasPixels = std::max(sizes.drawnPixels, longEdge * longEdge * (2.0 / 3.0)) * kCanvasPerPhotoPixel;
    const double canvasWidth = longEdge;

    double bytes = double(kFixedPhotoBytes);
    bytes += decodedBytesOf(sizes);
    bytes += double(kDecoderBytesPerSourceColumn) * sizes.photoLongEdge;
    bytes += double(kBandBytesPerCanvasColumn) * canvasWidth + fileBytesPerCanvasPixel(settings.format) * canvasPixels;
    if (wholeCanvas) bytes += 4 * canvasPixels;
    bytes += 4 * std::max(layerShare, 0.0) * canvasPixels;
    if (settings.format == framemodel::ExportFormat::heic) bytes += kHeicEncoderBytesPerCanvasPixel * canvasPixels;
    return qint64(std::ceil(bytes));
}

qint64 decodedPhotoBytes(const framemodel::ExportConfiguration& settings, const std::optional<photo::PhotoAsset>& photo)
{
    return qint64(std::ceil(decodedBytesOf(sizesOf(settings, photo))));
}

int photosInFlightFor(int cores)
{
    if (cores <= 0) cores = QThread::idealThreadCount();
    return std::max(cores, 1);
}

} // namespace borealith::framing
