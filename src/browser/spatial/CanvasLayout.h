#pragma once

// The free canvas's layout: every photo gets one tile centred on its stored centre, and photos
// without one are set out below the rest as a near-square block centred on x = 0 (a library
// without stored centres is one block centred on the origin). Computed once per photo list,
// never per frame.

#include "browser/spatial/SpatialPhotoCenter.h"
#include "browser/spatial/SpatialPhotoPlacement.h"

#include <QSizeF>
#include <QUuid>

#include <vector>

namespace borealith::browser {

namespace CanvasLayoutMetrics {
inline constexpr double tileSize = 210; // the long edge of a tile
inline constexpr double gap = 48;
} // namespace CanvasLayoutMetrics

// The tile of a photo of aspect `ratio` (width / height, already within 0.2 … 5) whose long
// edge is `tileSize`.
QSizeF spatialTileSize(double ratio, double tileSize);

// One placement per photo, in photo order. `ids` are distinct; `ratios` run parallel to them
// (a missing, non-positive or non-finite ratio counts as 1.5, others are kept within 0.2 … 5).
// The tile size is kept within 64 … 360 (210 when not finite) and the gap within 0 … 240
// (48 when not finite). Stored centres are used as they are.
std::vector<SpatialPhotoPlacement> canvasLayout(const std::vector<QUuid>& ids, const std::vector<double>& ratios,
                                                const SpatialCenters& stored,
                                                double tileSize = CanvasLayoutMetrics::tileSize,
                                                double gap = CanvasLayoutMetrics::gap);

} // namespace borealith::browser
