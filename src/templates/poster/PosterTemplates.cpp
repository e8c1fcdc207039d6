#include "templates/TemplateFamilies.h"
#include "templates/poster/PosterTemplate.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

void registerPosterTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::poster, posterTemplate);
}

} // namespace borealith::templates
