#include "templates/TemplateFamilies.h"
#include "templates/infobar/DataBar.h"
#include "templates/infobar/InfoStrip.h"
#include "templates/infobar/MetadataBar.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using composition::TemplateBuilderSlot;

// Fills this family's builder slots; slots left empty draw the photo alone.
void registerInfoBarTemplates(TemplateBuilders& builders)
{
    builders.set(TemplateBuilderSlot::infoStrip, infobar::infoStripTemplate);
    builders.set(TemplateBuilderSlot::dataBar, infobar::dataBarTemplate);
    builders.set(TemplateBuilderSlot::metadataBar, infobar::metadataBarTemplate);
}

} // namespace borealith::templates
