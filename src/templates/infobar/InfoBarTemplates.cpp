#include "composition/TemplateBuilders.h"
#include "templates/infobar/DataBar.h"
#include "templates/infobar/InfoStrip.h"
#include "templates/infobar/MetadataBar.h"

namespace borealith::composition {

// Fills this family's builder slots; slots left empty draw the photo alone.
void registerInfoBarTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::infoStrip, templates::infobar::infoStripTemplate);
    builders.set(TemplateBuilderSlot::dataBar, templates::infobar::dataBarTemplate);
    builders.set(TemplateBuilderSlot::metadataBar, templates::infobar::metadataBarTemplate);
}

} // namespace borealith::composition
