/*
 * Draws a photo either scaled directly or from a copy already scaled to device pixels. `draw`
 * first decides whether a copy can serve at all, then whether the present one matches, makes a new
 * one if not, and places it on a whole device pixel. `m_source` and `m_deviceTarget` describe the
 * copy and must change together with it; a source of 0 matches nothing. `copyOf` and `adopt` bring
 * in a copy made elsewhere, scaled by the same `scaleInto`.
 */
#include "framing/views/StageFittedImage.h"

#include "ui/look/UnsplitPainting.h"

#include <QPaintDevice>
#include <QTransform>

#include <cmath>

namespace borealith::framing {

namespace {

// Rects computed the same way each frame agree to far better than this.
constexpr double kSameRect = 1e-3;

bool near(double a, double b)
{
    return std::abs(a - b) < kSameRect;
}

// The same offset from the pixel grid: a copy moved by whole pixels shows the same pixels.
bool samePhase(double a, double b)
{
    // 10.25 and 13.25 are 3 apart and share a phase; 10.25 and 13.5 are 3.25 apart and do not.
    const double apart = std::abs(a - b);
    return std::abs(apart - std::round(apart)) < kSameRect;
}

} // namespace

void StageFittedImage::draw(QPainter& painter, const QRectF& target, const QImage& image, Motion motion)
{
    const QTransform device = painter.deviceTransform();
    const QPaintDevice* surface = painter.device();
    const QRectF deviceTarget = device.mapRect(target);
    const double surfaceScale = surface ? surface->devicePixelRatio() : 1;
    // The copy is upright and has one pixel ratio, so rotation, shearing, mirroring and unequal
    // scales are drawn directly. The extra pixel admits a photo that fills the device but is
    // slightly over after rounding.
    const bool copyable = motion != Motion::resizing && surface && device.type() <= QTransform::TxScale &&
        device.m11() > 0 && near(device.m11(), device.m22()) && !deviceTarget.isEmpty() &&
        deviceTarget.width() <= surface->width() * surfaceScale + 1 &&
        deviceTarget.height() <= surface->height() * surfaceScale + 1;
    if (!copyable || image.isNull()) {
        painter.drawImage(target, image);
        return;
    }
    if (!matches(image, deviceTarget, motion)) {
        const QSize deviceSize = bufferSize(QSizeF(surface->width(), surface->height()), surfaceScale);
        makeCopy(image, deviceTarget, painter.testRenderHint(QPainter::SmoothPixmapTransform), deviceSize);
    }
    // One copy pixel a device pixel (a copy made ahead does not know the painter's scale).
    m_copy.setDevicePixelRatio(device.m11());
    // The copy keeps the offset it was scaled at from the whole pixel it starts on.
    const QPointF offset = QPointF(m_deviceTarget.toAlignedRect().topLeft()) - m_deviceTarget.topLeft();
    // A copy made for x 10.25 starts at pixel 10, so its offset is -0.25. Slid to 20.6 it gives
    // 20.35, rounded to pixel 20, and the photo shows as if at 20.25.
    const QPointF devicePoint = deviceTarget.topLeft() + offset;
    const QPoint pixel(int(std::lround(devicePoint.x())), int(std::lround(devicePoint.y())));
    // The painter applies its transform again, so the pixel is mapped back first; landing on a
    // whole pixel keeps the copy from being resampled.
    painter.drawImage(device.inverted().map(QPointF(pixel)), m_copy);
}

bool StageFittedImage::isDrawingFormat(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

QImage StageFittedImage::inDrawingFormat(const QImage& image)
{
    if (image.isNull() || isDrawingFormat(image)) return image;
    // The converted image has a cache key of its own, so converting at every draw would never find
    // a matching copy.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QSize StageFittedImage::bufferSize(QSizeF logical, double scale)
{
    // Rounding out can add pixels beyond the one `draw` allows: on a 1920 pixel device a target
    // 1921 wide at x 0.5 covers pixels 0 to 1921, 1922 in all.
    return QSize(int(std::ceil(logical.width() * scale)) + 2, int(std::ceil(logical.height() * scale)) + 2);
}

QImage StageFittedImage::makeBuffer(QSize size)
{
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::transparent);
    return buffer;
}

void StageFittedImage::adoptBuffer(QImage buffer)
{
    // A copy may be a view of the buffer there: it stays.
    if (m_buffer.isNull() && buffer.format() == QImage::Format_ARGB32_Premultiplied) m_buffer = std::move(buffer);
}

void StageFittedImage::forgetPhoto()
{
    // With no source `matches` fails, though `m_copy` stays and `hasCopy` remains true.
    m_source = 0;
    m_deviceTarget = {};
}

void StageFittedImage::clear()
{
    m_copy = QImage();
    m_buffer = QImage();
    m_source = 0;
    m_deviceTarget = {};
}

bool StageFittedImage::matches(const QImage& image, const QRectF& deviceTarget, Motion motion) const
{
    // The cache key changes when an image's pixels are modified, so a changed photo is scaled
    // anew.
    if (m_copy.isNull() || m_source == 0 || image.cacheKey() != m_source) return false;
    if (!near(deviceTarget.width(), m_deviceTarget.width()) || !near(deviceTarget.height(), m_deviceTarget.height()))
        return false;
    return motion == Motion::sliding ||
        (samePhase(deviceTarget.x(), m_deviceTarget.x()) && samePhase(deviceTarget.y(), m_deviceTarget.y()));
}

void StageFittedImage::makeCopy(const QImage& image, const QRectF& deviceTarget, bool smooth, QSize deviceSize)
{
    m_source = image.cacheKey();
    m_deviceTarget = deviceTarget;
    const QSize size = deviceTarget.toAlignedRect().size();
    // The old copy may be a view that does not own its pixels, so it goes before the buffer can be
    // replaced.
    m_copy = QImage();
    if (m_buffer.width() < size.width() || m_buffer.height() < size.height())
        m_buffer = QImage(size.expandedTo(deviceSize), QImage::Format_ARGB32_Premultiplied);
    // The view keeps the buffer's row stride: 800 pixels wide in a buffer 1922 wide, its rows are
    // still 7688 bytes apart.
    m_copy = QImage(m_buffer.bits(), size.width(), size.height(), m_buffer.bytesPerLine(), m_buffer.format());
    scaleInto(m_copy, image, deviceTarget, smooth);
}

// Uses pixels of its own and no member, so it leaves the copy and buffer in use alone.
StageFittedImage::Copy StageFittedImage::copyOf(const QImage& image, const QRectF& deviceTarget, bool smooth)
{
    Copy copy{QImage(deviceTarget.toAlignedRect().size(), QImage::Format_ARGB32_Premultiplied), image.cacheKey(),
              deviceTarget};
    scaleInto(copy.pixels, image, deviceTarget, smooth);
    return copy;
}

void StageFittedImage::adopt(Copy copy)
{
    if (copy.pixels.isNull() || copy.source == 0) return;
    m_copy = std::move(copy.pixels);
    m_source = copy.source;
    m_deviceTarget = copy.deviceTarget;
}

void StageFittedImage::scaleInto(QImage& copy, const QImage& image, const QRectF& deviceTarget, bool smooth)
{
    // The buffer still holds the previous photo, which would show through at edges the new one
    // covers only partly.
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // Keeps the sub-pixel part alone: a target at x 10.25 is painted at 0.25 in a copy that starts
    // at pixel 10.
    const QRectF local = deviceTarget.translated(-QPointF(deviceTarget.toAlignedRect().topLeft()));
    ui::paintInBands(
        painter, QRectF(copy.rect()), [&] { painter.drawImage(local, image); }, ui::kUnsplitFillRows);
}

} // namespace borealith::framing
