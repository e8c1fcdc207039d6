/*
 * Enters the builders of the four shot-on presets into the registry it is given.
 */
#include "templates/TemplateFamilies.h"
#include "templates/shoton/ShotOnTemplateBuilders.h"

namespace borealith::templates {

using composition::stacked;
using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerShotOnTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::shotLine, shoton::shotLineTemplate);
    // This builder returns loose layers in a Group, so it is wrapped by `stacked`; the others are
    // entered directly.
    builders.set(FramePreset::shotStack, stacked(shoton::shotStackTemplate));
    builders.set(FramePreset::overlayMark, shoton::overlayMarkTemplate);
    builders.set(FramePreset::blurBackdrop, shoton::blurBackdropTemplate);
}

} // namespace borealith::templates
