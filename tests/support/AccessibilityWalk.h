#pragma once

// Walks a window's accessibility tree as a screen reader does (QAccessible, depth first from the
// window, its open popup menus included) and lists what such a reader would trip over:
// - a control that takes the keyboard or can be pressed, on show, without a name;
// - an element reported on show while it is not: its widget hidden, its parent reported hidden,
//   or its frame outside its parent's (a painted child scrolled away);
// - the same element reached twice, or two elements on show with the same role, name and frame;
// - two elements on show read against the layout: a later sibling standing wholly above an
//   earlier one, or wholly to its left in the same row;
// - a control of the window on screen (a button, or a widget that takes Tab) that the walk never
//   reaches: a reader cannot find it at all.
// Header only; widget tests include it.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace borealith::testing {

struct AccessibleWalk {
    std::vector<QAccessibleInterface*> elements; // in reading order
    QStringList problems;

    // The elements that satisfy `test`.
    std::vector<QAccessibleInterface*> where(const std::function<bool(QAccessibleInterface*)>& test) const
    {
        std::vector<QAccessibleInterface*> found;
        for (QAccessibleInterface* element : elements)
            if (test(element)) found.push_back(element);
        return found;
    }
    // The first element with `role` and `name`, or null.
    QAccessibleInterface* find(QAccessible::Role role, const QString& name) const
    {
        for (QAccessibleInterface* element : elements)
            if (element->role() == role && element->text(QAccessible::Name) == name) return element;
        return nullptr;
    }
    // The first element whose object is named `objectName`, or null.
    QAccessibleInterface* findObject(const QString& objectName) const
    {
        for (QAccessibleInterface* element : elements)
            if (element->object() && element->object()->objectName() == objectName) return element;
        return nullptr;
    }
};

namespace accessibility {

inline bool isShowing(QAccessibleInterface* element)
{
    return !element->state().invisible;
}

inline bool isPressable(QAccessibleInterface* element)
{
    QAccessibleActionInterface* actions = element->actionInterface();
    if (!actions) return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
        names.contains(QAccessibleActionInterface::toggleAction()) ||
        names.contains(QAccessibleActionInterface::showMenuAction());
}

// On show and read out: named, or taking the keyboard or a press, or holding what is (a bare
// decoration, such as a fade over an edge, is passed over).
inline bool isRead(QAccessibleInterface* element)
{
    if (!isShowing(element) || element->rect().isEmpty()) return false;
    return !element->text(QAccessible::Name).isEmpty() || element->state().focusable || isPressable(element) ||
        element->childCount() > 0;
}

// "push button 'Export' (export-framed-photo)": what a failure names.
inline QString describe(QAccessibleInterface* element)
{
    QString text = QString::fromLatin1(QAccessible::staticMetaObject
                                           .enumerator(QAccessible::staticMetaObject.indexOfEnumerator("Role"))
                                           .valueToKey(element->role())) +
        QStringLiteral(" '") + element->text(QAccessible::Name) + QLatin1Char('\'');
    if (QObject* object = element->object()) text += QStringLiteral(" ") + QString::fromLatin1(object->metaObject()->className());
    for (QAccessibleInterface* at = element; at; at = at->parent()) {
        if (QObject* object = at->object(); object && !object->objectName().isEmpty()) {
            text += QStringLiteral(" (") + (at == element ? QString() : QStringLiteral("in ")) +
                object->objectName() + QLatin1Char(')');
            break;
        }
    }
    return text;
}

// Whether `later` reads before `earlier` against the layout (both frames on show).
inline bool readsOutOfOrder(const QRect& earlier, const QRect& later)
{
    if (later.bottom() < earlier.top()) return true; // wholly above
    const int overlap = std::min(earlier.bottom(), later.bottom()) - std::max(earlier.top(), later.top());
    const bool sameRow = overlap > std::min(earlier.height(), later.height()) / 2;
    return sameRow && later.right() < earlier.left(); // wholly to its left in the same row
}

inline void visit(QAccessibleInterface* element, QAccessibleInterface* parent, AccessibleWalk& walk,
                  QSet<QAccessibleInterface*>& seen, QSet<QObject*>& seenObjects,
                  QHash<QString, QAccessibleInterface*>& showingByKey, int depth)
{
    if (!element || depth > 80) return;
    if (seen.contains(element)) {
        walk.problems << QStringLiteral("reached twice: ") + describe(element);
        return;
    }
    seen.insert(element);
    walk.elements.push_back(element);
    QObject* object = element->object();
    if (object) {
        if (seenObjects.contains(object)) walk.problems << QStringLiteral("object listed twice: ") + describe(element);
        seenObjects.insert(object);
    }

    // A closed drop-down's list is Qt's own: its items say nothing of being hidden.
    if (parent && parent->role() == QAccessible::List && !isShowing(parent) && parent->parent() &&
        parent->parent()->role() == QAccessible::ComboBox)
        return;
    const bool showing = isShowing(element);
    if (showing) {
        if ((element->state().focusable || isPressable(element)) &&
            element->text(QAccessible::Name).trimmed().isEmpty())
            walk.problems << QStringLiteral("no name: ") + describe(element);
        if (object && object->isWidgetType() && !static_cast<QWidget*>(object)->isVisible())
            walk.problems << QStringLiteral("hidden widget shown: ") + describe(element);
        if (parent && !isShowing(parent))
            walk.problems << QStringLiteral("shown inside a hidden parent: ") + describe(element);
        if (parent && (!object || !object->isWidgetType()) && !element->rect().isEmpty() &&
            !parent->rect().intersects(element->rect()))
            walk.problems << QStringLiteral("shown outside its parent: ") + describe(element);
        const QString name = element->text(QAccessible::Name);
        if (!name.isEmpty() && !element->rect().isEmpty()) {
            const QRect r = element->rect();
            const QString key = QStringLiteral("%1|%2|%3,%4,%5,%6")
                                    .arg(int(element->role()))
                                    .arg(name)
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height());
            if (showingByKey.contains(key)) walk.problems << QStringLiteral("shown twice: ") + describe(element);
            showingByKey.insert(key, element);
        }
    }

    std::vector<QAccessibleInterface*> shownChildren;
    for (int i = 0; i < element->childCount(); ++i) {
        QAccessibleInterface* child = element->child(i);
        if (!child) continue;
        if (isRead(child) && child->role() != QAccessible::PopupMenu) {
            for (QAccessibleInterface* earlier : shownChildren)
                if (readsOutOfOrder(earlier->rect(), child->rect()))
                    walk.problems << QStringLiteral("read before what stands above or left of it: ") +
                            describe(earlier) + QStringLiteral(" before ") + describe(child);
            shownChildren.push_back(child);
        }
        visit(child, element, walk, seen, seenObjects, showingByKey, depth + 1);
    }
}

// A control on screen in `window` itself (not in a window of its own) that a reader should reach.
inline bool isReachableControl(const QWidget* widget, const QWidget* window)
{
    if (!widget->isVisible() || widget->window() != window || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (widget->focusProxy()) return false; // read through the widget it stands for
    return qobject_cast<const QAbstractButton*>(widget) || (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace accessibility

// The walk from `window`.
inline AccessibleWalk walkAccessibility(QWidget* window)
{
    AccessibleWalk walk;
    QSet<QAccessibleInterface*> seen;
    QSet<QObject*> seenObjects;
    QHash<QString, QAccessibleInterface*> showingByKey;
    accessibility::visit(QAccessible::queryAccessibleInterface(window), nullptr, walk, seen, seenObjects,
                         showingByKey, 0);
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (accessibility::isReachableControl(widget, window) && !seenObjects.contains(widget))
            walk.problems << QStringLiteral("not in the tree: ") + QString::fromLatin1(widget->metaObject()->className()) +
                    QStringLiteral(" '") + widget->accessibleName() + QStringLiteral("' (") + widget->objectName() +
                    QLatin1Char(')');
    return walk;
}

} // namespace borealith::testing
