#pragma once

// The template catalogue: the 29 presets grouped into 20 families under 5 groups, each family
// offering one or more variants under a short title. Constant data; any thread.

#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace borealith::framemodel {

enum class FrameTemplateGroup { minimal, infoBar, film, editorial, night };

// One preset as offered inside its family; identified by the preset's raw value.
struct FrameTemplateVariant {
    FramePreset preset;
    QString title;

    friend bool operator==(const FrameTemplateVariant&, const FrameTemplateVariant&) = default;
};

struct FrameTemplateFamily {
    QString id; // kebab-case English; what favourites and recents store
    FrameTemplateGroup group;
    QString title; // shown through the localisation lookup
    QString subtitle; // English name, never translated
    std::vector<FrameTemplateVariant> variants; // never empty

    // The 20 families in catalogue order.
    static const std::vector<FrameTemplateFamily>& catalog();
    // The family listing a preset; `sequence` is looked up as `border`. Never fails.
    static const FrameTemplateFamily& family(FramePreset preset);
    static std::vector<FrameTemplateFamily> families(FrameTemplateGroup group);
    // "信息条 · 四格" for a variant of a family with several, else the family title alone.
    static QString displayTitle(FramePreset preset);

    bool contains(FramePreset preset) const;

    friend bool operator==(const FrameTemplateFamily&, const FrameTemplateFamily&) = default;
};

size_t qHash(const FrameTemplateVariant& variant, size_t seed = 0);
size_t qHash(const FrameTemplateFamily& family, size_t seed = 0);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FrameTemplateGroup> {
    using G = borealith::framemodel::FrameTemplateGroup;
    static constexpr std::array<std::pair<G, std::string_view>, 5> values{{
        {G::minimal, "minimal"},
        {G::infoBar, "infoBar"},
        {G::film, "film"},
        {G::editorial, "editorial"},
        {G::night, "night"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FrameTemplateGroup)
} // namespace borealith::framemodel
