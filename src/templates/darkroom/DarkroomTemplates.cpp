#include "composition/TemplateBuilders.h"
#include "templates/darkroom/DarkroomTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots.
void registerDarkroomTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::darkroomTimestamp, templates::darkroom::darkroomTimestampTemplate);
    builders.set(TemplateBuilderSlot::slideMount, templates::darkroom::slideMountTemplate);
}

} // namespace borealith::composition
