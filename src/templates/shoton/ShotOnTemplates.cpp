#include "composition/TemplateBuilders.h"
#include "templates/shoton/ShotOnTemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots.
void registerShotOnTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::shotLine, templates::shoton::shotLineTemplate);
    builders.set(TemplateBuilderSlot::shotStack, templates::shoton::shotStackTemplate);
    builders.set(TemplateBuilderSlot::overlayMark, templates::shoton::overlayMarkTemplate);
    builders.set(TemplateBuilderSlot::blurBackdrop, templates::shoton::blurBackdropTemplate);
}

} // namespace borealith::composition
