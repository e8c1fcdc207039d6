#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace borealith::platform {

// Decodes photos into small upright 8-bit sRGB images: libjpeg-turbo with DCT scaling for plain
// JPEGs, libvips with shrink-on-load for the other formats it knows, LibRaw for camera RAW files,
// and a fallback (the RAW file's embedded preview, then Qt's reader) for what neither can decode.
// Every function is synchronous, thread-safe, catches every library error, and returns images
// whose pixels are already in memory (Format_RGBX8888, or Format_RGBA8888 with alpha).
namespace ImageSource {

// Polled during a decode; returning true stops the work early and the decode gives nothing.
using CancelCheck = std::function<bool()>;

// Sources with more declared pixels are refused before any pixel is decoded (a header can
// claim anything; 500 MP is well beyond any camera or stitched panorama we expect).
inline constexpr qint64 maximumSourcePixels = 500'000'000;
// Files larger than this are decoded from the file through a bounded read source (camera RAW
// files always are: LibRaw reads them as it decodes).
inline constexpr qint64 largestSourceReadWhole = qint64(32) << 20;
// Files larger than this are not read into memory.
inline constexpr qint64 maximumSourceBytes = qint64(1) << 30;

// The image at index 0 of the file, scaled so its longer edge is at most `maxPixelSize`
// (never enlarged), with its orientation applied and its colour profile converted to sRGB.
// The file is never mapped (a file that shrinks under a mapping would kill the process): a small
// one is read into memory first, a large one read a block at a time as it is decoded. Nothing
// when the file cannot be read or decoded (damaged in any part), or when cancelled; a JPEG that
// lost only its end marker and a part of its last row of blocks is shown, as common decoders do.
std::optional<QImage> thumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled = {});

// thumbnail() for an export, which holds its photo for as long as it paints: an opaque JPEG
// that libjpeg-turbo decodes as it is stored (no shrink, no turn) comes in three bytes a pixel
// (Format_RGB888) instead of four; everything else as thumbnail() gives it.
std::optional<QImage> exportThumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled = {});

// The same from bytes already in memory; `fileName` (optional) only helps to recognise RAW files.
std::optional<QImage> thumbnailFromData(const QByteArray& bytes, int maxPixelSize, const QString& fileName = {},
                                        const CancelCheck& cancelled = {});

// The fallback for files the decoder above cannot handle: a RAW file's embedded preview, else
// Qt's image reader (orientation applied). Same size rules.
std::optional<QImage> fallbackThumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled = {});

// A photo decoded straight at the size it is drawn at, and the upright size of the whole photo.
struct DrawnImage {
    QImage image;
    QSize sourceSize;
};
// Answers, from the photo's upright size, the exact size it is wanted at; none to decline.
using DrawnSizeFor = std::function<std::optional<QSize>(QSize uprightSource)>;

// For an output that needs far fewer pixels than the photo has: `drawnSize` is asked with the
// photo's upright size (read from its header) and the photo comes back at exactly the size it
// answers. A JPEG is shrunk while it decodes where that still covers the size (at 1/2, 1/4 or
// 1/8) and the rest of the shrink takes its rows as they come, so the whole frame is never held
// in memory; the file is read a block at a time as it decodes, never whole. The image is opaque,
// four bytes a pixel (Format_RGB32 or Format_RGBX8888).
// Nothing when `drawnSize` declines, for camera RAW files and a PNG whose orientation only a
// legacy text holds, and on any failure: the caller then decodes the usual way. `threads` (0:
// libvips' own number) bounds the threads the decode runs on.
std::optional<DrawnImage> drawnThumbnail(const QString& path, const DrawnSizeFor& drawnSize,
                                         const CancelCheck& cancelled = {}, int threads = 0);

// drawnThumbnail for a picture painted from the top down a band at a time: an upright JPEG drawn
// whole or at kLeastRowFedPixels or more comes back as a row-fed image (platform/memory/RowFedImage.h)
// whose rows are decoded as the bands reach them, so that neither the photo nor its resized copy is
// ever held whole; any other photo comes back decoded as drawnThumbnail decodes it. Only for what
// asks for the rows it reads.
inline constexpr qint64 kLeastRowFedPixels = 16'000'000;
std::optional<DrawnImage> rowFedThumbnail(const QString& path, const DrawnSizeFor& drawnSize,
                                          const CancelCheck& cancelled = {}, int threads = 0);

} // namespace ImageSource

} // namespace borealith::platform
