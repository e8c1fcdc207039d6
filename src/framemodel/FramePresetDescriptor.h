#pragma once

// What the frame model knows of one preset, declared once: how it is stored and spoken, the
// family that lists it, what the inspector offers for it, the rule of its canvas's shape and its
// default options. The templates that draw a preset live above the frame model: each family
// registers its builders by preset into the table the composition is handed
// (composition/TemplateBuilders.h).

#include "framemodel/CanvasAspectRatio.h"
#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateTraits.h"

#include <span>
#include <string_view>

namespace borealith::framemodel {

struct FrameTemplateOptions;

struct FramePresetDescriptor {
    FramePreset preset = FramePreset::original;
    std::string_view rawValue{}; // what stored configurations hold: never changes once shipped
    std::string_view englishTitle{}; // not localised: the spoken label of a framed photo
    std::string_view family{}; // the id of the catalogue family that lists it (FrameTemplateFamily.cpp)
    // Its title inside that family, a localisation key; empty: the family does not offer it as a
    // variant of its own (`sequence` is the border's sequence output).
    std::string_view variantTitle{};
    FrameTemplateTraits traits{};
    CanvasRule aspect = canvas::photoAlone;
    // The preset's default options, as designated initializers over FrameTemplateOptions' initial
    // values; none: those initial values.
    FrameTemplateOptions (*defaults)() = nullptr;
};

// Every preset's descriptor, in declaration order.
std::span<const FramePresetDescriptor, kFramePresetCount> presetDescriptors();
const FramePresetDescriptor& presetDescriptor(FramePreset preset);

} // namespace borealith::framemodel
