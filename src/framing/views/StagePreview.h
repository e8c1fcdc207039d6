#pragma once

// The framed preview the stage shows: the session's current settings over the photo's source
// image, drawn by the same compositions and the same off-screen rendering as the export, so
// what the stage shows is what the file holds. It also reports where the photo's slot sits, for
// dragging the photo inside it.

#include "composition/PositionableFrameImage.h"
#include "photo/PhotoAsset.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace borealith::framing {

class FramingSession;

struct StagePreview {
    QImage image;
    QSize canvas; // the canvas in points (the image's pixels)
    std::optional<composition::FramePhotoViewport> viewport; // the movable photo slot, if any
};

// The preview with its long side `longEdge`; none without a source image or when drawing fails.
// Main thread.
std::optional<StagePreview> renderStagePreview(const FramingSession& session, const photo::PhotoAsset& photo,
                                               const QImage& source, int longEdge);

} // namespace borealith::framing
