#include "templates/TemplateFamilies.h"
#include "templates/minimal/MinimalTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots; `sequence` shares the border's slot in the dispatch.
void registerMinimalTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::original, originalTemplate);
    builders.set(TemplateBuilderSlot::border, borderTemplate);
    builders.set(TemplateBuilderSlot::galleryLabel, galleryLabelTemplate);
    builders.set(TemplateBuilderSlot::cinema, cinemaTemplate);
    builders.set(TemplateBuilderSlot::exhibitCaption, exhibitCaptionTemplate);
}

} // namespace borealith::templates
