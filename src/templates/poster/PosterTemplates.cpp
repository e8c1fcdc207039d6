#include "composition/TemplateBuilders.h"
#include "templates/poster/PosterTemplate.h"

namespace borealith::composition {

void registerPosterTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::poster, templates::posterTemplate);
}

} // namespace borealith::composition
