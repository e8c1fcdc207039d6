#include "templates/TemplateFamilies.h"
#include "templates/night/NightTemplate.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Night sky, lunar silver and nocturne share one builder; the dispatch passes the style.
void registerNightTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::night, night::nightTemplate);
}

} // namespace borealith::templates
