#pragma once

// Which releases the updater offers: stable ones only, or betas too.

#include "platform/json/Json.h"

#include <array>
#include <string_view>

namespace borealith::app {

enum class UpdateChannel { stable, beta };

} // namespace borealith::app

template <>
struct borealith::platform::json::EnumTraits<borealith::app::UpdateChannel> {
    using E = borealith::app::UpdateChannel;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
        {E::stable, "stable"},
        {E::beta, "beta"},
    }};
};

namespace borealith::app {
BOREALITH_JSON_ENUM(UpdateChannel)
} // namespace borealith::app
