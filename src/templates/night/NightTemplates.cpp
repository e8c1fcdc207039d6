/*
 * Registers the three night presets, which share one template function and differ only in the
 * style handed to it.
 */
#include "templates/TemplateFamilies.h"
#include "templates/night/NightTemplate.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateContext;
using framemodel::FramePreset;
using night::NightTemplateStyle;

namespace {
composition::TemplateBuilder inStyle(NightTemplateStyle style)
{
    // The style is captured by value because the builder is called after this function has
    // returned.
    return [style](const TemplateContext& c) { return night::nightTemplate(c, style); };
}
} // namespace

void registerNightTemplates(TemplateBuilders& builders)
{
    // No stacking wrapper is needed, since nightTemplate returns a framed ZStack.
    builders.set(FramePreset::nightSky, inStyle(NightTemplateStyle::nightSky));
    builders.set(FramePreset::lunarSilver, inStyle(NightTemplateStyle::lunarSilver));
    builders.set(FramePreset::nocturne, inStyle(NightTemplateStyle::nocturne));
}

} // namespace borealith::templates
