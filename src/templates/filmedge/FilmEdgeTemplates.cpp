#include "templates/TemplateFamilies.h"
#include "templates/filmedge/FilmEdgeTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots.
void registerFilmEdgeTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::filmEdge, filmEdgeTemplate);
    builders.set(TemplateBuilderSlot::filmRecord, filmRecordTemplate);
}

} // namespace borealith::templates
