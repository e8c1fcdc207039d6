/*
 * Finds a height for the location line that clears the caption rows, trying the place above them
 * and the place below.
 */
#include "templates/caption/CaptionLocationPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace borealith::templates {

double clearLocationCentre(const TextExtent& line, const std::vector<TextExtent>& rows, double canvasHeight)
{
    const double preferred = (line.top + line.bottom) / 2;
    const double height = line.bottom - line.top;
    if (!std::isfinite(preferred) || !std::isfinite(height)) return preferred;

    // Only rows that share some width with the line can ever lie on it.
    std::vector<TextExtent> inTheWay;
    for (const TextExtent& row : rows)
        if (row.left < line.right && row.right > line.left) inTheWay.push_back(row);
    const auto liesOn = [&](const TextExtent& row) { return line.top < row.bottom && line.bottom > row.top; };
    // Strict comparisons let edges touch, so a line set flush against a row counts as clear.
    if (std::none_of(inTheWay.begin(), inTheWay.end(), liesOn)) return preferred;

    // Spans all the rows in the way, not just the one hit, so the move cannot land on a neighbour.
    double top = inTheWay.front().top, bottom = inTheWay.front().bottom;
    for (const TextExtent& row : inTheWay) {
        top = std::min(top, row.top);
        bottom = std::max(bottom, row.bottom);
    }
    std::optional<double> best;
    const auto consider = [&](double centre) {
        if (centre - height / 2 < 0 || centre + height / 2 > canvasHeight) return;
        // On a tie the place above wins, being tried first: a line at 100 to 120 with rows from 90
        // to 130 could centre on 80 or 140, and takes 80.
        if (!best || std::abs(centre - preferred) < std::abs(*best - preferred)) best = centre;
    };
    consider(top - height / 2);
    consider(bottom + height / 2);
    return best.value_or(preferred);
}

} // namespace borealith::templates
