#pragma once

// The width-to-height ratio of the whole output (frame and photo) for one preset and photo.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"

namespace borealith::framemodel {

// `fixedRatio` counts only when `followsPhoto` is false (it is already turned to the photo's
// orientation); `options` null means the preset's defaults; `imageAspectRatio` is the photo's
// width over height. A few presets have a shape of their own; otherwise a fixed ratio wins;
// otherwise the canvas follows the photo, grown by the template's paddings on a 4096-unit long side.
double canvasAspectRatio(double fixedRatio, bool followsPhoto, const FrameTemplateOptions* options,
                         FramePreset preset, double imageAspectRatio);

} // namespace borealith::framemodel
