#include "templates/TemplateFamilies.h"
#include "templates/caption/CaptionTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots; both caption presets share one builder.
void registerCaptionTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::caption, captionTemplate);
    builders.set(TemplateBuilderSlot::editorialNote, editorialNoteTemplate);
}

} // namespace borealith::templates
