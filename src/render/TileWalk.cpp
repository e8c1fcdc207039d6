/*
 * Rounds a canvas up to whole pixels and cuts it into a grid of tiles.
 */
#include "render/TileWalk.h"

#include <algorithm>
#include <cmath>

namespace borealith::render {

QSize tiledCanvasSize(QSizeF canvas)
{
    // NaN and negative sides fail the comparison and give 0; huge ones are capped before the cast
    // to int.
    auto side = [](double value) { return value > 0 ? int(std::min(std::ceil(value), double(INT32_MAX))) : 0; };
    return QSize(side(canvas.width()), side(canvas.height()));
}

QList<QRect> tileWalk(QSize canvas, int tileSize)
{
    QList<QRect> tiles;
    if (canvas.width() <= 0 || canvas.height() <= 0) return tiles;
    const int side = std::max(kMinimumTileSize, tileSize);
    // 64-bit counters can step past the edge without overflow. A 600 x 300 canvas with side 256
    // gives widths 256, 256, 88 and heights 256, 44.
    for (qint64 y = 0; y < canvas.height(); y += side)
        for (qint64 x = 0; x < canvas.width(); x += side)
            tiles.append(QRect(int(x), int(y), int(std::min<qint64>(canvas.width() - x, side)),
                               int(std::min<qint64>(canvas.height() - y, side))));
    return tiles;
}

} // namespace borealith::render
