/*
 * Turns SVG drawings into tinted pixmaps and keeps both the parsed drawings and the results for
 * the process. pixmap() looks up its key first; on a miss it takes the renderer, draws into a
 * transparent image, recolours that with tint() and stores it. isDrawn() checks the same key
 * without drawing, and icon() gathers one pixmap per density. Neither cache has a lock or drops
 * entries.
 */
#include "ui/look/SymbolIcons.h"

#include "platform/files/ResourceLocator.h"
#include "ui/look/UnsplitPainting.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace borealith::ui::SymbolIcons {

namespace {

constexpr int kSymbolBandRows = 4;

QString pathOf(const QString& name)
{
    return platform::ResourceLocator::path(QStringLiteral("icons/") + name + QStringLiteral(".svg"));
}

// One renderer per drawing, kept for the process (a few dozen small files).
QSvgRenderer* rendererFor(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(name);
    if (found == renderers.end()) {
        const QString path = pathOf(name);
        auto renderer = QFile::exists(path) ? std::make_shared<QSvgRenderer>(path) : nullptr;
        // A missing or unreadable drawing is stored as null, so its file is tried just once per
        // process.
        found = renderers.insert(name, renderer && renderer->isValid() ? renderer : nullptr);
    }
    // The renderer lives on the heap, so this pointer stays good when the hash grows.
    return found->get();
}

// Dark parts take the tint, light parts turn transparent.
void tint(QImage& image, const QColor& color)
{
    // rgb() drops the tint's alpha, which is applied separately below.
    const QRgb rgb = color.rgb();
    const int tintAlpha = color.alpha();
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as 32-bit ARGB that is not premultiplied, the format pixmap() creates.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Opaque black gives 255, opaque white 0, a mid grey of 128 gives 127. A tint alpha of
            // 128 then brings black down to 128.
            const int coverage = qAlpha(pixel) * (255 - qGray(pixel)) / 255;
            line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), coverage * tintAlpha / 255);
        }
    }
}

int pixelsOf(double pointSize, double devicePixelRatio)
{
    // A 14-point symbol at ratio 2 is 18.2 × 2 = 36.4, so 36 pixels. The minimum of 1 keeps the
    // image from being null.
    return qMax(1, qRound(side(pointSize) * devicePixelRatio));
}

QString keyOf(const QString& name, int pixels, const QColor& color, double devicePixelRatio)
{
    // The ratio is needed besides the pixel count: 10 points at 2x and 20 points at 1x are both 26
    // pixels, yet differ in logical size.
    return name + QLatin1Char('|') + QString::number(pixels) + QLatin1Char('|') + QString::number(color.rgba(), 16) +
        QLatin1Char('|') + QString::number(devicePixelRatio);
}

QHash<QString, QPixmap>& keptPixmaps()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

} // namespace

double side(double pointSize)
{
    return pointSize * 1.3;
}

bool exists(const QString& name)
{
    return rendererFor(name) != nullptr;
}

QPixmap pixmap(const QString& name, double pointSize, const QColor& color, double devicePixelRatio)
{
    const int pixels = pixelsOf(pointSize, devicePixelRatio);
    const QString key = keyOf(name, pixels, color, devicePixelRatio);
    QHash<QString, QPixmap>& cache = keptPixmaps();
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;

    QSvgRenderer* renderer = rendererFor(name);
    if (!renderer) return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // Confined to this block so that painting has ended before tint() rewrites the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A drawing sets clips of its own, so it is drawn band by band onto images of its own;
        // the bands are thin, as a symbol's outlines cross each row many times.
        const QRectF bounds(0, 0, pixels, pixels);
        paintThroughBandImages(
            painter, bounds, [&](QPainter& band) { renderer->render(&band, bounds); }, kSymbolBandRows);
    }
    tint(image, color);
    QPixmap result = QPixmap::fromImage(std::move(image));
    // Makes a 36-pixel pixmap at ratio 2 count as 18 logical pixels.
    result.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, result);
    return result;
}

bool isDrawn(const QString& name, double pointSize, const QColor& color, double devicePixelRatio)
{
    return keptPixmaps().contains(keyOf(name, pixelsOf(pointSize, devicePixelRatio), color, devicePixelRatio));
}

QIcon icon(const QString& name, double pointSize, const QColor& color)
{
    QIcon result;
    for (double ratio : kIconRatios) {
        const QPixmap drawn = pixmap(name, pointSize, color, ratio);
        // Skipping empty pixmaps leaves the icon null for an unknown name.
        if (!drawn.isNull()) result.addPixmap(drawn);
    }
    return result;
}

} // namespace borealith::ui::SymbolIcons
