#pragma once

// The tile pass of the grid for one visible area: placements for the photos within 1.5 visible
// heights above and below it (found by binary search, never a scan), images asked for within
// 0.75 heights, the grid's corner radius and ring width.

#include "browser/grid/GridLayout.h"
#include "browser/tiles/TilePass.h"

#include <QString>

#include <vector>

namespace borealith::browser {

// `keys` holds each photo's placement key, in photo order.
TilePass gridTilePass(const GridLayout& layout, const std::vector<QString>& keys, const QRectF& visible,
                      double pixelsPerUnit, bool deferTierChanges);

} // namespace borealith::browser
