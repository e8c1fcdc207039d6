#include "ui/TabOrder.h"

#include <QList>
#include <QWidget>

#include <algorithm>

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

// Centres closer than this in height stand in one row.
constexpr int kRowTolerance = 12;

bool isShownStop(const QWidget* widget)
{
    return isStop(widget) && widget->isVisible() && widget->isEnabled();
}

struct Placed {
    QWidget* widget;
    QPoint centre; // in the pane's coordinates
};

// `placed` in reading order: by centre height, rows of close centres left to right.
void sortByLayout(QList<Placed>& placed)
{
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.centre.y() < b.centre.y(); });
    for (qsizetype start = 0; start < placed.size();) {
        qsizetype end = start + 1;
        while (end < placed.size() && placed[end].centre.y() - placed[start].centre.y() <= kRowTolerance) ++end;
        std::stable_sort(placed.begin() + start, placed.begin() + end,
                         [](const Placed& a, const Placed& b) { return a.centre.x() < b.centre.x(); });
        start = end;
    }
}

// The shown stops of `pane` in reading order, with `extra` (also inside it) placed among them.
QList<QWidget*> paneOrder(QWidget* pane, QWidget* extra = nullptr)
{
    QList<QWidget*> stops;
    collectStops(pane, stops);
    if (isShownStop(pane)) stops.prepend(pane);
    QList<Placed> placed;
    for (QWidget* stop : std::as_const(stops))
        if (isShownStop(stop) || stop == extra) placed.append({stop, stop->mapTo(pane, stop->rect().center())});
    if (extra && !stops.contains(extra)) placed.append({extra, extra->mapTo(pane, extra->rect().center())});
    sortByLayout(placed);
    QList<QWidget*> order;
    for (const Placed& entry : std::as_const(placed)) order.append(entry.widget);
    return order;
}

} // namespace

QList<QWidget*> layoutOrder(const QList<QWidget*>& panes)
{
    QList<QWidget*> order;
    for (QWidget* pane : panes)
        if (pane && pane->isVisible()) order += paneOrder(pane);
    return order;
}

QWidget* nextInLayout(const QList<QWidget*>& panes, QWidget* from, bool forward)
{
    // Where `from` stands: among the stops, or placed among them when it is none itself.
    QList<QWidget*> order;
    qsizetype at = -1;
    for (QWidget* pane : panes) {
        if (!pane || !pane->isVisible()) continue;
        const bool inside = from && (from == pane || pane->isAncestorOf(from));
        const QList<QWidget*> part = paneOrder(pane, inside ? from : nullptr);
        if (inside) at = order.size() + part.indexOf(from);
        order += part;
    }
    const bool fromIsStop = at >= 0 && isShownStop(from);
    if (at >= 0 && !fromIsStop) {
        order.removeAt(at);
        if (!forward) --at; // the stop before the gap
    } else if (at >= 0) {
        at += forward ? 1 : -1;
    } else {
        at = forward ? 0 : order.size() - 1;
    }
    if (order.isEmpty()) return nullptr;
    return order[(at % order.size() + order.size()) % order.size()];
}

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
