/*
 * Maps normalised element rects onto the displayed photo and strokes them as rounded outlines.
 * paint() draws the hover outline first and the selection second, so the accent lies on top where
 * they meet. outlineRect() yields nothing when no part of a rect is left, and that outline is then
 * skipped.
 */
#include "framing/views/StageOutlines.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace borealith::framing {

namespace {
constexpr double kGrow = 4;
constexpr double kCornerRadius = 4;

QPainterPath roundedPath(QRectF rect)
{
    // A rect too small for the corners takes the largest radius it can.
    const double radius = std::min({kCornerRadius, rect.width() / 2, rect.height() / 2});
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
} // namespace

std::optional<QRectF> StageOutlines::outlineRect(QRectF normalized, QRectF host)
{
    if (!(host.width() > 0) || !(host.height() > 0)) return std::nullopt;
    const QRectF scaled(host.x() + normalized.x() * host.width(), host.y() + normalized.y() * host.height(),
                        normalized.width() * host.width(), normalized.height() * host.height());
    // Grown first, then clipped: an element filling a photo 100 wide at 0 spans -4 to 104 and is
    // cut to 1 to 99, so its outline stays on the photo.
    const QRectF clipped = scaled.adjusted(-kGrow, -kGrow, kGrow, kGrow).intersected(host.adjusted(1, 1, -1, -1));
    if (clipped.isEmpty()) return std::nullopt;
    return clipped;
}

bool StageOutlines::showsHover() const
{
    return hover.has_value() && !isSuppressed && hover != selected;
}

void StageOutlines::paint(QPainter& painter, QRectF host, const QColor& accent) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    if (showsHover()) {
        if (auto rect = outlineRect(*hover, host)) {
            const QPainterPath path = roundedPath(*rect);
            // A soft dark edge under the white dashes keeps them visible on light frames.
            QPen shadow(QColor(0, 0, 0, 90), 2.5);
            painter.setPen(shadow);
            painter.drawPath(path);
            QPen dashes(QColor(255, 255, 255, 217), 1.5);
            // Qt counts dash lengths in pen widths, so dividing by the width of 1.5 gives dashes
            // of 5 points and gaps of 3.
            dashes.setDashPattern({5.0 / 1.5, 3.0 / 1.5});
            painter.setPen(dashes);
            painter.drawPath(path);
        }
    }
    if (showsSelected()) {
        if (auto rect = outlineRect(*selected, host)) {
            painter.setPen(QPen(accent, 2));
            painter.drawPath(roundedPath(*rect));
        }
    }
    painter.restore();
}

} // namespace borealith::framing
