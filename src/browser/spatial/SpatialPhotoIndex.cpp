/*
 * Finds the photos whose frames meet a rectangle and, when there are more than a limit, picks a
 * subset spread over it. Building files each placement's list position under the square bins its
 * frame touches; a query gathers positions from the bins in range, tests the real frames and
 * orders the matches by distance from the middle. Too many matches go through a grid that keeps
 * one photo per cell. Since bins hold positions, a query needs the same placement list, in the
 * same order, and the bin size stored in the index.
 */
#include "browser/spatial/SpatialPhotoIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace borealith::browser {

namespace {

// Beyond this many bins a query walks the index's entries instead of the bins of its range.
constexpr std::int64_t maxVisitedBins = 4096;

// Left squared, as only the order of distances matters and a root would not change it.
double squaredDistance(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// A matching placement with its sort key, so the key is computed once per placement.
struct Candidate {
    double distance = 0; // squared, from the frame's middle to the query's middle
    int photoIndex = 0;
    int position = 0; // in the placement list

    // Nearest first, with photoIndex deciding between equal distances; position takes no part.
    bool operator<(const Candidate& other) const
    {
        if (distance != other.distance) return distance < other.distance;
        return photoIndex < other.photoIndex;
    }
};

Candidate candidate(const SpatialPhotoPlacement& placement, int position, QPointF center)
{
    return {squaredDistance(placement.frame.center(), center), placement.photoIndex, position};
}

// How many columns per row the thinning grid gets: the rectangle's width / height, bounded.
double thinningAspect(double width, double height)
{
    if (width > 0 && height > 0) {
        const double aspect = width / height;
        return std::isfinite(aspect) ? std::clamp(aspect, 1e-4, 1e4) : 1e4;
    }
    // A rectangle without height gets a single row, one without width a single column. With 100
    // cells to fill, the ratio 1e4 gives a root of 1000, cut to 100 columns, and 1e-4 gives 0.1,
    // raised to 1.
    if (width > 0) return 1e4;
    if (height > 0) return 1e-4;
    return 1;
}

// The cell of one coordinate along an axis of the grid; none when it lies outside the rectangle.
std::optional<int> thinningCell(double value, double origin, double length, int cells)
{
    // On an axis without length every value shares one cell, and the range test is skipped.
    if (length <= 0) return cells / 2;
    if (value < origin || value > origin + length) return std::nullopt;
    // The far edge counts as inside and would land one past the end: with origin 0, length 100 and
    // 5 cells, 45 gives cell 2, while 100 gives 5 and is brought back to 4.
    return std::min(cells - 1, int((value - origin) / length * cells));
}

double thinningCellMiddle(int cell, double origin, double length, int cells, double fallback)
{
    // Cell 2 of 5 over a length of 100 has its middle at 100 × 2.5 / 5 = 50.
    return length > 0 ? origin + length * (cell + 0.5) / cells : fallback;
}

// The thinning itself. `candidates` are ordered nearest first at least as far as the first
// 2 × limit; the rest may follow in any order (only the first ones are ever taken in order).
std::vector<SpatialPhotoPlacement> thin(const std::vector<SpatialPhotoPlacement>& placements,
                                        const std::vector<Candidate>& candidates, int limit, const QRectF& rect,
                                        QPointF center)
{
    if (candidates.empty() || limit < 1) return {};
    if (limit == 1) return {placements[std::size_t(candidates.front().position)]};

    const double width = rect.width();
    const double height = rect.height();
    const std::size_t wanted = std::min(candidates.size(), std::size_t(limit));
    // One place is set aside for the candidate nearest the centre, which is kept whatever the grid
    // picks.
    const int toFill = int(wanted) - 1;
    // Shapes the cells roughly square: 100 places in a 400 × 100 rectangle give √(100 × 4) = 20
    // columns and 5 rows. Rounding down both times keeps columns × rows within `toFill`, so the
    // cell winners plus the nearest candidate never exceed `wanted`; a larger grid would break the
    // limit, as the loop over the cells does not check it. The lower bound of 1 covers a single
    // candidate, where `toFill` is 0.
    const int columns = std::max(1, std::min(toFill, int(std::sqrt(toFill * thinningAspect(width, height)))));
    const int rows = std::max(1, toFill / columns);

    std::vector<int> best(std::size_t(columns * rows), -1); // index into `candidates`
    std::vector<double> bestDistance(best.size(), std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const QPointF middle = placements[std::size_t(candidates[i].position)].frame.center();
        // NaN would slip through the range comparisons in thinningCell and reach a conversion to
        // int, which is undefined for it.
        if (!std::isfinite(middle.x()) || !std::isfinite(middle.y())) continue;
        const auto column = thinningCell(middle.x(), rect.left(), width, columns);
        const auto row = thinningCell(middle.y(), rect.top(), height, rows);
        // A frame can reach into the area while its middle lies outside the rectangle; such a
        // photo wins no cell but can still be kept as the nearest or as a filler.
        if (!column || !row) continue;
        const QPointF cellMiddle(thinningCellMiddle(*column, rect.left(), width, columns, center.x()),
                                 thinningCellMiddle(*row, rect.top(), height, rows, center.y()));
        const double distance = squaredDistance(middle, cellMiddle);
        const std::size_t cell = std::size_t(*row * columns + *column);
        // The photo closest to the cell's middle wins, and a tie goes to the lower photoIndex, so
        // that the unordered tail of the candidates does not decide it.
        if (distance < bestDistance[cell] ||
            (distance == bestDistance[cell] &&
             candidates[i].photoIndex < candidates[std::size_t(best[cell])].photoIndex)) {
            best[cell] = int(i);
            bestDistance[cell] = distance;
        }
    }

    std::vector<Candidate> kept;
    kept.reserve(wanted);
    std::vector<char> isKept(placements.size(), 0);
    // The nearest candidate may also win its cell, and the filling loop meets winners again;
    // marking by list position keeps each placement once.
    const auto keep = [&](const Candidate& c) {
        if (isKept[std::size_t(c.position)]) return;
        isKept[std::size_t(c.position)] = 1;
        kept.push_back(c);
    };
    keep(candidates.front());
    for (int cell : best)
        if (cell >= 0) keep(candidates[std::size_t(cell)]);
    // Cells without a photo leave places free, which go to the nearest candidates not yet kept.
    // Every candidate visited here is in `kept` afterwards, so the loop visits at most `wanted` of
    // them and stays within the ordered part.
    for (std::size_t i = 0; i < candidates.size() && kept.size() < wanted; ++i) keep(candidates[i]);

    // Winners were added cell by cell, so the nearest-first order has to be restored.
    std::sort(kept.begin(), kept.end());
    std::vector<SpatialPhotoPlacement> result;
    result.reserve(kept.size());
    for (const Candidate& c : kept) result.push_back(placements[std::size_t(c.position)]);
    return result;
}

} // namespace

std::int64_t SpatialPhotoIndex::bin(double value, double binSize)
{
    if (!std::isfinite(value)) return 0;
    // Rounds down rather than towards zero: with bins of 100, 250 falls in bin 2 and -10 in bin
    // -1, not in bin 0 beside 10.
    const double bin = std::floor(value / binSize);
    if (std::isnan(bin)) return 0;
    // The bounds keep the conversion in range and the bin counts computed from these numbers far
    // from overflow.
    return std::int64_t(std::clamp(bin, -1e9, 1e9));
}

SpatialPhotoIndex SpatialPhotoIndex::build(const std::vector<SpatialPhotoPlacement>& placements, double binSize)
{
    SpatialPhotoIndex index;
    // A finite size that is too small, zero or negative becomes the minimum, so the stored size
    // can differ from the one passed in.
    index.binSize = std::isfinite(binSize) ? std::max(binSize, minimumBinSize) : defaultBinSize;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const QRectF& frame = placements[i].frame;
        const std::int64_t x0 = bin(frame.left(), index.binSize);
        const std::int64_t x1 = bin(frame.right(), index.binSize);
        const std::int64_t y0 = bin(frame.top(), index.binSize);
        const std::int64_t y1 = bin(frame.bottom(), index.binSize);
        // Both ends are included: with bins of 100, a frame from 90 to 210 is filed in columns 0,
        // 1 and 2.
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x) index.bins[{x, y}].push_back(int(i));
    }
    return index;
}

bool spatialDistanceOrder(const SpatialPhotoPlacement& a, const SpatialPhotoPlacement& b, QPointF point)
{
    // The position is 0 for both because the comparison ignores it.
    return candidate(a, 0, point) < candidate(b, 0, point);
}

std::vector<SpatialPhotoPlacement> querySpatialIndex(const std::vector<SpatialPhotoPlacement>& placements,
                                                     const SpatialPhotoBins& bins, int limit, double binSize,
                                                     const QRectF& rect, double margin)
{
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || placements.empty() || limit < 1) return {};
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()) || rect.width() < 0 || rect.height() < 0)
        return {};

    // A negative or non-finite margin counts as none. The margin is equal on opposite sides, so
    // the middle stays that of `rect`.
    const QRectF query = std::isfinite(margin) && margin >= 0 ? rect.adjusted(-margin, -margin, margin, margin) : rect;
    const QPointF center = query.center();

    const std::int64_t x0 = SpatialPhotoIndex::bin(query.left(), binSize);
    const std::int64_t x1 = SpatialPhotoIndex::bin(query.right(), binSize);
    const std::int64_t y0 = SpatialPhotoIndex::bin(query.top(), binSize);
    const std::int64_t y1 = SpatialPhotoIndex::bin(query.bottom(), binSize);
    const std::int64_t columns = x1 - x0 + 1;
    const std::int64_t rows = y1 - y0 + 1;

    // A frame that spans several bins turns up once per bin; this lets it be tested and collected
    // only once.
    std::vector<char> seen(placements.size(), 0);
    std::vector<Candidate> candidates;
    const auto collect = [&](const std::vector<int>& indexes) {
        for (int index : indexes) {
            if (index < 0 || std::size_t(index) >= placements.size() || seen[std::size_t(index)]) continue;
            seen[std::size_t(index)] = 1;
            // Sharing a bin only means being near, so the frame itself is tested.
            if (placements[std::size_t(index)].frame.intersects(query))
                candidates.push_back(candidate(placements[std::size_t(index)], index, center));
        }
    };
    // True when the range holds more than 4096 bins: 64 rows by 64 columns are still looked up one
    // by one, as 4096 / 64 is not below 64, while 65 columns switch to walking the existing bins.
    // A zoomed-out view can span far more bins than hold photos.
    if (rows > maxVisitedBins || maxVisitedBins / rows < columns) {
        for (const auto& [bin, indexes] : bins)
            if (bin.x >= x0 && bin.x <= x1 && bin.y >= y0 && bin.y <= y1) collect(indexes);
    } else {
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x)
                if (const auto found = bins.find({x, y}); found != bins.end()) collect(found->second);
    }

    if (candidates.size() <= std::size_t(limit)) {
        std::sort(candidates.begin(), candidates.end());
        std::vector<SpatialPhotoPlacement> result;
        result.reserve(candidates.size());
        for (const Candidate& c : candidates) result.push_back(placements[std::size_t(c.position)]);
        return result;
    }
    // Thinning takes the first ones in order and looks at the others only per cell: ordering the
    // first 2 × limit is enough, and far cheaper than ordering a whole zoomed-out library.
    const std::size_t ordered = std::min(candidates.size(), std::size_t(limit) * 2);
    std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(ordered), candidates.end());
    // Gets `rect` without the margin, so the grid spreads photos over the area asked for, while
    // photos in the margin serve only as the nearest or as fillers.
    return thin(placements, candidates, limit, rect, center);
}

// Does no sorting of its own: the list must already run nearest first from `center`, at least for
// its first 2 × limit entries, or the photo kept as nearest and the fillers will be the wrong
// ones.
std::vector<SpatialPhotoPlacement> thinSpatialPlacements(const std::vector<SpatialPhotoPlacement>& sorted, int limit,
                                                         const QRectF& rect, QPointF center)
{
    std::vector<Candidate> candidates;
    candidates.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) candidates.push_back(candidate(sorted[i], int(i), center));
    return thin(sorted, candidates, limit, rect, center);
}

} // namespace borealith::browser
