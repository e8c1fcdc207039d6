#pragma once

// Per preset, which controls the framing inspector offers: the paper row, a width slider, the
// output ratio and the photo's fit, and the metadata show-switches. Each preset's traits are part
// of its descriptor (FramePresetDescriptor.h).

#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace borealith::framemodel {

// The metadata a template can show; each has a show-switch in the frame configuration.
enum class FrameMetadataField { maker, model, lens, exposure, date, location };

// A set of metadata fields, written as a list of them (`{M::maker, M::date}`).
class FrameMetadataFields {
public:
    constexpr FrameMetadataFields() = default;
    constexpr FrameMetadataFields(std::initializer_list<FrameMetadataField> fields)
    {
        for (FrameMetadataField field : fields) m_bits |= bit(field);
    }
    static constexpr FrameMetadataFields all()
    {
        using M = FrameMetadataField;
        return {M::maker, M::model, M::lens, M::exposure, M::date, M::location};
    }

    constexpr bool contains(FrameMetadataField field) const { return (m_bits & bit(field)) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }

    friend constexpr bool operator==(FrameMetadataFields, FrameMetadataFields) = default;

private:
    static constexpr unsigned bit(FrameMetadataField field) { return 1u << unsigned(field); }
    unsigned m_bits = 0;
};

// Which width slider the picture section offers.
enum class FrameWidthControl {
    none = 0,
    uniformBorder = 1, // "边框宽度" 0–18 %, all four paddings the same
    scaledBorder = 2, // "边框宽度" 0–18 %, paddings scaled together; not while paddingInside is on
    bottomBar = 3, // "底栏高度" 2–22 %, paddingBottom only
};

struct FrameTemplateTraits {
    bool showsPaperControl = false;
    // The background colour is one of the template's own style options, so the picture section
    // leaves out its paper row even where the traits offer one.
    bool editsOwnBackground = false;
    FrameWidthControl widthControl = FrameWidthControl::none;
    bool allowsRatio = true;
    // The ratio section offers "完整显示，不裁切"; off where the photo always fills its window.
    bool offersFit = true;
    FrameMetadataFields metadataFields{}; // empty: the section shows only a note

    friend constexpr bool operator==(const FrameTemplateTraits&, const FrameTemplateTraits&) = default;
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
