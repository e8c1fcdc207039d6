#pragma once

// Painting large areas on the main thread without handing the work to Qt's thread pool.
//
// Qt 6.4's raster engine splits every blend of 96 or more spans (a translucent or patterned fill,
// a scaled or clipped image draw, an antialiased shape: about one span per row, a few per row on
// a curved edge) into pieces on QThreadPool::globalInstance() and blocks the painting thread until
// every piece has run. On a busy machine the pool threads wait for a processor, and the window
// waits with them. Painting the same call once per band of a few rows, each clipped to its own
// device rows, keeps every blend under that size: the work stays on the painting thread and every
// pixel comes out as one unclipped call paints it.
//
//   ui::paintInBands(painter, rect(), [&] { painter.fillPath(capsule, fill); });
//
// Painting code that sets its own clip (a style's) would paint past a band's clip; it paints
// through band images instead: each band of the device's pixels is copied out, painted by a
// painter of its own and copied back.

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace borealith::ui {

// Device rows per band for fills and image draws: about one span a row.
inline constexpr int kUnsplitFillRows = 64;
// For antialiased shapes: a curved edge adds a span for each partly covered pixel, a few a row
// for a corner of up to about 20 pixels. (A curve of a much larger radius needs thinner bands.)
inline constexpr int kUnsplitShapeRows = 16;

// Logical rectangles, each at most `rows` device rows tall, that cover `area` where the painter's
// clip lets it show, top to bottom. A single rectangle (`area`, to paint unclipped) when it is that
// short already or when the painter turns rows (a rotation or shear), none when nothing shows.
std::vector<QRectF> unsplitBands(const QPainter& painter, const QRectF& area, int rows = kUnsplitShapeRows);

// Calls `paint` once for each band of `area`, with the painter clipped to that band; `area` holds
// everything `paint` draws.
template <typename Paint>
void paintInBands(QPainter& painter, const QRectF& area, Paint&& paint, int rows = kUnsplitShapeRows)
{
    const std::vector<QRectF> bands = unsplitBands(painter, area, rows);
    if (bands.size() == 1 && bands.front() == area) {
        paint();
        return;
    }
    for (const QRectF& band : bands) {
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

// Fills the capsule `bounds` holds (a rectangle with half-circle ends) with `colour`, band by band:
// the curved ends are many spans a row. The painter antialiases as it is set to.
void fillCapsule(QPainter& painter, const QRectF& bounds, const QColor& colour, int rows = kUnsplitShapeRows);

// Calls `paint` once for each band of `area`, with a painter of the band's own that maps the same
// coordinates to the same device pixels and starts with the painter's pen, brush, font, hints and
// opacity; each band is then copied back through the painter's clip. Paints directly (`paint`
// with `painter`) when the painter does not paint onto an image or turns rows.
void paintThroughBandImages(QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& paint,
                            int rows = kUnsplitFillRows);

// The steps of paintThroughBandImages, for painting code that keeps the finished bands.

// The image a painter paints onto and the device pixels of `area` that show through its clips.
struct BandImageTarget {
    const QImage* device;
    QRect shown;
};

// Where band images of `area` would go: none when the painter paints directly instead (not onto an
// image, turning rows or at a fractional pixel ratio); `shown` is empty when nothing shows.
std::optional<BandImageTarget> bandImageTarget(const QPainter& painter, const QRectF& area);

// One band's device pixels, painted, with their place on the device.
struct BandImage {
    QPoint at;
    QImage pixels;
};

// Paints each band of `target.shown` (see paintThroughBandImages) without copying it back.
std::vector<BandImage> paintBandImages(const QPainter& painter, const BandImageTarget& target,
                                       const std::function<void(QPainter&)>& paint, int rows = kUnsplitFillRows);

// Copies bands back onto the painter's device through its clip, one blit a band.
void copyBandImagesBack(QPainter& painter, const std::vector<BandImage>& bands);

} // namespace borealith::ui
