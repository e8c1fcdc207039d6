#include "composition/TemplateBuilders.h"
#include "templates/filmedge/FilmEdgeTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots.
void registerFilmEdgeTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::filmEdge, templates::filmEdgeTemplate);
    builders.set(TemplateBuilderSlot::filmRecord, templates::filmRecordTemplate);
}

} // namespace borealith::composition
