/*
 * Renders one preview pass: inputs and a long edge give a canvas size, the content is built for
 * that canvas, and the result is drawn into an image. Magazine mode is tested first, then the
 * sequence output mode, and what is left is the single framed photo. Sizing and content building
 * must test in this same order, or content would be laid out for another kind of canvas. A probe
 * installed around the render collects where things landed.
 */
#include "shell/stage/StagePreviewRender.h"

#include "platform/signpost/Signposter.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"
#include "render/SequenceCardContent.h"
#include "view/Shapes.h"
#include "view/Stacks.h"

#include <cmath>

namespace borealith::shell {

bool StagePreviewInputs::wantsProbe() const
{
    // Without a probe the viewport stays empty, so applyPreview sets no photo slot and
    // photoDragStarts answers false: a strip's photo is not dragged this way. A magazine cover is
    // probed whatever its sequence settings say.
    return mode == framemodel::EditorMode::magazine || sequence.outputMode != framemodel::SequenceOutputMode::sequence;
}

QSize stagePreviewCanvas(const StagePreviewInputs& inputs, int longEdge)
{
    if (inputs.mode == framemodel::EditorMode::magazine)
        return magazineCanvasSize(inputs.magazine.outputRatio, longEdge);
    if (inputs.sequence.outputMode == framemodel::SequenceOutputMode::sequence) {
        // The height is raised to at least 1 so that an empty image does not divide by zero.
        const double imageAspect = double(inputs.sourceImage.width()) / std::max(inputs.sourceImage.height(), 1);
        const double cardAspect = inputs.sequence.cardAspectRatio(imageAspect);
        const int count = std::max(inputs.sequence.cardCount(), 1);
        const QSize canvas = sequenceStripCanvasSize(cardAspect, count, inputs.sequence.direction, longEdge);
        // Below this width a card's caption plate keeps minimum sizes and would wrap unlike the
        // exported card: the strip is drawn large enough and scaled down on screen.
        const double cardWidth = inputs.sequence.direction == framemodel::SequenceDirection::horizontal
            ? canvas.width() / double(count)
            : canvas.width();
        // The second test keeps a zero width out of the division below.
        if (cardWidth >= kSequenceStageCardWidth || cardWidth <= 0) return canvas;
        // Scales the long edge by what the card lacks: three square cards at 900 get 300 pixels
        // each, so the edge becomes 900 * 640 / 300 = 1920 and each card 640. The result may
        // therefore exceed the 2400-pixel limit on the requested target.
        return sequenceStripCanvasSize(cardAspect, count, inputs.sequence.direction,
                                       int(std::ceil(longEdge * kSequenceStageCardWidth / cardWidth)));
    }
    return render::canvasSize(inputs.sourceImage.size(), inputs.photo, inputs.configuration, longEdge);
}

framemodel::SequenceGeometry stageSequenceGeometry(const StagePreviewInputs& inputs, QSize canvas)
{
    const int count = std::max(inputs.sequence.cardCount(), 1);
    const QSizeF card = inputs.sequence.direction == framemodel::SequenceDirection::horizontal
        ? QSizeF(canvas.width() / double(count), canvas.height())
        : QSizeF(canvas.width(), canvas.height() / double(count));
    // The geometry takes a whole number for the card's longer side, so a 2000-pixel strip of three
    // cards, 666.67 each, asks for 667.
    return framemodel::SequenceGeometry(QSizeF(inputs.sourceImage.size()), inputs.sequence,
                                        int(std::lround(std::max(card.width(), card.height()))));
}

namespace {

std::optional<view::Node> previewContent(const StagePreviewInputs& inputs, QSize canvas)
{
    if (inputs.mode == framemodel::EditorMode::magazine) {
        const auto cover = render::makeMagazineRenderView(inputs.sourceImage, inputs.photo, inputs.magazine);
        // No cover view means no content, which the caller turns into a result without an image,
        // just as after a failed render.
        if (!cover) return std::nullopt;
        return render::framedCanvas(*cover, canvas);
    }
    if (inputs.sequence.outputMode == framemodel::SequenceOutputMode::sequence) {
        // The export's own cards, at the size the canvas gives each.
        const view::Node strip = render::sequenceStripContent(inputs.sourceImage, inputs.photo, inputs.configuration,
                                                              inputs.sequence, stageSequenceGeometry(inputs, canvas));
        return view::ZStack({view::Color(QColor(Qt::black)), strip}).frame(canvas.width(), canvas.height());
    }
    return render::framedCanvas(render::makeFramedRenderView(inputs.sourceImage, inputs.photo, inputs.configuration),
                                canvas);
}

} // namespace

StagePreviewResult renderStagePreview(const StagePreviewInputs& inputs, int longEdge)
{
    const auto signpost = platform::Signposter::performance().scoped("StagePreviewRender");
    StagePreviewResult result;
    composition::FramePhotoViewportProbe probe;
    // Declared after the probe it points to, so it is destroyed first and never outlives it. It
    // has to be in place before the content is built and rendered, and it stays empty when no
    // probe is wanted.
    std::optional<composition::ScopedFramePhotoViewportProbe> installed;
    if (inputs.wantsProbe()) installed.emplace(&probe);
    try {
        const QSize canvas = stagePreviewCanvas(inputs, longEdge);
        if (const auto content = previewContent(inputs, canvas)) result.image = render::renderContent(*content, canvas);
    } catch (const render::FrameRenderError&) {
        result.image.reset(); // the stage shows the plain photo; the next request tries again
    }
    // Positions are handed over only with an image, so whatever a failed render had already
    // reported is dropped and cannot be used for picking.
    if (installed && result.image) {
        result.viewport = probe.viewport;
        result.textLayers = probe.textLayers; // where the cover's text layers landed, for picking them
    }
    return result;
}

} // namespace borealith::shell
