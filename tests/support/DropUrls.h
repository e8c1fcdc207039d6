#pragma once

// Drops URLs onto a widget the way the window hands a drag from another application over: to
// the widget under the pointer or, when it takes no drops, to its nearest parent that does.
// Widget tests only.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace borealith::testing {

// True when a widget took the drop; false when none would (or the one that would refused it).
inline bool dropUrls(QWidget* under, const QList<QUrl>& urls, QPoint point = QPoint(10, 10))
{
    QWidget* target = under;
    while (target && !target->acceptDrops() && !target->isWindow()) {
        point = target->mapToParent(point);
        target = target->parentWidget();
    }
    if (!target || !target->acceptDrops()) return false;
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace borealith::testing
