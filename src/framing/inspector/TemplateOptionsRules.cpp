#include "framing/inspector/TemplateOptionsRules.h"

namespace borealith::framing::inspector {

using framemodel::FramePreset;

bool hasContent(EditorPart part, FramePreset preset, bool showsBackgroundColor, bool showsSignature)
{
    const auto in = [preset](std::initializer_list<FramePreset> presets) {
        return std::find(presets.begin(), presets.end(), preset) != presets.end();
    };
    switch (part) {
    case EditorPart::copy:
        if (in({FramePreset::original, FramePreset::border, FramePreset::sequence, FramePreset::dataBar,
                FramePreset::metadataBar, FramePreset::cinema, FramePreset::nocturne}))
            return false;
        return showsSignature || !in({FramePreset::galleryLabel, FramePreset::film, FramePreset::filmGlow});
    case EditorPart::style:
        if (in({FramePreset::original, FramePreset::galleryLabel, FramePreset::cinema})) return false;
        return showsBackgroundColor || !in({FramePreset::border, FramePreset::sequence});
    case EditorPart::advanced: return !in({FramePreset::original, FramePreset::cinema});
    }
    return false;
}

const QSet<FramePreset>& signaturePresets()
{
    static const QSet<FramePreset> presets{FramePreset::galleryLabel, FramePreset::info, FramePreset::film,
                                           FramePreset::filmGlow};
    return presets;
}

} // namespace borealith::framing::inspector
