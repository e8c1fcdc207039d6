/*
 * Each handler stores the new hover state before it schedules the repaint, then passes the event
 * on to QAbstractButton.
 */
#include "ui/controls/HoverButton.h"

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

} // namespace borealith::ui
