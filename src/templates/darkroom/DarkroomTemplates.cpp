#include "templates/TemplateFamilies.h"
#include "templates/darkroom/DarkroomTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots.
void registerDarkroomTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::darkroomTimestamp, darkroom::darkroomTimestampTemplate);
    builders.set(TemplateBuilderSlot::slideMount, darkroom::slideMountTemplate);
}

} // namespace borealith::templates
