#pragma once

// Events the ui tests send to widgets directly: the offscreen platform has no pointer to move.

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

namespace borealith::testing {

// The pointer enters (inside) or leaves `widget`.
inline void hover(QWidget& widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
    }
}

} // namespace borealith::testing
