#pragma once

// The pixel size of a framed canvas: the shape the preset gives the photo under the chosen
// ratio, at the wanted long edge.

#include "framemodel/AspectRatioOption.h"
#include "framemodel/CanvasAspectRatio.h"
#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"

#include <QSize>

namespace borealith::render {

struct FrameShape {
    framemodel::FramePreset preset = framemodel::FramePreset::original;
    framemodel::AspectRatioOption ratio = framemodel::AspectRatioOption::original;
    double customRatioWidth = 1;
    double customRatioHeight = 1;
    const framemodel::FrameTemplateOptions* options = nullptr; // none: the preset's defaults
    framemodel::CanvasPhotoFacts photoFacts{}; // what the photo adds to the bands
};

// The canvas aspect (width over height) for an image of `imagePixels`: print ratios turned to
// the photo's orientation, then the preset's own rule.
double frameCanvasAspect(QSize imagePixels, const FrameShape& shape);

// The canvas at `longEdge` (not clamped here): the long side exactly `longEdge`, the short side
// rounded up, each at least 1.
QSize frameCanvasSize(QSize imagePixels, const FrameShape& shape, qint64 longEdge);

} // namespace borealith::render
