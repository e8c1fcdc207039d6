#pragma once

// The sizes an export works with, as pure functions: the long edge the output is expected to
// need, the size the source is decoded at, the canvas long edge once the source is decoded,
// the canvas size for an aspect ratio, magazine cover sizes, and the native-resolution edge.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/MagazineTypes.h"

#include <QSize>
#include <QSizeF>

#include <optional>

namespace borealith::render {

inline constexpr qint64 kMinimumOutputLongEdge = framemodel::ExportConfiguration::kMinimumExportLongEdge;
inline constexpr qint64 kMaximumOutputLongEdge = framemodel::ExportConfiguration::kMaximumExportLongEdge;
inline constexpr qint64 kMinimumDecodeSize = 2400;
inline constexpr qint64 kDecodeFactor = 2;
inline constexpr qint64 kTiledRenderThreshold = 8000;
inline constexpr int kExportTileSize = 4096;
inline constexpr qint64 kNativeResolutionProbeLongEdge = 2048;

// E: the long edge the output is expected to need. The photo's own size (0) takes the larger
// recorded pixel side, or 15000 when none is recorded, unclamped; the others are held to 512…15000.
qint64 exportSourceTarget(const framemodel::ExportConfiguration& exportSettings, qint64 photoPixelWidth,
                          qint64 photoPixelHeight);

// D = min(max(2400, 2 × E), 15000).
qint64 exportDecodeSize(qint64 sourceTarget);

// The canvas long edge once the source is decoded at `decoded`: custom and fixed edges held to
// 512…15000; the photo's own size takes `nativeLongEdge` as it is when there is one, else the
// decoded image's longer side (at least 1). Sequence cards and magazine covers pass none.
qint64 exportCanvasLongEdge(const framemodel::ExportConfiguration& exportSettings, QSize decoded,
                            std::optional<qint64> nativeLongEdge = std::nullopt);

// Whole pixels with the longer side `longEdge`; the short side rounded up, at least 1.
QSize canvasSizeForAspect(double canvasAspect, qint64 longEdge);

// True when a canvas is large enough to be rendered in tiles.
bool rendersInTiles(QSize canvas);

using MagazineCoverShape = framemodel::MagazineOutputRatio;
// The cover for the long edge L: the height is L and the width the ratio times L rounded up.
QSize magazineCoverSize(MagazineCoverShape shape, qint64 longEdge);

// The canvas long edge at which the photo is drawn at its own width, from where a probe render
// at a 2048-pixel long edge drew it: `drawnWidth` pixels for a source `sourceWidth` wide.
// None when either is not positive; else rounded (halves away from zero) into 1…15000.
std::optional<qint64> nativeResolutionLongEdge(double sourceWidth, double drawnWidth);

// The size the photo is drawn at in a slot: the source scaled by max(zoom, 1) and by the smaller
// (fitted) or larger (filled) ratio of slot to source; empty when any side is not positive.
QSizeF drawnPhotoSize(QSizeF slot, QSizeF source, bool fitsPhoto, double zoomScale);

} // namespace borealith::render
