#pragma once

// The order and extent of the tiles of a large render: rows from the top, left to right, each
// tile at most `tileSize` square (never below 256), the last row and column cut to the canvas.

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace borealith::render {

inline constexpr int kMinimumTileSize = 256;

// The whole-pixel canvas of a floating-point size: each side rounded up.
QSize tiledCanvasSize(QSizeF canvas);

// The tiles covering `canvas`, in render order; empty when the canvas has no pixels.
QList<QRect> tileWalk(QSize canvas, int tileSize);

} // namespace borealith::render
