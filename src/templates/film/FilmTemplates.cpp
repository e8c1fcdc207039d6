#include "composition/TemplateBuilders.h"
#include "templates/film/FilmTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots; `film` and `filmGlow` share one builder, the glow set by the
// dispatch.
void registerFilmTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::film, templates::filmTemplate);
    builders.set(TemplateBuilderSlot::filmBorder, templates::filmBorderTemplate);
}

} // namespace borealith::composition
