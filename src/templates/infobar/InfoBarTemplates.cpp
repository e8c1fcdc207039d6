#include "templates/TemplateFamilies.h"
#include "templates/infobar/DataBar.h"
#include "templates/infobar/InfoStrip.h"
#include "templates/infobar/MetadataBar.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerInfoBarTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::info, infobar::infoStripTemplate);
    builders.set(FramePreset::dataBar, infobar::dataBarTemplate);
    builders.set(FramePreset::metadataBar, infobar::metadataBarTemplate);
}

} // namespace borealith::templates
