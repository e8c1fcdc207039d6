#include "composition/TemplateBuilders.h"
#include "templates/minimal/MinimalTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots; `sequence` shares the border's slot in the dispatch.
void registerMinimalTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::original, templates::originalTemplate);
    builders.set(TemplateBuilderSlot::border, templates::borderTemplate);
    builders.set(TemplateBuilderSlot::galleryLabel, templates::galleryLabelTemplate);
    builders.set(TemplateBuilderSlot::cinema, templates::cinemaTemplate);
    builders.set(TemplateBuilderSlot::exhibitCaption, templates::exhibitCaptionTemplate);
}

} // namespace borealith::composition
