#include "composition/TemplateBuilders.h"
#include "templates/caption/CaptionTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots; both caption presets share one builder.
void registerCaptionTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::caption, templates::captionTemplate);
    builders.set(TemplateBuilderSlot::editorialNote, templates::editorialNoteTemplate);
}

} // namespace borealith::composition
