#pragma once

// A bin index over the canvas placements: the plane is cut into square bins (512 units in the
// browser) and each bin lists the placements whose frame touches it, so a viewport query visits
// only the bins it covers. Queries answer nearest to the rectangle's middle first and, when more
// placements match than the limit, keep the nearest one plus one per cell of an even grid over
// the rectangle, so a zoomed-out view stays covered edge to edge.
//
// An index is valid only for the placement list it was built from. Placement ids are unique
// within a list (one placement per photo).

#include "browser/spatial/SpatialPhotoPlacement.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace borealith::browser {

struct SpatialPhotoBin {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const SpatialPhotoBin&, const SpatialPhotoBin&) = default;
};

struct SpatialPhotoBinHash {
    std::size_t operator()(const SpatialPhotoBin& bin) const noexcept
    {
        return std::hash<std::uint64_t>()(std::uint64_t(bin.x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(bin.y));
    }
};

using SpatialPhotoBins = std::unordered_map<SpatialPhotoBin, std::vector<int>, SpatialPhotoBinHash>;

struct SpatialPhotoIndex {
    static constexpr double defaultBinSize = 512;
    static constexpr double minimumBinSize = 32;

    double binSize = defaultBinSize;
    // For each touched bin, the indexes of the placements touching it, ascending.
    SpatialPhotoBins bins;

    // The bin size is at least 32 (512 when not finite).
    static SpatialPhotoIndex build(const std::vector<SpatialPhotoPlacement>& placements,
                                   double binSize = defaultBinSize);
    // The bin of one coordinate: floor(v / size) within ±1e9; 0 when v is not finite.
    static std::int64_t bin(double value, double binSize);
};

// Whether a comes before b: its frame's middle is strictly nearer to `point`, or equally near
// with a lower photo index.
bool spatialDistanceOrder(const SpatialPhotoPlacement& a, const SpatialPhotoPlacement& b, QPointF point);

// The placements whose frame intersects `rect` grown by `margin` (a negative or non-finite
// margin counts as none), nearest to its middle first; at most `limit` of them, thinned as
// thinSpatialPlacements does when more match. Empty for a rectangle with a non-finite origin or
// a negative or non-finite size, an empty list or a limit below 1.
std::vector<SpatialPhotoPlacement> querySpatialIndex(const std::vector<SpatialPhotoPlacement>& placements,
                                                     const SpatialPhotoBins& bins, int limit, double binSize,
                                                     const QRectF& rect, double margin = 0);

// At most `limit` of `sorted` (ordered nearest to `center` first): the first one, then the
// nearest to the middle of each cell of an even grid over `rect` whose shape follows the
// rectangle's, then the nearest of the rest; ordered nearest first.
std::vector<SpatialPhotoPlacement> thinSpatialPlacements(const std::vector<SpatialPhotoPlacement>& sorted, int limit,
                                                         const QRectF& rect, QPointF center);

} // namespace borealith::browser
