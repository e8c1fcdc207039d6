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
#include "framemodel/SequenceGeometry.h"
#include "photo/PhotoAsset.h"
#include "shell/stage/StageGeometry.h"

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

// The least width a sequence card is drawn at on the stage: from it on, every size of its
// caption plate follows the card's width, as on the exported card.
inline constexpr double kSequenceStageCardWidth = 640;

// The canvas a pass renders at `longEdge` (larger for a sequence whose cards would be narrower
// than kSequenceStageCardWidth).
QSize stagePreviewCanvas(const StagePreviewInputs& inputs, int longEdge);
// A sequence's cards as the stage lays them out on `canvas`: the export's geometry, with the
// card as long as the canvas gives each card.
framemodel::SequenceGeometry stageSequenceGeometry(const StagePreviewInputs& inputs, QSize canvas);
StagePreviewResult renderStagePreview(const StagePreviewInputs& inputs, int longEdge);

} // namespace borealith::shell
