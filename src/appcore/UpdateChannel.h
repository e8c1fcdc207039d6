#pragma once

// Which releases the updater offers: stable ones only, or betas too.

#include "platform/json/Json.h"

#include <array>
#include <string_view>

namespace borealith::appcore {

enum class UpdateChannel { stable, beta };

} // namespace borealith::appcore

template <>
struct borealith::platform::json::EnumTraits<borealith::appcore::UpdateChannel> {
    using E = borealith::appcore::UpdateChannel;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
        {E::stable, "stable"},
        {E::beta, "beta"},
    }};
};

namespace borealith::appcore {
BOREALITH_JSON_ENUM(UpdateChannel)
} // namespace borealith::appcore
