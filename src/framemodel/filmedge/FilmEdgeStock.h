#pragma once

// The kind of film stock printed on the film edge.

#include "framemodel/RawValue.h"

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class FilmEdgeStock { colorNegative, slide, blackAndWhite };

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FilmEdgeStock> {
    using E = borealith::framemodel::FilmEdgeStock;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::colorNegative, "color_negative"},
        {E::slide, "slide"},
        {E::blackAndWhite, "black_white"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FilmEdgeStock)
} // namespace borealith::framemodel
