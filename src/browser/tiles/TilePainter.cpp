#include "browser/tiles/TilePainter.h"

#include "browser/tiles/TileContainer.h"
#include "browser/tiles/TileFace.h"
#include "browser/tiles/TileLayer.h"
#include "ui/look/FocusRing.h"
#include "ui/look/SymbolIcons.h"

#include <QHash>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace borealith::browser {

namespace {

// A filled disc of `radius` pixels in `colour`, whose quarters round a placeholder's corners.
// Small and few (one per radius and colour), so drawing one on the main thread is cheap.
const QImage& cornerDisc(int radius, const QColor& colour)
{
    static QHash<QPair<int, QRgb>, QImage> discs;
    const QPair<int, QRgb> key(radius, colour.rgba());
    if (const auto found = discs.constFind(key); found != discs.constEnd()) return *found;
    if (discs.size() > 32) discs.clear();
    QImage disc(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, 2 * radius, 2 * radius));
    painter.end();
    return *discs.insert(key, disc);
}

// The placeholder as whole-pixel rectangles and four disc quarters: plain fills and copies,
// with the painter mapping one unit to one device pixel.
void paintPlaceholder(QPainter& painter, const QRect& pixels, double radius, const QColor& colour)
{
    const int r = std::clamp(int(std::lround(radius)), 0, std::min(pixels.width(), pixels.height()) / 2);
    if (r == 0) {
        painter.fillRect(pixels, colour);
        return;
    }
    const int inner = pixels.height() - 2 * r;
    painter.fillRect(pixels.adjusted(r, 0, -r, 0), colour);
    painter.fillRect(QRect(pixels.left(), pixels.top() + r, r, inner), colour);
    painter.fillRect(QRect(pixels.right() + 1 - r, pixels.top() + r, r, inner), colour);
    const QImage& disc = cornerDisc(r, colour);
    const int right = pixels.right() + 1 - r;
    const int bottom = pixels.bottom() + 1 - r;
    painter.drawImage(QPoint(pixels.left(), pixels.top()), disc, QRect(0, 0, r, r));
    painter.drawImage(QPoint(right, pixels.top()), disc, QRect(r, 0, r, r));
    painter.drawImage(QPoint(pixels.left(), bottom), disc, QRect(0, r, r, r));
    painter.drawImage(QPoint(right, bottom), disc, QRect(r, r, r, r));
}

// The frame scaled about its centre.
QRectF scaledAboutCentre(const QRectF& frame, double scale)
{
    if (scale == 1) return frame;
    const QSizeF size = frame.size() * scale;
    const QPointF centre = frame.center();
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

// Paints the placeholder and the photo of a tile whose frame the painter maps without rotation,
// scaled about its centre by `scale` (hover): the tile's face, drawn off the main thread, is copied
// to whole device pixels. While the face of a new size is drawn, the last one stands in, centred.
// False when the painter's mapping does not allow it.
bool paintPixelAligned(QPainter& painter, const TileLayer& tile, double scale, platform::Clock::TimePoint now)
{
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m22() <= 0) return false;
    const double ratio = painter.device()->devicePixelRatioF();
    const QRectF mapped = world.mapRect(scaledAboutCentre(tile.frame(), scale));
    const QRect pixels(
        QPoint(int(std::lround(mapped.left() * ratio)), int(std::lround(mapped.top() * ratio))),
        QPoint(int(std::lround(mapped.right() * ratio)) - 1, int(std::lround(mapped.bottom() * ratio)) - 1));
    if (pixels.isEmpty()) return true;
    const double radius = tile.parts().cornerRadius * scale * world.m11() * ratio;
    const QImage* face = tile.face(pixels.size(), radius);
    QPoint at = pixels.topLeft();
    if (!face && (face = tile.latestFace()))
        at += QPoint((pixels.width() - face->width()) / 2, (pixels.height() - face->height()) / 2);
    const double opacity = face ? tile.presentedImageOpacity(now) : 0;

    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    if (opacity < 1) paintPlaceholder(painter, pixels, radius, tile.parts().placeholder);
    if (face && opacity > 0) {
        painter.setOpacity(opacity);
        painter.drawImage(at, *face);
    }
    painter.restore();
    return true;
}

QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    const double w = r.width();
    const double h = r.height();
    path.moveTo(r.left() + w / 2, r.top() + h * 0.92);
    path.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() + h * 0.05, r.left() + w / 2,
                 r.top() + h * 0.28);
    path.cubicTo(r.left() + w * 0.95, r.top() + h * 0.05, r.left() + w * 1.05, r.top() + h * 0.55, r.left() + w / 2,
                 r.top() + h * 0.92);
    return path;
}

void paintHeart(QPainter& painter, const QRectF& frame)
{
    // A soft dark halo keeps the white heart legible on bright photos.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    for (double spread : {2.0, 1.0}) painter.drawPath(heartPath(frame.adjusted(-spread, -spread, spread, spread)));
    painter.setBrush(Qt::white);
    painter.drawPath(heartPath(frame));
}

void paintCheck(QPainter& painter, const QRectF& frame, const QColor& accent)
{
    // The symbol cuts its check out of the disc: a white disc behind shows it white.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(
        frame.adjusted(frame.width() * 0.12, frame.height() * 0.12, -frame.width() * 0.12, -frame.height() * 0.12));
    const double pointSize = frame.width() / ui::SymbolIcons::side(1);
    const QPixmap check = ui::SymbolIcons::pixmap(QStringLiteral("checkmark.circle.fill"), pointSize, accent,
                                                  painter.device()->devicePixelRatioF());
    painter.drawPixmap(frame, check, QRectF(QPointF(0, 0), check.deviceIndependentSize() * check.devicePixelRatio()));
}

void paintDecorations(QPainter& painter, const TileLayer& tile)
{
    const TileLayer::Parts& parts = tile.parts();
    const QPointF origin = tile.frame().topLeft();
    if (!parts.ringHidden && parts.ringWidth > 0) {
        // The ring's border lies inside its frame, as a layer border does.
        const double half = parts.ringWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(parts.accent, parts.ringWidth));
        painter.drawRoundedRect(parts.ringFrame.translated(origin).adjusted(half, half, -half, -half),
                                parts.ringRadius - half, parts.ringRadius - half);
    }
    if (!parts.heartHidden) paintHeart(painter, parts.heartFrame.translated(origin));
    if (!parts.checkHidden) paintCheck(painter, parts.checkFrame.translated(origin), parts.accent);
}

void paintTile(QPainter& painter, const TileLayer& tile, platform::Clock::TimePoint now)
{
    const double scale = tile.presentedScale(now);
    const bool aligned = paintPixelAligned(painter, tile, scale, now);
    const TileLayer::Parts& parts = tile.parts();
    const QRectF frame = tile.frame();
    painter.save();
    if (scale != 1) {
        painter.translate(frame.center());
        painter.scale(scale, scale);
        painter.translate(-frame.center());
    }
    if (aligned) {
        paintDecorations(painter, tile);
        painter.restore();
        return;
    }
    // A painter that rotates or shears: the tile is drawn through its transform.
    const double radius = parts.cornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(parts.placeholder);
    painter.drawRoundedRect(frame, radius, radius);
    if (!tile.image().isNull()) {
        painter.setOpacity(tile.presentedImageOpacity(now));
        painter.setBrush(tileFillingBrush(tile.image(), frame));
        painter.drawRoundedRect(frame, radius, radius);
        painter.setOpacity(1);
    }
    paintDecorations(painter, tile);
    painter.restore();
}

} // namespace

bool paintTiles(QPainter& painter, const TileContainer& container, const QRectF& exposed, QPointF origin,
                platform::Clock::TimePoint now)
{
    std::vector<const TileLayer*> tiles;
    for (const TileLayer* tile : container.sublayers()) {
        if (tile->isHidden()) continue;
        // The ring and the hover scale reach a few points beyond the frame.
        const QRectF reach = tile->frame().adjusted(-8, -8, 8, 8);
        if (reach.intersects(exposed)) tiles.push_back(tile);
    }
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const TileLayer* a, const TileLayer* b) { return a->zPosition() < b->zPosition(); });

    painter.save();
    painter.translate(-origin);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    bool animating = false;
    for (const TileLayer* tile : tiles) {
        paintTile(painter, *tile, now);
        animating = animating || tile->isAnimating(now);
    }
    painter.restore();
    return animating;
}

void requestAnimationFrame(QWidget* widget, bool& queued)
{
    if (queued) return;
    queued = true;
    QTimer::singleShot(16, widget, [widget, &queued] {
        queued = false;
        widget->update();
    });
}

void paintTileFocus(QPainter& painter, const QWidget& browser, const QRectF& frame, double cornerRadius)
{
    // The selection ring reaches 4 points out; a point of gap, then the focus ring.
    constexpr double outset = 5 + ui::FocusRing::width;
    ui::FocusRing::paint(painter, browser, frame.adjusted(-outset, -outset, outset, outset), cornerRadius + outset);
}

} // namespace borealith::browser
