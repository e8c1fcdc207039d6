/*
 * Strokes the focus line for rounded and elliptical controls. Both shapes go through stroke(),
 * which sets up the painter, insets the outline and passes the inset rectangle to a drawing
 * callback, then restores the painter.
 */
#include "ui/look/FocusRing.h"

#include "ui/look/Colors.h"
#include "ui/look/UnsplitPainting.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace borealith::ui::FocusRing {

namespace {

template <typename Draw>
void stroke(QPainter& painter, const QWidget& control, const QRectF& outline, Draw&& draw)
{
    // An outline of 2 or less either way has no room for the line. The negated test also turns
    // away NaN sizes.
    if (!(outline.width() > width) || !(outline.height() > width)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Colors::accent.resolvedFor(&control), width));
    painter.setOpacity(1);
    // A pen is centred on its path, so the path moves in by half the width: a 40 × 20 outline
    // gives a 38 × 18 line.
    const QRectF line = outline.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    paintInBands(painter, outline, [&] { draw(line); });
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double cornerRadius)
{
    stroke(painter, control, outline, [&](const QRectF& line) {
        // On that 38 × 18 line a corner radius of 6 becomes 5, and one of 20 is capped at 9. The
        // size check in stroke() keeps the upper bound above 0, as std::clamp needs.
        const double radius = std::clamp(cornerRadius - width / 2, 0.0, std::min(line.width(), line.height()) / 2);
        painter.drawRoundedRect(line, radius, radius);
    });
}

void paintEllipse(QPainter& painter, const QWidget& control, const QRectF& outline)
{
    stroke(painter, control, outline, [&](const QRectF& line) { painter.drawEllipse(line); });
}

void paintIfFocused(QPainter& painter, const QWidget& control, const QRectF& outline, double cornerRadius)
{
    if (control.hasFocus()) paint(painter, control, outline, cornerRadius);
}

} // namespace borealith::ui::FocusRing
