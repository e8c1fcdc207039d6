#pragma once

#include <QtGlobal>

#include <vector>

namespace borealith::library {

// One row of the justified grid: the half-open range of positions in the displayed list, the
// row's height in points and each photo's width in order. Identified by the range's lower bound.
struct PhotoGridJustifiedRow {
    qint64 lowerBound = 0;
    qint64 upperBound = 0;
    double height = 0;
    std::vector<double> itemWidths;

    qint64 id() const { return lowerBound; }
    qint64 count() const { return upperBound - lowerBound; }

    friend bool operator==(const PhotoGridJustifiedRow&, const PhotoGridJustifiedRow&) = default;
};

} // namespace borealith::library
