#pragma once

// The endless wall's layout: the plane is cut into equal cells and each cell shows a photo chosen
// by a fixed hash of its column and row, so the wall repeats without end in every direction and
// the same cell always shows the same photo under the same key. Only the cells inside the asked
// rectangle are produced, never more than a given number: a larger area shrinks towards its
// middle, the longer side first.

#include "browser/tiles/TilePass.h"

#include <QRectF>

#include <vector>

namespace borealith::browser {

namespace InfinityLayoutMetrics {
inline constexpr double cellWidth = 210;
inline constexpr double cellHeight = 164;
inline constexpr double gap = 14;
inline constexpr int maximumCells = 220;
} // namespace InfinityLayoutMetrics

// The cells meeting `rect` (plane coordinates), row by row, each keyed "column:row" and holding
// photo (31 × row + 17 × column) mod `count`, centred in its cell at its aspect ratio (`ratios`
// by photo index, within 0.2 … 5; 1.5 when missing). Empty for no photos, a maximum below 1 or a
// rectangle without a finite positive size. The rectangle's coordinates stay within about ±1e9.
std::vector<TilePlacement> infinityLayout(int count, const std::vector<double>& ratios, int maximumCells,
                                          const QRectF& rect, double cellWidth = InfinityLayoutMetrics::cellWidth,
                                          double cellHeight = InfinityLayoutMetrics::cellHeight,
                                          double gap = InfinityLayoutMetrics::gap);

} // namespace borealith::browser
