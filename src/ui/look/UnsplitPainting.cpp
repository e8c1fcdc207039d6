/*
 * Cuts a painting into strips of device rows, either as rectangles to clip to or as copies of the
 * device image. For copies, bandImageTarget finds the image and its visible pixels,
 * paintBandImages paints a copy of each strip, and copyBandImagesBack writes them to the device.
 * The steps share no state but what they pass on, so the painter must keep its device and
 * transform from the first to the last. The target only borrows the image.
 */
#include "ui/look/UnsplitPainting.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace borealith::ui {

std::vector<QRectF> unsplitBands(const QPainter& painter, const QRectF& area, int rows)
{
    const QTransform toDevice = painter.deviceTransform();
    // Device rows map back to upright logical rectangles only without rotation or shear, and only
    // through an invertible transform. A row count of zero would divide by zero below and never
    // advance the loop.
    if (rows <= 0 || toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()) return {area};
    QRectF shown = toDevice.mapRect(area);
    if (painter.hasClipping()) shown &= toDevice.mapRect(painter.clipBoundingRect());
    if (shown.isEmpty()) return {};
    // Whole device pixels, so that neighbouring bands meet on a row boundary (no pixel is painted
    // twice or left out) and an antialiased edge keeps its partly covered pixels.
    const int top = int(std::floor(shown.top()));
    const int bottom = int(std::ceil(shown.bottom()));
    if (bottom - top <= rows) return {area};
    const double left = std::floor(shown.left());
    const double width = std::ceil(shown.right()) - left;
    const QTransform toLogical = toDevice.inverted();
    std::vector<QRectF> bands;
    bands.reserve(std::size_t((bottom - top + rows - 1) / rows));
    // With rows from 10.4 to 50.2 and 16 a band, top is 10 and bottom 51: (41 + 15) / 16 reserves
    // 3 bands, of 16, 16 and 9 rows.
    for (int y = top; y < bottom; y += rows) {
        const QRectF band(left, y, width, std::min(rows, bottom - y));
        bands.push_back(toLogical.mapRect(band));
    }
    return bands;
}

void fillCapsule(QPainter& painter, const QRectF& bounds, const QColor& colour, int rows)
{
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    paintInBands(
        painter, bounds, [&] { painter.fillPath(capsule, colour); }, rows);
}

std::optional<BandImageTarget> bandImageTarget(const QPainter& painter, const QRectF& area)
{
    // An inactive painter has no engine, and the cast gives null for a device that is not an
    // image; both end in no target.
    QPaintEngine* engine = painter.paintEngine();
    const auto* device = engine ? dynamic_cast<const QImage*>(engine->paintDevice()) : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    // A whole ratio keeps the copy's pixels on the device's own.
    if (!device || toDevice.type() > QTransform::TxScale
        || device->devicePixelRatio() != std::round(device->devicePixelRatio()))
        return std::nullopt;
    // Rounded outwards, so partly covered edge pixels belong to the bands, then cut to the image,
    // so no band reaches outside it.
    QRect shown = toDevice.mapRect(area).toAlignedRect() & device->rect();
    if (painter.hasClipping()) shown &= toDevice.mapRect(painter.clipBoundingRect()).toAlignedRect();
    // An empty system clip means that none is set, so intersecting with it would wrongly hide
    // everything. The bounding box may be larger than the clip region itself; it only decides
    // which pixels are copied.
    if (const QRegion systemClip = engine->systemClip(); !systemClip.isEmpty()) shown &= systemClip.boundingRect();
    return BandImageTarget{device, shown};
}

std::vector<BandImage> paintBandImages(const QPainter& painter, const BandImageTarget& target,
                                       const std::function<void(QPainter&)>& paint, int rows)
{
    const QTransform toDevice = painter.deviceTransform();
    const double ratio = target.device->devicePixelRatio();
    const QRect& shown = target.shown;
    std::vector<BandImage> bands;
    // QRect::bottom() is the last row itself, hence the <= and the + 1: rows 0 to 99 at 64 a band
    // give bands of 64 and 36. The row count must be positive or the loop never ends.
    for (int top = shown.top(); top <= shown.bottom(); top += rows) {
        const QRect band(shown.left(), top, shown.width(), std::min(rows, shown.bottom() + 1 - top));
        // The device's own pixels and format, so that every blend comes out as it would in place.
        QImage pixels = target.device->copy(band);
        pixels.setDevicePixelRatio(ratio);
        {
            // Lives in a block of its own so that painting has ended before the image is changed
            // and moved below.
            QPainter bandPainter(&pixels);
            bandPainter.setRenderHints(painter.renderHints());
            bandPainter.setPen(painter.pen());
            bandPainter.setBrush(painter.brush());
            bandPainter.setFont(painter.font());
            bandPainter.setOpacity(painter.opacity());
            bandPainter.setLayoutDirection(painter.layoutDirection());
            // The device transform already includes the pixel ratio, and the band's painter
            // applies it again, so it is divided out. At ratio 2 with a band starting at row 64,
            // logical y 40 becomes 80, then 16, then 8, which the image's ratio doubles to its row
            // 16: device row 80 again.
            bandPainter.setWorldTransform(toDevice * QTransform::fromTranslate(-band.left(), -band.top())
                                          * QTransform::fromScale(1 / ratio, 1 / ratio));
            paint(bandPainter);
        }
        // At ratio 1 an image pixel measures one unit, which the copy back maps to one device
        // pixel.
        pixels.setDevicePixelRatio(1);
        bands.push_back({band.topLeft(), std::move(pixels)});
    }
    return bands;
}

void copyBandImagesBack(QPainter& painter, const std::vector<BandImage>& bands)
{
    // In device pixels, through the painter's clip.
    painter.save();
    painter.resetTransform();
    // With the world transform reset, what remains is the device's own scale and offset; its
    // inverse makes one unit one device pixel.
    painter.setWorldTransform(painter.deviceTransform().inverted());
    // The bands already hold the background with the painting blended in, so they replace the
    // device's pixels; blending them or applying the opacity again would count both twice.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1);
    for (const BandImage& band : bands) painter.drawImage(band.at, band.pixels);
    painter.restore();
}

void paintThroughBandImages(QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& paint,
                            int rows)
{
    const std::optional<BandImageTarget> target = bandImageTarget(painter, area);
    if (!target || rows <= 0) {
        paint(painter);
        return;
    }
    if (target->shown.isEmpty()) return;
    copyBandImagesBack(painter, paintBandImages(painter, *target, paint, rows));
}

} // namespace borealith::ui
