/*
 * Converts layout styles to their stored text and back.
 */
#include "browser/model/GridLayoutStyle.h"

namespace borealith::browser {

QString rawValue(GridLayoutStyle style)
{
    return style == GridLayoutStyle::waterfall ? QStringLiteral("waterfall") : QStringLiteral("justified");
}

std::optional<GridLayoutStyle> gridLayoutStyle(const QString& raw)
{
    // Searching through rawValue keeps both directions in step; the match is case-sensitive, so
    // "Waterfall" gives none.
    for (GridLayoutStyle style : allGridLayoutStyles)
        if (rawValue(style) == raw) return style;
    return std::nullopt;
}

} // namespace borealith::browser
