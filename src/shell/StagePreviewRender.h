#pragma once

// One pass of the framing stage's preview: the current framed photo, sequence strip or magazine
// cover rendered off screen at a long edge, with where the photo and the cover's text layers
// landed in it. Pure: runs on any thread (the stage paints it on the painting pool); a render that
// fails yields no image.
//
//   StagePreviewInputs inputs{session.mode(), *session.sourceImage(), photo, …};
//   StagePreviewResult quick = renderStagePreview(inputs, kQuickPreviewLongEdge);

#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/SequenceConfiguration.h"
#include "photo/PhotoAsset.h"
#include "shell/StageGeometry.h"

#include <QImage>

#include <optional>

namespace borealith::shell {

// What a preview request copies from the session: later edits never reach a running render.
struct StagePreviewInputs {
    framemodel::EditorMode mode = framemodel::EditorMode::frame;
    QImage sourceImage;
    photo::PhotoAsset photo;
    framemodel::FrameConfiguration configuration;
    framemodel::SequenceConfiguration sequence;
    framemodel::MagazineConfiguration magazine;

    // Whether the render reports where the photo and the text layers sit: all but a frame-mode
    // sequence strip.
    bool wantsProbe() const;
};

struct StagePreviewResult {
    std::optional<QImage> image;
    std::optional<composition::FramePhotoViewport> viewport; // with a probe and an image
    TextLayerFrames textLayers;
};

// The canvas a pass renders at `longEdge`.
QSize stagePreviewCanvas(const StagePreviewInputs& inputs, int longEdge);
StagePreviewResult renderStagePreview(const StagePreviewInputs& inputs, int longEdge);

} // namespace borealith::shell
