/*
 * Ties the three film presets to the builders that draw them, so that a lookup by preset finds the
 * matching view.
 */
#include "templates/TemplateFamilies.h"
#include "templates/film/FilmTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerFilmTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::film, filmTemplate);
    builders.set(FramePreset::filmGlow, filmGlowTemplate);
    builders.set(FramePreset::filmBorder, filmBorderTemplate);
}

} // namespace borealith::templates
