#include "templates/TemplateFamilies.h"
#include "templates/shoton/ShotOnTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots.
void registerShotOnTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::shotLine, shoton::shotLineTemplate);
    builders.set(TemplateBuilderSlot::shotStack, shoton::shotStackTemplate);
    builders.set(TemplateBuilderSlot::overlayMark, shoton::overlayMarkTemplate);
    builders.set(TemplateBuilderSlot::blurBackdrop, shoton::blurBackdropTemplate);
}

} // namespace borealith::templates
