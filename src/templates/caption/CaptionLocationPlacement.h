#pragma once

// Where the caption templates put the location line so that it never lies on a caption row.

#include <vector>

namespace borealith::templates {

// The drawn extent of one line of text, in canvas points (y down).
struct TextExtent {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// The centre y of the location line whose text covers `line` at its preferred place. It stays
// there unless it would lie on one of `rows`; then it moves the shortest distance that clears
// every row it shares width with, just above the highest of them or just below the lowest,
// keeping inside 0 … canvasHeight. When neither place fits on the canvas it stays.
double clearLocationCentre(const TextExtent& line, const std::vector<TextExtent>& rows, double canvasHeight);

} // namespace borealith::templates
