#pragma once

// The geometry of the photo wall, computed from nothing but the photos' aspect ratios, the
// width and a target row height: justified rows (every full row fills the width, one height
// per row) or waterfall columns (each photo at the top of the shortest column). Pure values;
// the browser recomputes one on every relayout and asks it which photos meet the visible area.
//
// Coordinates grow right and down from the wall's top-left corner.

#include "browser/model/GridLayoutStyle.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace borealith::browser {

// A half-open range of photo indexes.
struct IndexRange {
    int lower = 0;
    int upper = 0;

    bool isEmpty() const { return upper <= lower; }
    int count() const { return isEmpty() ? 0 : upper - lower; }
    bool contains(int index) const { return index >= lower && index < upper; }
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

struct GridInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

struct GridLayout {
    struct Row {
        IndexRange range;
        double minY = 0;
        double height = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };

    std::vector<QRectF> frames; // one per photo, in photo order
    std::vector<Row> rows; // justified rows, top to bottom; empty for a waterfall
    double contentHeight = 0; // bottom inset included
    double width = 0; // the full width laid out for, insets included
    double rowHeight = 0; // the target row height (a waterfall's target column width)
    GridLayoutStyle style = GridLayoutStyle::justified;
    double maxItemHeight = 0; // the tallest waterfall frame; 0 when justified

    static GridLayout empty() { return {}; }
    static GridLayout justified(const std::vector<double>& aspectRatios, double width, double rowHeight, double spacing,
                                GridInsets insets);
    static GridLayout waterfall(const std::vector<double>& aspectRatios, double width, double rowHeight, double spacing,
                                GridInsets insets);
    // The one that matches `style`.
    static GridLayout make(GridLayoutStyle style, const std::vector<double>& aspectRatios, double width,
                           double rowHeight, double spacing, GridInsets insets);

    // The photos whose frames may meet `rect`, as one contiguous range (candidates: a waterfall's
    // range can hold photos beside or above the rectangle). Binary searches, never a full scan.
    IndexRange indexRange(const QRectF& rect) const;
    // The photo whose frame contains `point` (left and top edges in, right and bottom out).
    std::optional<int> index(QPointF point) const;
    // The photo whose frame is closest to `point`, searched one row height above and below it;
    // the last photo when that band holds none. Ties go to the lower index.
    std::optional<int> nearestIndex(QPointF point) const;

    friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

// A frame's containment as the wall counts it: left and top edges inside, right and bottom out.
bool frameContains(const QRectF& frame, QPointF point);

} // namespace borealith::browser
