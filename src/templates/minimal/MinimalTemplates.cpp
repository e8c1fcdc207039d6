/*
 * Binds the minimal presets to their builders: registration only stores the functions, and drawing
 * happens when a stored builder is called with a context.
 */
#include "templates/TemplateFamilies.h"
#include "templates/minimal/MinimalTemplateBuilders.h"

namespace borealith::templates {

using composition::stacked;
using composition::TemplateBuilders;
using framemodel::FramePreset;

// `sequence` is drawn exactly as `border`.
void registerMinimalTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::original, stacked(originalTemplate));
    builders.set(FramePreset::border, stacked(borderTemplate));
    builders.set(FramePreset::sequence, stacked(borderTemplate));
    builders.set(FramePreset::galleryLabel, stacked(galleryLabelTemplate));
    builders.set(FramePreset::cinema, stacked(cinemaTemplate));
    // Set without stacked, since this builder's result is already one finished view and not loose
    // layers.
    builders.set(FramePreset::exhibitCaption, exhibitCaptionTemplate);
}

} // namespace borealith::templates
