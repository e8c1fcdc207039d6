#pragma once

#include "platform/json/Json.h"

namespace borealith::library {

// The tile size the grid browser uses; stored by raw value (the case name).
enum class PhotoGridDensity { compact, comfortable, large };

} // namespace borealith::library

template <>
struct borealith::platform::json::EnumTraits<borealith::library::PhotoGridDensity> {
    using D = borealith::library::PhotoGridDensity;
    static constexpr std::array<std::pair<D, std::string_view>, 3> values{{
        {D::compact, "compact"},
        {D::comfortable, "comfortable"},
        {D::large, "large"},
    }};
};

namespace borealith::library {
BOREALITH_JSON_ENUM(PhotoGridDensity)
} // namespace borealith::library
