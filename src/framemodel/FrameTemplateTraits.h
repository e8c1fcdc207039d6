#pragma once

// Per preset, which controls the framing inspector offers: the paper row, a width slider, the
// output ratio and the metadata show-switches.

#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"

#include <QSet>

#include <array>
#include <string_view>

namespace borealith::framemodel {

// The metadata a template can show; each has a show-switch in the frame configuration.
enum class FrameMetadataField { maker, model, lens, exposure, date, location };

// Which width slider the picture section offers.
enum class FrameWidthControl {
    none = 0,
    uniformBorder = 1, // "边框宽度" 0–18 %, all four paddings the same
    scaledBorder = 2, // "边框宽度" 0–18 %, paddings scaled together; not while paddingInside is on
    bottomBar = 3, // "底栏高度" 2–22 %, paddingBottom only
};

struct FrameTemplateTraits {
    bool showsPaperControl = false;
    FrameWidthControl widthControl = FrameWidthControl::none;
    bool allowsRatio = true;
    QSet<FrameMetadataField> metadataFields; // empty: the section shows only a note

    friend bool operator==(const FrameTemplateTraits&, const FrameTemplateTraits&) = default;
};

FrameTemplateTraits templateTraits(FramePreset preset);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FrameMetadataField> {
    using M = borealith::framemodel::FrameMetadataField;
    static constexpr std::array<std::pair<M, std::string_view>, 6> values{{
        {M::maker, "maker"},
        {M::model, "model"},
        {M::lens, "lens"},
        {M::exposure, "exposure"},
        {M::date, "date"},
        {M::location, "location"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FrameMetadataField)
} // namespace borealith::framemodel
