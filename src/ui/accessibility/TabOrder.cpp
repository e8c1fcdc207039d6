#include "ui/accessibility/TabOrder.h"

#include <QAbstractButton>
#include <QList>
#include <QScrollArea>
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

// A button that is one of a choice of values (a radio button, a swatch, a segment).
const QAbstractButton* exclusiveChoice(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->autoExclusive() && button->isCheckable() ? button : nullptr;
}

// A choice is one stop, as a radio group is: entered at its chosen value (its first without
// one), or at the one the keyboard is on.
QList<QWidget*> oneStopPerChoice(const QList<QWidget*>& order, const QWidget* from)
{
    QList<QWidget*> kept;
    for (QWidget* widget : order) {
        const QAbstractButton* button = exclusiveChoice(widget);
        if (!button || widget == from) {
            kept.append(widget);
            continue;
        }
        const QWidget* group = widget->parentWidget();
        const auto sameGroup = [group](const QWidget* other) {
            return other->parentWidget() == group && exclusiveChoice(other);
        };
        if (from && sameGroup(from)) continue;
        bool anyChecked = false;
        QWidget* first = nullptr;
        for (QWidget* other : order) {
            if (!sameGroup(other)) continue;
            if (!first) first = other;
            anyChecked = anyChecked || exclusiveChoice(other)->isChecked();
        }
        if (anyChecked ? button->isChecked() : widget == first) kept.append(widget);
    }
    return kept;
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
    return oneStopPerChoice(order, extra);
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

void focusFromTab(QWidget* target, bool forward)
{
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* parent = target->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent)) area->ensureWidgetVisible(target, 8, 8);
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
