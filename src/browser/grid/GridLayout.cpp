/*
 * Computes a frame for each photo from its aspect ratio, either in rows or in columns. Both
 * layouts begin with start(), which fills the common fields and finishes the cases where nothing
 * can be placed. Justified rows are planned first and then turned into frames from the top down,
 * while the waterfall places photos one by one and tracks how far each column has grown. Both add
 * a spacing after every item they stack and take the last one off the content height.
 */
#include "browser/grid/GridLayout.h"

#include "library/PhotoGridJustifiedRow.h"

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

constexpr int kMaxPhotosPerRow = 64;
// Far beyond any screen; keeps an absurd width from allocating millions of columns.
constexpr double kMaxColumns = 4096;

// The layout's own fields, and the finished layout when there is nothing to place: no room
// (only the insets count) or an endless width (every frame is the zero rectangle).
std::pair<GridLayout, bool> start(GridLayoutStyle style, std::size_t count, double width, double rowHeight,
                                  double spacing, GridInsets insets)
{
    GridLayout layout;
    layout.contentHeight = insets.top + insets.bottom;
    layout.width = width;
    layout.rowHeight = rowHeight;
    layout.style = style;
    const double available = width - insets.left - insets.right;
    // Written as a negation so that a NaN width or row height also ends here. No frames are made
    // even when there are photos, so the number of frames can be smaller than the number of
    // photos.
    if (!(available > 1 && rowHeight > 1 && count > 0)) return {std::move(layout), true};
    if (!std::isfinite(available)) {
        layout.frames.assign(count, QRectF());
        layout.contentHeight -= spacing;
        return {std::move(layout), true};
    }
    return {std::move(layout), false};
}

// Zero and negative ratios become 0.1, NaN and infinities 1.5, so a row's total stays above zero
// and planRows can divide by it.
double justifiedRatio(double ratio)
{
    return std::isfinite(ratio) ? std::clamp(ratio, 0.1, 10.0) : 1.5;
}

double waterfallRatio(double ratio)
{
    return std::isfinite(ratio) ? std::clamp(ratio, 0.2, 5.0) : 1.5;
}

// Rows planned from photo 0 on: each closes once its justified height has come down to the
// target (or at 64 photos); the last row keeps the target height instead of stretching.
std::vector<library::PhotoGridJustifiedRow> planRows(const std::vector<double>& ratios, double available,
                                                     double rowHeight, double spacing)
{
    // Lower limit for any row: a target of 100 gives 60, a target of 30 gives 24 rather than 18.
    const double minHeight = std::max(0.6 * rowHeight, 24.0);
    const std::size_t count = ratios.size();
    std::vector<library::PhotoGridJustifiedRow> plan;
    plan.reserve(std::max<std::size_t>(1, count / 5));
    std::size_t rowStart = 0;
    double total = 0;
    for (std::size_t photo = 0; photo < count; ++photo) {
        total += justifiedRatio(ratios[photo]);
        const double position = double(photo - rowStart);
        const double room = available - position * spacing;
        // The height at which the photos so far fill the width, gaps deducted. With 1000
        // available, spacing 4, target 200 and ratios of 1.5, three photos give 992 / 4.5 = 220.4
        // and the row stays open; a fourth gives 988 / 6 = 164.7 and closes it.
        const double justifiedHeight = room < 1 ? 1 / total : room / total;
        const bool isLast = photo + 1 == count;
        double height = 0;
        if (isLast) {
            // The last row may shrink but does not stretch: three such photos keep 200 and end at
            // 908 of the 1000.
            height =
                justifiedHeight < rowHeight ? std::max(minHeight, justifiedHeight) : std::max(minHeight, rowHeight);
        } else if (justifiedHeight <= rowHeight || photo - rowStart + 1 >= kMaxPhotosPerRow) {
            height = std::max(minHeight, justifiedHeight);
        } else {
            continue;
        }
        library::PhotoGridJustifiedRow row;
        row.lowerBound = qint64(rowStart);
        row.upperBound = qint64(photo + 1);
        row.height = height;
        row.itemWidths.reserve(photo + 1 - rowStart);
        for (std::size_t i = rowStart; i <= photo; ++i) row.itemWidths.push_back(justifiedRatio(ratios[i]) * height);
        plan.push_back(std::move(row));
        // The next row starts where this one ended, and the last photo always closes a row, so the
        // rows cover every photo once and in order.
        rowStart = photo + 1;
        total = 0;
    }
    return plan;
}

} // namespace

GridLayout GridLayout::justified(const std::vector<double>& aspectRatios, double width, double rowHeight,
                                 double spacing, GridInsets insets)
{
    auto [layout, finished] = start(GridLayoutStyle::justified, aspectRatios.size(), width, rowHeight, spacing, insets);
    if (finished) return layout;
    const double available = width - insets.left - insets.right;

    const std::vector<library::PhotoGridJustifiedRow> plan = planRows(aspectRatios, available, rowHeight, spacing);
    layout.frames.reserve(aspectRatios.size());
    layout.rows.reserve(plan.size());
    double y = insets.top;
    for (const library::PhotoGridJustifiedRow& row : plan) {
        double x = insets.left;
        for (double itemWidth : row.itemWidths) {
            layout.frames.emplace_back(x, y, itemWidth, row.height);
            x += itemWidth + spacing;
        }
        layout.rows.push_back({{int(row.lowerBound), int(row.upperBound)}, y, row.height});
        y += row.height + spacing;
    }
    // Rows of 150 and 200 with insets of 10 and spacing 4 leave y at 368, so the height is 10 +
    // 368 - 4 = 374.
    layout.contentHeight = insets.bottom + y - spacing;
    return layout;
}

GridLayout GridLayout::waterfall(const std::vector<double>& aspectRatios, double width, double rowHeight,
                                 double spacing, GridInsets insets)
{
    auto [layout, finished] = start(GridLayoutStyle::waterfall, aspectRatios.size(), width, rowHeight, spacing, insets);
    if (finished) return layout;
    const double available = width - insets.left - insets.right;

    // One extra spacing makes each column count as width plus gap: 1004 / 204 = 4.9 rounds to 5
    // columns of 196.8. A narrow wall can round to 0, and the clamp to 1 keeps the column
    // arithmetic and the search below valid.
    const double columnCount = std::round((available + spacing) / (rowHeight + spacing));
    const auto columns = std::size_t(std::clamp(columnCount, 1.0, kMaxColumns));
    const double columnWidth = (available - double(columns - 1) * spacing) / double(columns);
    std::vector<double> running(columns, insets.top);
    layout.frames.reserve(aspectRatios.size());
    for (double ratio : aspectRatios) {
        const double height = std::round(columnWidth / waterfallRatio(ratio));
        // On a tie the leftmost column wins, so the first photos fill the top from left to right.
        const auto shortest = std::size_t(std::min_element(running.begin(), running.end()) - running.begin());
        layout.frames.emplace_back(insets.left + double(shortest) * (columnWidth + spacing), running[shortest],
                                   columnWidth, height);
        running[shortest] += height + spacing;
        layout.maxItemHeight = std::max(layout.maxItemHeight, height);
    }
    layout.contentHeight = insets.bottom + *std::max_element(running.begin(), running.end()) - spacing;
    return layout;
}

GridLayout GridLayout::make(GridLayoutStyle style, const std::vector<double>& aspectRatios, double width,
                            double rowHeight, double spacing, GridInsets insets)
{
    return style == GridLayoutStyle::waterfall ? waterfall(aspectRatios, width, rowHeight, spacing, insets)
                                               : justified(aspectRatios, width, rowHeight, spacing, insets);
}

} // namespace borealith::browser
