#include "view/BandedFill.h"

#include "platform/imageops/ParallelRows.h"
#include "platform/tasks/BatchPool.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace borealith::view {

namespace {

// Below this many device pixels the threads' start-up costs more than the fill.
constexpr qint64 kSmallestBandedFill = 160'000;
constexpr int kBands = 4;

// The image `painter` paints into, when it is one a second painter may paint into too.
QImage* paintedImage(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->isDetached() && image->devicePixelRatio() == 1 ? image : nullptr;
}

// Whether the painter's clip leaves every pixel of `area` (and those around it) in `image` to
// the fill: no clip, or one rectangle around it (the canvas' own frame).
bool clipLeavesWhole(const QPainter& painter, const QImage& image, const QRect& area)
{
    if (!painter.hasClipping()) return true;
    const QRegion clip = painter.clipRegion();
    if (clip.rectCount() != 1) return false;
    const QRect reach = area.adjusted(-1, -1, 1, 1) & image.rect();
    return painter.transform().mapRect(QRectF(clip.boundingRect())).contains(QRectF(reach));
}

} // namespace

void fillInBands(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& fill)
{
    QImage* image = paintedImage(painter);
    const QRect area = image ? painter.transform().mapRect(bounds).toAlignedRect() & image->rect() : QRect();
    // A batch keeps every processor busy already.
    if (!image || platform::BatchPool::isBatchThread() || painter.transform().type() > QTransform::TxTranslate ||
        qint64(area.width()) * area.height() < kSmallestBandedFill || !clipLeavesWhole(painter, *image, area)) {
        fill(painter);
        return;
    }
    uchar* const bits = image->bits();
    const int chunk = (area.height() + kBands - 1) / kBands;
    platform::imageops::forRowRanges(area.height(), chunk, true, [&](int first, int end) {
        // The whole image, so that every pixel keeps its place and the brush its phase.
        QImage same(bits, image->width(), image->height(), image->bytesPerLine(), image->format());
        same.setDotsPerMeterX(image->dotsPerMeterX());
        same.setDotsPerMeterY(image->dotsPerMeterY());
        QPainter band(&same);
        band.setClipRect(QRect(0, area.top() + first, image->width(), end - first));
        band.setTransform(painter.transform());
        band.setRenderHints(painter.renderHints());
        band.setOpacity(painter.opacity());
        band.setCompositionMode(painter.compositionMode());
        band.setBrushOrigin(painter.brushOrigin());
        fill(band);
    });
}

} // namespace borealith::view
