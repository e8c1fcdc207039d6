/*
 * Draws one off-screen preview of whichever output the inputs call for: a magazine cover, a
 * sequence strip or a single framed photo. renderStagePreview() first works out the canvas size,
 * then builds the view for that canvas and renders it to an image. Sizing and content test the
 * same cases in the same order, magazine before sequence; if they differed, one output would be
 * laid out on another's canvas.
 */
#include "shell/StagePreviewRender.h"

#include "composition/SequenceCompositionView.h"
#include "platform/signpost/Signposter.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"
#include "view/Shapes.h"
#include "view/Stacks.h"

namespace borealith::shell {

// Magazine mode counts first, so a cover reports its placement even when the sequence settings
// still ask for a strip.
bool StagePreviewInputs::wantsProbe() const
{
    return mode == framemodel::EditorMode::magazine || sequence.outputMode != framemodel::SequenceOutputMode::sequence;
}

QSize stagePreviewCanvas(const StagePreviewInputs& inputs, int longEdge)
{
    if (inputs.mode == framemodel::EditorMode::magazine)
        return magazineCanvasSize(inputs.magazine.outputRatio, longEdge);
    if (inputs.sequence.outputMode == framemodel::SequenceOutputMode::sequence) {
        // The height is raised to at least 1, so a null image gives 0 / 1 = 0 instead of dividing
        // by zero; 6000 × 4000 gives 1.5.
        const double imageAspect = double(inputs.sourceImage.width()) / std::max(inputs.sourceImage.height(), 1);
        return sequenceStripCanvasSize(inputs.sequence.cardAspectRatio(imageAspect), inputs.sequence.cardCount(),
                                       inputs.sequence.direction, longEdge);
    }
    return render::canvasSize(inputs.sourceImage.size(), inputs.photo, inputs.configuration, longEdge);
}

namespace {

std::optional<view::Node> previewContent(const StagePreviewInputs& inputs, QSize canvas)
{
    if (inputs.mode == framemodel::EditorMode::magazine) {
        const auto cover = render::makeMagazineRenderView(inputs.sourceImage, inputs.photo, inputs.magazine);
        if (!cover) return std::nullopt;
        return render::framedCanvas(*cover, canvas);
    }
    if (inputs.sequence.outputMode == framemodel::SequenceOutputMode::sequence) {
        const composition::SequenceCompositionView strip{inputs.sourceImage, inputs.photo, inputs.configuration,
                                                         inputs.sequence, nullptr};
        return view::ZStack({view::Color(QColor(Qt::black)), strip.body()}).frame(canvas.width(), canvas.height());
    }
    return render::framedCanvas(render::makeFramedRenderView(inputs.sourceImage, inputs.photo, inputs.configuration),
                                canvas);
}

} // namespace

StagePreviewResult renderStagePreview(const StagePreviewInputs& inputs, int longEdge)
{
    const auto signpost = platform::Signposter::performance().scoped("StagePreviewRender");
    StagePreviewResult result;
    // Declared before the scope that points at it, so the scope is destroyed first on every way
    // out.
    composition::FramePhotoViewportProbe probe;
    std::optional<composition::ScopedFramePhotoViewportProbe> installed;
    if (inputs.wantsProbe()) installed.emplace(&probe);
    // Only FrameRenderError turns into an empty image; other exceptions pass on to the caller.
    try {
        const QSize canvas = stagePreviewCanvas(inputs, longEdge);
        if (const auto content = previewContent(inputs, canvas)) result.image = render::renderContent(*content, canvas);
    } catch (const render::FrameRenderError&) {
        result.image.reset(); // the stage shows the plain photo; the next request tries again
    }
    // A render can fail after the probe was partly filled, so its values are taken only together
    // with an image.
    if (installed && result.image) {
        result.viewport = probe.viewport;
        result.textLayers = probe.textLayers; // where the cover's text layers landed, for picking them
    }
    return result;
}

} // namespace borealith::shell
