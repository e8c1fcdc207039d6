#include "render/FramedRenderContent.h"

#include "composition/FrameCompositionView.h"
#include "composition/PositionableFrameImage.h"
#include "platform/tasks/MainThread.h"
#include "render/ExportSizing.h"
#include "render/FrameCanvasSize.h"
#include "view/Layout.h"

namespace borealith::render {

view::Node makeFramedRenderView(const QImage& image, const photo::PhotoAsset& photo,
                                const framemodel::FrameConfiguration& configuration)
{
    composition::FrameCompositionView composition{image, photo, configuration};
    return view::ZStack({view::Color(Qt::black), composition.body()});
}

view::Node framedCanvas(const view::Node& content, QSize canvas)
{
    return content.frame(double(canvas.width()), double(canvas.height())).coordinateSpace(kFramePhotoCanvasSpace);
}

QSize canvasSize(QSize imagePixels, const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                 qint64 longEdge)
{
    const framemodel::FrameTemplateOptions options = configuration.options(configuration.preset);
    const FrameShape shape{configuration.preset,
                           configuration.ratio,
                           configuration.customRatioWidth,
                           configuration.customRatioHeight,
                           &options,
                           framemodel::canvasPhotoFacts(configuration, photo)};
    return frameCanvasSize(imagePixels, shape, longEdge);
}

std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                               const framemodel::FrameConfiguration& configuration, QSizeF sourceSize)
{
    platform::assertMainThread();
    const QSize probeCanvas = canvasSize(image.size(), photo, configuration, kNativeResolutionProbeLongEdge);
    composition::FramePhotoViewportProbe probe;
    {
        // The slot reports its viewport while it is laid out; painting would add nothing.
        const composition::ScopedFramePhotoViewportProbe installed(&probe);
        const view::Node content =
            view::ZStack({framedCanvas(makeFramedRenderView(image, photo, configuration), probeCanvas)});
        (void)view::layout(content, QSizeF(probeCanvas));
    }
    if (!probe.viewport) return std::nullopt;
    if (!(sourceSize.width() > 0) || !(sourceSize.height() > 0)) return std::nullopt;
    // The exact fitted (or filled) size: the viewport's own drawn size also stretches a fitted photo
    // by the fraction of a pixel that a canvas rounded to whole pixels leaves beside it, which at
    // the probe's size would cost the photo a pixel at its own.
    const composition::FramePhotoViewport& viewport = *probe.viewport;
    return nativeResolutionLongEdge(
        sourceSize.width(),
        drawnPhotoSize(viewport.rect.size(), sourceSize, viewport.fitsPhoto, viewport.zoomScale).width());
}

} // namespace borealith::render
