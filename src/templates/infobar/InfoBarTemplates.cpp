#include "composition/TemplateBuilders.h"
#include "templates/infobar/InfoStrip.h"

namespace borealith::composition {

// Fills this family's builder slots; slots left empty draw the photo alone.
void registerInfoBarTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::infoStrip, templates::infobar::infoStripTemplate);
}

} // namespace borealith::composition
