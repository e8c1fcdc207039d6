#pragma once

// The two styles of the photo wall, stored by raw value ("justified", "waterfall").

#include <QString>

#include <array>
#include <optional>

namespace borealith::browser {

enum class GridLayoutStyle {
    justified, // rows that fill the width, one height per row
    waterfall, // equal-width columns, each photo dropped into the shortest one
};

inline constexpr std::array<GridLayoutStyle, 2> allGridLayoutStyles{GridLayoutStyle::justified,
                                                                    GridLayoutStyle::waterfall};

QString rawValue(GridLayoutStyle style);
// Exact match of a raw value; anything else gives none.
std::optional<GridLayoutStyle> gridLayoutStyle(const QString& raw);

} // namespace borealith::browser
