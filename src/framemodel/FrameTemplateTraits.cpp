/*
 * Fetches a preset's traits by copying them out of its descriptor.
 */
#include "framemodel/FrameTemplateTraits.h"

#include "framemodel/FramePresetDescriptor.h"

namespace borealith::framemodel {

FrameTemplateTraits templateTraits(FramePreset preset)
{
    return presetDescriptor(preset).traits;
}

} // namespace borealith::framemodel
