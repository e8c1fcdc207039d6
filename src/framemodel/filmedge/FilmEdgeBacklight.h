/*
 * Defines the two backlight choices and pairs each with its JSON text.
 */
#pragma once

// The light behind the film strip.

#include "framemodel/RawValue.h"

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class FilmEdgeBacklight { white, black };

} // namespace borealith::framemodel

// Specialised at global scope, after the enum is complete and ahead of the macro below, because a
// specialisation must be declared before its first use.
template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FilmEdgeBacklight> {
    using E = borealith::framemodel::FilmEdgeBacklight;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
        {E::white, "white"},
        {E::black, "black"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FilmEdgeBacklight)
} // namespace borealith::framemodel
