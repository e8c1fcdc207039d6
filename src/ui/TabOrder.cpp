#include "ui/TabOrder.h"

#include <QList>
#include <QWidget>

namespace borealith::ui::TabOrder {

namespace {

bool isStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

// The stops below `root` in the order of the tree, depth first, not into other windows.
void collectStops(const QWidget* root, QList<QWidget*>& stops)
{
    for (QObject* child : root->children()) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        if (widget->isWindow()) continue;
        if (isStop(widget)) stops.append(widget);
        collectStops(widget, stops);
    }
}

// Whether the chain already goes from `anchor` through `stops`, in their order.
bool chainFollows(QWidget* anchor, const QList<QWidget*>& stops)
{
    QWidget* widget = anchor;
    for (QWidget* stop : stops) {
        do {
            widget = widget->nextInFocusChain();
            if (widget == anchor) return false;
        } while (!isStop(widget));
        if (widget != stop) return false;
    }
    return true;
}

} // namespace

void followTree(QWidget* container)
{
    QWidget* window = container->window();
    QList<QWidget*> all;
    collectStops(window, all);
    QList<QWidget*> inside;
    collectStops(container, inside);
    if (inside.isEmpty()) return;
    const qsizetype first = all.indexOf(inside.front());
    QWidget* anchor = first > 0 ? all[first - 1] : window;
    if (chainFollows(anchor, inside)) return;
    // Qt moves a widget along the chain only to follow one that takes the focus: a window that
    // takes none stands in for a moment.
    const Qt::FocusPolicy policy = anchor->focusPolicy();
    if (!isStop(anchor)) anchor->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = anchor;
    for (QWidget* stop : inside) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    anchor->setFocusPolicy(policy);
}

} // namespace borealith::ui::TabOrder
