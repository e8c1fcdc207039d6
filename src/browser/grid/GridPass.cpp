/*
 * Turns a grid layout and the visible rectangle into a tile pass, with placements reaching further
 * out than the area whose images are wanted.
 */
#include "browser/grid/GridPass.h"

#include "browser/grid/GridSettings.h"

namespace borealith::browser {

TilePass gridTilePass(const GridLayout& layout, const std::vector<QString>& keys, const QRectF& visible,
                      double pixelsPerUnit, bool deferTierChanges)
{
    const double height = visible.height();
    // For a visible area from 1000 to 1800, placements are sought from -200 to 3000 and images
    // from 400 to 2400.
    const IndexRange candidates = layout.indexRange(visible.adjusted(0, -1.5 * height, 0, 1.5 * height));
    TilePass pass;
    pass.placements.reserve(std::size_t(candidates.count()));
    // `keys` is indexed by photo without a check, so it must cover each index in the range.
    for (int i = candidates.lower; i < candidates.upper; ++i)
        pass.placements.push_back({keys[std::size_t(i)], i, layout.frames[std::size_t(i)]});
    pass.visibleRect = visible;
    pass.materializeRect = visible.adjusted(0, -0.75 * height, 0, 0.75 * height);
    pass.pixelsPerUnit = pixelsPerUnit;
    pass.cornerRadius = GridMetrics::cornerRadius;
    pass.ringWidth = GridMetrics::ringWidth;
    pass.deferTierChanges = deferTierChanges;
    return pass;
}

} // namespace borealith::browser
