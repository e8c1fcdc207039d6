#pragma once

// The width-to-height ratio of the whole output (frame and photo) for one preset and photo.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::framemodel {

struct FrameConfiguration;

// What the photo itself adds to the band a template draws below it: the data bar gives its
// location a row of its own only when there is a location to show.
struct CanvasPhotoFacts {
    bool showsLocation = false; // the switch is on and the photo has a location
};

// The facts of `photo` under `configuration` (its switches and metadata corrections).
CanvasPhotoFacts canvasPhotoFacts(const FrameConfiguration& configuration, const photo::PhotoAsset& photo);

// `fixedRatio` counts only when `followsPhoto` is false (it is already turned to the photo's
// orientation); `options` null means the preset's defaults; `imageAspectRatio` is the photo's
// width over height. A few presets have a shape of their own; otherwise a fixed ratio wins;
// otherwise the canvas follows the photo, grown by the bands the template draws around it on a
// 4096-unit long side, so that the area inside the bands keeps the photo's proportion.
double canvasAspectRatio(double fixedRatio, bool followsPhoto, const FrameTemplateOptions* options, FramePreset preset,
                         double imageAspectRatio, CanvasPhotoFacts facts = {});

} // namespace borealith::framemodel
