/*
 * Answers position queries on a finished grid layout: which photos a rectangle may touch, which
 * photo holds a point, and which lies nearest to one. The two point queries first narrow the
 * photos with indexRange, then test the candidates frame by frame. indexRange binary-searches the
 * frames for the waterfall and the rows for the justified style, so both need ascending vertical
 * order. Ranges are half open, and an empty one means no candidates.
 */
#include "browser/grid/GridLayout.h"

#include <algorithm>
#include <limits>

namespace borealith::browser {

namespace {

IndexRange waterfallRange(const GridLayout& layout, const QRectF& rect)
{
    // Frames' tops never decrease with the index (each photo goes to the lowest column), so a
    // photo starting up to one tallest item above the rectangle is the earliest that can reach it.
    const auto& frames = layout.frames;
    // With a tallest item of 300 and a rectangle top of 1000, the search starts at tops of 700; a
    // photo starting at 690 ends by 990 and cannot reach it. Photos within the range may still
    // miss the rectangle, since short ones end earlier.
    const double from = rect.top() - layout.maxItemHeight;
    // The comparison with this bound is strict, so the small margin keeps a photo whose top lies
    // exactly on the bottom edge.
    const double to = rect.bottom() + 0.001;
    const auto low =
        std::partition_point(frames.begin(), frames.end(), [from](const QRectF& f) { return f.top() < from; });
    const auto high = std::partition_point(low, frames.end(), [to](const QRectF& f) { return f.top() < to; });
    if (low >= high) return {};
    return {int(low - frames.begin()), int(high - frames.begin())};
}

IndexRange justifiedRange(const GridLayout& layout, const QRectF& rect)
{
    const auto& rows = layout.rows;
    const auto first = std::partition_point(
        rows.begin(), rows.end(), [&rect](const GridLayout::Row& row) { return row.minY + row.height < rect.top(); });
    // A rectangle that falls wholly in the gap between two rows ends here, because the first row
    // not above it already starts below it.
    if (first == rows.end() || first->minY > rect.bottom()) return {};
    auto last = first;
    while (last + 1 != rows.end() && (last + 1)->minY <= rect.bottom()) ++last;
    return {first->range.lower, last->range.upper};
}

double squaredDistance(const QRectF& frame, QPointF point)
{
    // At most one outer term is positive: for a frame from 0 to 100 and x = 130 the terms are
    // -130, 0 and 30. Inside the frame the zero wins, so the distance is 0.
    const double dx = std::max({frame.left() - point.x(), 0.0, point.x() - frame.right()});
    const double dy = std::max({frame.top() - point.y(), 0.0, point.y() - frame.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

// Left and top edges belong to the frame, right and bottom edges do not, so a point on an edge
// shared by two frames matches one of them.
bool frameContains(const QRectF& frame, QPointF point)
{
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
        point.y() < frame.bottom();
}

IndexRange GridLayout::indexRange(const QRectF& rect) const
{
    // Written as a negation so that a NaN height is turned away along with zero and negative ones.
    if (!(rect.height() > 0)) return {};
    if (style == GridLayoutStyle::waterfall) return frames.empty() ? IndexRange{} : waterfallRange(*this, rect);
    return rows.empty() ? IndexRange{} : justifiedRange(*this, rect);
}

std::optional<int> GridLayout::index(QPointF point) const
{
    // The range search looks at vertical extent alone, so x and width are arbitrary here; the
    // height must be above zero or the range comes back empty.
    const IndexRange candidates = indexRange(QRectF(0, point.y(), 1, 1));
    for (int i = candidates.lower; i < candidates.upper; ++i)
        if (frameContains(frames[std::size_t(i)], point)) return i;
    return std::nullopt;
}

std::optional<int> GridLayout::nearestIndex(QPointF point) const
{
    if (frames.empty()) return std::nullopt;
    IndexRange candidates = indexRange(QRectF(0, point.y() - rowHeight, 1, 2 * rowHeight));
    // With no photo in the band of one row height either way, such as far below the end of the
    // wall, the last photo is the sole candidate.
    if (candidates.isEmpty()) candidates = {int(frames.size()) - 1, int(frames.size())};
    std::optional<int> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = candidates.lower; i < candidates.upper; ++i) {
        const double distance = squaredDistance(frames[std::size_t(i)], point);
        // The strict comparison leaves a tie with the lower index.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace borealith::browser
