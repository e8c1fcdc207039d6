#pragma once

// The template options' own typeface, stored by its raw text. (The font resolution of each face
// lives with the typography.)

#include "framemodel/RawValue.h"

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class PluginFontFamily { barlow, figtree, poppins, spaceMono, dinAlternate, digital7, poxel, pretendard };

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::PluginFontFamily> {
    using E = borealith::framemodel::PluginFontFamily;
    static constexpr std::array<std::pair<E, std::string_view>, 8> values{{
        {E::barlow, "Barlow"},
        {E::figtree, "Figtree"},
        {E::poppins, "Poppins"},
        {E::spaceMono, "Space Mono"},
        {E::dinAlternate, "din-alternate-bold"},
        {E::digital7, "digital-7"},
        {E::poxel, "poxel"},
        {E::pretendard, "pretendard"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(PluginFontFamily)
} // namespace borealith::framemodel
