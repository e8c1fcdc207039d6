/*
 * Registers the poster so that its layers cast a single shadow together and not one for each line.
 */
#include "templates/TemplateFamilies.h"
#include "templates/poster/PosterTemplate.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerPosterTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::poster, composition::stackedUnderOneShadow(posterTemplate));
}

} // namespace borealith::templates
