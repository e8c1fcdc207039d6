/*
 * Enters the two darkroom builders directly, without the stacking wrappers of the caption family,
 * because each already returns one view framed to the canvas.
 */
#include "templates/TemplateFamilies.h"
#include "templates/darkroom/DarkroomTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerDarkroomTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::darkroomTimestamp, darkroom::darkroomTimestampTemplate);
    builders.set(FramePreset::slideMount, darkroom::slideMountTemplate);
}

} // namespace borealith::templates
