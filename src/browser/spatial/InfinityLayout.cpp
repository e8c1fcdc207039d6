/*
 * Turns a rectangle of the plane into a range of columns and rows, trims it to the allowed number
 * of cells and emits one placement for each cell left. Nothing is kept between calls: with the
 * same photos and cell sizes, overlapping rectangles agree on the cells they share.
 */
#include "browser/spatial/InfinityLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace borealith::browser {

namespace {

double wallRatio(const std::vector<double>& ratios, std::int64_t index)
{
    if (index < 0 || index >= std::int64_t(ratios.size())) return 1.5;
    const double ratio = ratios[std::size_t(index)];
    // std::clamp would return a NaN unchanged, as it compares false with both bounds.
    if (std::isnan(ratio)) return 0.2;
    return std::clamp(ratio, 0.2, 5.0);
}

// Drops the first and, while more than two remain, the last of a range.
void shrink(std::int64_t& first, std::int64_t& last)
{
    // Of three cells the middle one stays; of two only the first goes, since dropping both would
    // leave none.
    const bool dropsLast = last - first + 1 > 2;
    ++first;
    if (dropsLast) --last;
}

} // namespace

std::vector<TilePlacement> infinityLayout(int count, const std::vector<double>& ratios, int maximumCells,
                                          const QRectF& rect, double cellWidth, double cellHeight, double gap)
{
    std::vector<TilePlacement> placements;
    if (count < 1 || maximumCells < 1) return placements;
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()) || rect.width() <= 0 || rect.height() <= 0)
        return placements;
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y())) return placements;

    const double pitchX = cellWidth + gap;
    const double pitchY = cellHeight + gap;
    // Rounding down keeps cells left of zero apart: with a pitch of 224, x = -10 gives column -1,
    // not 0.
    std::int64_t c0 = std::int64_t(std::floor(rect.left() / pitchX));
    std::int64_t c1 = std::int64_t(std::floor(rect.right() / pitchX));
    std::int64_t r0 = std::int64_t(std::floor(rect.top() / pitchY));
    std::int64_t r1 = std::int64_t(std::floor(rect.bottom() / pitchY));
    for (;;) {
        const std::int64_t columns = c1 - c0 + 1;
        const std::int64_t rows = r1 - r0 + 1;
        // With 220 allowed, 20 × 15 cells shrink to 18, 16 and then 14 columns, 210 cells.
        if (columns * rows <= maximumCells) break;
        if (columns >= 2 && columns >= rows)
            shrink(c0, c1);
        else if (rows >= 2)
            shrink(r0, r1);
        else
            break;
    }

    const double cellAspect = cellWidth / cellHeight;
    placements.reserve(std::size_t((c1 - c0 + 1) * (r1 - r0 + 1)));
    for (std::int64_t row = r0; row <= r1; ++row) {
        for (std::int64_t column = c0; column <= c1; ++column) {
            // The remainder takes the dividend's sign: with 10 photos, row 0 and column -1 give
            // -7, which becomes photo 3.
            std::int64_t index = (31 * row + 17 * column) % count;
            if (index < 0) index += count;
            const double ratio = wallRatio(ratios, index);
            const QSizeF size =
                ratio >= cellAspect ? QSizeF(cellWidth, cellWidth / ratio) : QSizeF(cellHeight * ratio, cellHeight);
            const QRectF frame(double(column) * pitchX + (cellWidth - size.width()) / 2,
                               double(row) * pitchY + (cellHeight - size.height()) / 2, size.width(), size.height());
            placements.push_back(
                {QString::number(column) + QLatin1Char(':') + QString::number(row), int(index), frame});
        }
    }
    return placements;
}

} // namespace borealith::browser
