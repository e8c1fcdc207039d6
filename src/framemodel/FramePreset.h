#pragma once

// The 29 frame templates a photo can be framed with. Stored everywhere by raw value, which for
// most presets differs from the case name ("strap" is `info`). What each preset is — its raw
// value, titles, family, traits, canvas shape and defaults — is declared once, in its descriptor
// (FramePresetDescriptor.h).

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace borealith::framemodel {

// A new case goes last, with kFramePresetCount naming it, and gets its descriptor.
enum class FramePreset {
    original,
    border,
    sequence,
    galleryLabel,
    info,
    single,
    double_, // `double` is a C++ keyword
    shotLine,
    shotStack,
    film,
    filmGlow,
    filmBorder,
    dataBar,
    metadataBar,
    captionLine,
    captionStack,
    poster,
    editorialNote,
    cinema,
    filmRecord,
    nightSky,
    lunarSilver,
    nocturne,
    darkroomTimestamp,
    filmEdge,
    overlayMark,
    exhibitCaption,
    slideMount,
    blurBackdrop,
};

inline constexpr std::size_t kFramePresetCount = std::size_t(FramePreset::blurBackdrop) + 1;

// Every preset in declaration order.
inline constexpr auto kAllFramePresets = [] {
    std::array<FramePreset, kFramePresetCount> presets{};
    for (std::size_t i = 0; i < presets.size(); ++i) presets[i] = FramePreset(i);
    return presets;
}();

// Not localised: the spoken label of a framed photo.
QString englishTitle(FramePreset preset);

inline std::optional<FramePreset> framePresetFromRawValue(const QString& text)
{
    return fromRawValue<FramePreset>(text);
}

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FramePreset> {
    // Taken from the descriptors (FramePresetDescriptors.cpp), where the raw values are written.
    static const std::array<std::pair<borealith::framemodel::FramePreset, std::string_view>,
                            borealith::framemodel::kFramePresetCount>
        values;
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FramePreset)
} // namespace borealith::framemodel
