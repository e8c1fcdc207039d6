/*
 * Enters the caption presets into the shared builder table. The line and the stack share one
 * builder and differ only in the `twoLines` flag, while the note's wrapper puts a single shadow
 * under its whole stack.
 */
#include "templates/TemplateFamilies.h"
#include "templates/caption/CaptionTemplateBuilders.h"

namespace borealith::templates {

using composition::stacked;
using composition::TemplateBuilders;
using composition::TemplateContext;
using framemodel::FramePreset;

void registerCaptionTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::captionLine, stacked([](const TemplateContext& c) { return captionTemplate(c, false); }));
    builders.set(FramePreset::captionStack, stacked([](const TemplateContext& c) { return captionTemplate(c, true); }));
    builders.set(FramePreset::editorialNote, composition::stackedUnderOneShadow(editorialNoteTemplate));
}

} // namespace borealith::templates
