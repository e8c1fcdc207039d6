/*
 * Enter and leave events set the flag isHovering() reports and schedule a repaint, then go on to
 * QAbstractButton.
 */
#include "ui/HoverButton.h"

#include "ui/Colors.h"

#include <QPainter>

namespace borealith::ui {

void HoverButton::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HoverButton::paintFocusRing(QPainter& painter, const QRectF& bounds, double cornerRadius) const
{
    if (!hasFocus()) return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Colors::accent.resolvedFor(this), 1.5));
    // Bounds of 100 × 30 with radius 8 give a 98 × 28 ring with radius 7, concentric at the
    // corners.
    painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), cornerRadius - 1, cornerRadius - 1);
    painter.restore();
}

} // namespace borealith::ui
