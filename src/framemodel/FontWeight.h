#pragma once

// The nine font weights a text can ask for. The values are the usual numeric weights, which are
// also Qt's own QFont::Weight values; a value between two of them names no standard weight.

#include <QFont>

#include <array>

namespace borealith::framemodel {

enum class FontWeight : int {
    thin = 100,
    ultraLight = 200,
    light = 300,
    regular = 400,
    medium = 500,
    semibold = 600,
    bold = 700,
    heavy = 800,
    black = 900,
};

// Ascending, lightest first.
inline constexpr std::array<FontWeight, 9> kAllFontWeights{
    FontWeight::thin,     FontWeight::ultraLight, FontWeight::light, FontWeight::regular, FontWeight::medium,
    FontWeight::semibold, FontWeight::bold,       FontWeight::heavy, FontWeight::black,
};

inline QFont::Weight toQtWeight(FontWeight weight)
{
    return QFont::Weight(int(weight));
}

} // namespace borealith::framemodel
