#pragma once

// The 29 frame templates a photo can be framed with. Stored everywhere by raw value, which for
// most presets differs from the case name ("strap" is `info`).

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <string_view>

namespace borealith::framemodel {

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

struct FramePresetRow {
    FramePreset preset;
    std::string_view rawValue;
    std::string_view englishTitle;
};

// Declaration order, raw value and English title of every preset.
inline constexpr std::array<FramePresetRow, 29> kFramePresetTable{{
    {FramePreset::original, "no_frame", "Original"},
    {FramePreset::border, "just_frame", "Border"},
    {FramePreset::sequence, "sequence", "Continuous Sequence"},
    {FramePreset::galleryLabel, "simple", "Gallery Label"},
    {FramePreset::info, "strap", "Info Strip"},
    {FramePreset::single, "one_line", "Single Line"},
    {FramePreset::double_, "two_line", "Double Line"},
    {FramePreset::shotLine, "shot_on_one_line", "Shot Line"},
    {FramePreset::shotStack, "shot_on_two_line", "Shot Stack"},
    {FramePreset::film, "film", "Film"},
    {FramePreset::filmGlow, "film_glow", "Film Glow"},
    {FramePreset::filmBorder, "film_border", "Film Border"},
    {FramePreset::dataBar, "monitor", "Data Bar"},
    {FramePreset::metadataBar, "lightroom", "Metadata Bar"},
    {FramePreset::captionLine, "custom_one_line", "Caption Line"},
    {FramePreset::captionStack, "custom_two_line", "Caption Stack"},
    {FramePreset::poster, "poster", "Editorial Poster"},
    {FramePreset::editorialNote, "tip", "Editorial Note"},
    {FramePreset::cinema, "cinema_scope", "Cinema Matte"},
    {FramePreset::filmRecord, "film_record", "Film Record"},
    {FramePreset::nightSky, "night_sky", "Night Sky"},
    {FramePreset::lunarSilver, "lunar_silver", "Lunar Silver"},
    {FramePreset::nocturne, "nocturne", "Nocturne"},
    {FramePreset::darkroomTimestamp, "darkroom_timestamp", "Darkroom Time"},
    {FramePreset::filmEdge, "film_edge", "Film Edge"},
    {FramePreset::overlayMark, "overlay_mark", "Overlay Mark"},
    {FramePreset::exhibitCaption, "exhibit_caption", "Exhibit Caption"},
    {FramePreset::slideMount, "slide_mount", "Slide Mount"},
    {FramePreset::blurBackdrop, "blur_backdrop", "Blur Backdrop"},
}};

// Every preset in declaration order.
inline constexpr auto kAllFramePresets = [] {
    std::array<FramePreset, kFramePresetTable.size()> presets{};
    for (std::size_t i = 0; i < presets.size(); ++i) presets[i] = kFramePresetTable[i].preset;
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
    static constexpr auto values = borealith::framemodel::rawValuePairs(borealith::framemodel::kFramePresetTable,
                                                                        &borealith::framemodel::FramePresetRow::preset);
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FramePreset)
} // namespace borealith::framemodel
