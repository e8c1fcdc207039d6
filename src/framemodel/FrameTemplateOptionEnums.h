/*
 * Declares three small enumerations and ties each enumerator to the text that stands for it in
 * JSON. Decoding goes through these texts, so changing one makes stored records that use it fail
 * to decode.
 */
#pragma once

// The small option enumerations of the template options, stored by raw text.

#include "framemodel/RawValue.h"

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class PluginFontStyle { normal, italic };
enum class PluginTextAlignment { center, right, left };
enum class FrameBackdropStyle { blurredPhoto, color };

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::PluginFontStyle> {
    using E = borealith::framemodel::PluginFontStyle;
    // The count is part of the array type: a new enumerator needs its own pair and a larger count.
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{
        {{E::normal, "normal"}, {E::italic, "italic"}}};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::PluginTextAlignment> {
    using E = borealith::framemodel::PluginTextAlignment;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{
        {{E::center, "center"}, {E::right, "right"}, {E::left, "left"}}};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FrameBackdropStyle> {
    using E = borealith::framemodel::FrameBackdropStyle;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{
        {{E::blurredPhoto, "blurred_photo"}, {E::color, "color"}}};
};

namespace borealith::framemodel {
// Comes after the traits, since C++ wants a specialisation declared before anything that
// instantiates it.
BOREALITH_JSON_ENUM(PluginFontStyle)
BOREALITH_JSON_ENUM(PluginTextAlignment)
BOREALITH_JSON_ENUM(FrameBackdropStyle)
} // namespace borealith::framemodel
