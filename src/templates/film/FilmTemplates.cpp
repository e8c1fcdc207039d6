#include "templates/TemplateFamilies.h"
#include "templates/film/FilmTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots; `film` and `filmGlow` share one builder, the glow set by the
// dispatch.
void registerFilmTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::film, filmTemplate);
    builders.set(TemplateBuilderSlot::filmBorder, filmBorderTemplate);
}

} // namespace borealith::templates
