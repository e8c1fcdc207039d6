#include "composition/TemplateBuilders.h"
#include "templates/night/NightTemplate.h"

namespace borealith::composition {

// Night sky, lunar silver and nocturne share one builder; the dispatch passes the style.
void registerNightTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::night, templates::night::nightTemplate);
}

} // namespace borealith::composition
