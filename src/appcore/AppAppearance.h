#pragma once

// The colour scheme the user chose: follow the system, or always light or dark.

#include "platform/json/Json.h"

#include <array>
#include <string_view>

namespace borealith::appcore {

enum class AppAppearance { system, light, dark };

} // namespace borealith::appcore

template <>
struct borealith::platform::json::EnumTraits<borealith::appcore::AppAppearance> {
    using E = borealith::appcore::AppAppearance;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::system, "system"},
        {E::light, "light"},
        {E::dark, "dark"},
    }};
};

namespace borealith::appcore {
BOREALITH_JSON_ENUM(AppAppearance)
} // namespace borealith::appcore
