/*
 * Paints a container's tiles with QPainter and reports whether another frame is needed. paintTiles
 * keeps the visible tiles that touch the exposed rectangle, sorts them by z position and passes
 * each to paintTile, which stacks placeholder, image, ring, heart and check. Tile frames and the
 * exposed rectangle share the container's coordinates. While tiles are animating, a caller can use
 * requestAnimationFrame to schedule the next repaint.
 */
#include "browser/TilePainter.h"

#include "browser/TileContainer.h"
#include "browser/TileLayer.h"
#include "ui/SymbolIcons.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace borealith::browser {

namespace {

// The image scaled to fill `target` (cropping the overflow), centred.
QBrush fillingBrush(const QImage& image, const QRectF& target)
{
    // The larger ratio wins so that no side is left uncovered. A 400 by 200 image in a 100 by 100
    // target has ratios 0.25 and 0.5; 0.5 gives 200 by 100, and centring cuts 50 off the left and
    // right. The image must not be null, or this divides by zero.
    const double scale = std::max(target.width() / image.width(), target.height() / image.height());
    const double width = image.width() * scale;
    const double height = image.height() * scale;
    QTransform transform;
    transform.translate(target.center().x() - width / 2, target.center().y() - height / 2);
    transform.scale(scale, scale);
    QBrush brush(image);
    brush.setTransform(transform);
    return brush;
}

// Starts at the bottom tip, climbs the left lobe to the notch and returns down the mirrored right
// lobe. In a 20 by 20 rectangle the tip lies at (10, 18.4) and the notch at (10, 5.6).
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
    // side(1) serves as the symbol's side per point of size, so the quotient is the point size
    // that fills the frame.
    const double pointSize = frame.width() / ui::SymbolIcons::side(1);
    const QPixmap check = ui::SymbolIcons::pixmap(QStringLiteral("checkmark.circle.fill"), pointSize, accent,
                                                  painter.device()->devicePixelRatioF());
    // The source rectangle is in device pixels: a pixmap 20 points wide at ratio 2 needs a source
    // 40 wide, or only its top left quarter would be drawn.
    painter.drawPixmap(frame, check, QRectF(QPointF(0, 0), check.deviceIndependentSize() * check.devicePixelRatio()));
}

void paintTile(QPainter& painter, const TileLayer& tile, platform::Clock::TimePoint now)
{
    const TileLayer::Parts& parts = tile.parts();
    const QRectF frame = tile.frame();
    painter.save();
    const double scale = tile.presentedScale(now);
    if (scale != 1) {
        // Moving the centre to the origin and back makes the tile grow in place; the ring, heart
        // and check scale along with it.
        painter.translate(frame.center());
        painter.scale(scale, scale);
        painter.translate(-frame.center());
    }
    const double radius = parts.cornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(parts.placeholder);
    painter.drawRoundedRect(frame, radius, radius);
    if (!tile.image().isNull()) {
        painter.setOpacity(tile.presentedImageOpacity(now));
        painter.setBrush(fillingBrush(tile.image(), frame));
        painter.drawRoundedRect(frame, radius, radius);
        // Restored so that the ring and the badges do not fade with the image.
        painter.setOpacity(1);
    }
    const QPointF origin = frame.topLeft();
    if (!parts.ringHidden && parts.ringWidth > 0) {
        // The ring's border lies inside its frame, as a layer border does.
        const double half = parts.ringWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(parts.accent, parts.ringWidth));
        // A pen straddles its path, so the path moves in by half the width: a 3 point ring is
        // inset by 1.5 and its radius shrinks by 1.5, which keeps the outer edge on the ring
        // frame.
        painter.drawRoundedRect(parts.ringFrame.translated(origin).adjusted(half, half, -half, -half),
                                parts.ringRadius - half, parts.ringRadius - half);
    }
    if (!parts.heartHidden) paintHeart(painter, parts.heartFrame.translated(origin));
    if (!parts.checkHidden) paintCheck(painter, parts.checkFrame.translated(origin), parts.accent);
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
    // Stable, so tiles with equal z positions keep their sublayer order and do not swap between
    // frames.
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

// Merges requests: until the timer fires, further calls return at once. The flag is held by
// reference and must live as long as the widget, whose destruction cancels the callback.
void requestAnimationFrame(QWidget* widget, bool& queued)
{
    if (queued) return;
    queued = true;
    QTimer::singleShot(16, widget, [widget, &queued] {
        queued = false;
        widget->update();
    });
}

} // namespace borealith::browser
