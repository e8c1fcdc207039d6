/*
 * Works out a framed canvas's pixel size from the photo's size and the frame's shape, the aspect
 * first and the long edge second.
 */
#include "render/FrameCanvasSize.h"

#include "framemodel/CanvasAspectRatio.h"
#include "render/ExportSizing.h"

#include <algorithm>

namespace borealith::render {

double frameCanvasAspect(QSize imagePixels, const FrameShape& shape)
{
    // A height of 0 divides as 1, so an empty image still gives a finite aspect.
    const double photoAspect = double(imagePixels.width()) / double(std::max(imagePixels.height(), 1));
    std::optional<double> fixed =
        framemodel::fixedAspectRatio(shape.ratio, shape.customRatioWidth, shape.customRatioHeight);
    if (fixed && framemodel::matchesPhotoOrientation(shape.ratio))
        fixed = framemodel::orientedFixedRatio(shape.ratio, *fixed, photoAspect);
    // Without a fixed ratio, 0 is a filler and the flag beside it is true.
    return framemodel::canvasAspectRatio(fixed.value_or(0), !fixed.has_value(), shape.options, shape.preset,
                                         photoAspect, shape.photoFacts);
}

QSize frameCanvasSize(QSize imagePixels, const FrameShape& shape, qint64 longEdge)
{
    return canvasSizeForAspect(frameCanvasAspect(imagePixels, shape), longEdge);
}

} // namespace borealith::render
