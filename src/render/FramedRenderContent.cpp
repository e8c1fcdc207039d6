#include "render/FramedRenderContent.h"

#include "composition/FrameCompositionView.h"
#include "composition/PositionableFrameImage.h"
#include "platform/memory/RowFedImage.h"
#include "render/ExportSizing.h"
#include "render/FrameCanvasSize.h"
#include "view/Layout.h"
#include "view/Render.h"

#include <cmath>
#include <numeric>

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

namespace {

// Where the slot of the composition of `image` sits on `canvas`; none when no slot reports.
std::optional<composition::FramePhotoViewport> photoViewport(const QImage& image, const photo::PhotoAsset& photo,
                                                             const framemodel::FrameConfiguration& configuration,
                                                             QSize canvas)
{
    composition::FramePhotoViewportProbe probe;
    // The slot reports its viewport while it is laid out; painting would add nothing.
    const composition::ScopedFramePhotoViewportProbe installed(&probe);
    const view::Node content = view::ZStack({framedCanvas(makeFramedRenderView(image, photo, configuration), canvas)});
    (void)view::layout(content, QSizeF(canvas));
    return probe.viewport;
}

// A small black picture of the photo's proportions: exactly them when the sides share a large
// enough divisor, else as near as 2048 pixels on the long side allow (the drawn size is then
// taken from the photo's own size, so only the slot's place could move by a fraction).
QImage standIn(QSize photo)
{
    constexpr int kLongSide = 2048;
    const int divisor = std::gcd(photo.width(), photo.height());
    QSize size(photo.width() / divisor, photo.height() / divisor);
    if (std::max(size.width(), size.height()) > kLongSide) size = photo.scaled(kLongSide, kLongSide, Qt::KeepAspectRatio);
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGBX8888);
    image.fill(Qt::black);
    return image;
}

} // namespace

std::optional<QSize> drawnPhotoPixels(QSize sourceSize, const photo::PhotoAsset& photo,
                                      const framemodel::FrameConfiguration& configuration, QSize canvas)
{
    if (sourceSize.isEmpty() || canvas.isEmpty()) return std::nullopt;
    const std::optional<composition::FramePhotoViewport> viewport =
        photoViewport(standIn(sourceSize), photo, configuration, canvas);
    if (!viewport) return std::nullopt;
    const QSizeF drawn = viewport->drawnSize(QSizeF(sourceSize));
    const QSize pixels(int(std::lround(drawn.width())), int(std::lround(drawn.height())));
    if (pixels.isEmpty()) return std::nullopt;
    return pixels;
}

FramedCanvasReading framedCanvasReading(const photo::PhotoAsset& photo,
                                        const framemodel::FrameConfiguration& configuration)
{
    constexpr qint64 kLongEdge = 1024;
    const QSize photoPixels(int(photo.metadata.pixelWidth), int(photo.metadata.pixelHeight));
    const QSize standInSize = standIn(photoPixels.isEmpty() ? QSize(3, 2) : photoPixels).size();
    // Decoded as drawn, the stand-in says whether the layout read it; its rows read as black.
    const QImage image = platform::makeRowFedImage(standInSize, [](int, int, uchar*, qsizetype) { return true; });
    if (image.isNull()) return {};
    const QSize canvas = canvasSize(image.size(), photo, configuration, kLongEdge);
    const view::Node content = framedCanvas(makeFramedRenderView(image, photo, configuration), canvas);
    const view::LayoutResult layout = view::layout(content, QSizeF(canvas));
    return {view::paintsWithoutLayers(layout), platform::rowFedResidency(image)->load() == 0,
            view::largestLayerShare(layout)};
}

bool framedCanvasReadsPhotoOnlyAsDrawn(const photo::PhotoAsset& photo,
                                       const framemodel::FrameConfiguration& configuration)
{
    return framedCanvasReading(photo, configuration).readsPhotoOnlyAsDrawn;
}

std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                               const framemodel::FrameConfiguration& configuration, QSizeF sourceSize)
{
    const QSize probeCanvas = canvasSize(image.size(), photo, configuration, kNativeResolutionProbeLongEdge);
    const std::optional<composition::FramePhotoViewport> probed = photoViewport(image, photo, configuration, probeCanvas);
    if (!probed) return std::nullopt;
    if (!(sourceSize.width() > 0) || !(sourceSize.height() > 0)) return std::nullopt;
    // The exact fitted (or filled) size: the viewport's own drawn size also stretches a fitted photo
    // by the fraction of a pixel that a canvas rounded to whole pixels leaves beside it, which at
    // the probe's size would cost the photo a pixel at its own.
    const composition::FramePhotoViewport& viewport = *probed;
    return nativeResolutionLongEdge(
        sourceSize.width(),
        drawnPhotoSize(viewport.rect.size(), sourceSize, viewport.fitsPhoto, viewport.zoomScale).width());
}

} // namespace borealith::render
