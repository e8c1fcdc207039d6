#include "ui/accessibility/PopupAccessibility.h"

#include "ui/accessibility/AccessibleFactoryTarget.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace borealith::ui::PopupAccessibility {

namespace {

// A submenu is reached through its item, a menu-bar menu through the bar.
bool heldByAMenu(const QWidget* popup)
{
    const auto* menu = qobject_cast<const QMenu*>(popup);
    if (!menu) return false;
    for (const QObject* holder : menu->menuAction()->associatedObjects())
        if (qobject_cast<const QMenu*>(holder) || qobject_cast<const QMenuBar*>(holder)) return true;
    return false;
}

// The window a popup was opened from, through the popups it may have been opened from in turn.
const QWidget* homeWindow(const QWidget* popup)
{
    const QWidget* home = popup;
    while (home && home->windowType() == Qt::Popup) {
        const QWidget* opener = home->parentWidget();
        home = opener ? opener->window() : QApplication::activeWindow();
    }
    return home;
}

class WindowInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return QAccessibleWidget::childCount() + int(popupsOf(widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        const QList<QWidget*> popups = popupsOf(widget());
        return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - own]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child || !child->object() || !child->object()->isWidgetType()) return own;
        const int popup = int(popupsOf(widget()).indexOf(static_cast<QWidget*>(child->object())));
        return popup < 0 ? -1 : QAccessibleWidget::childCount() + popup;
    }
};

// Whether the object's nearest Qt class is a plain widget, a main window or a dialog: a control
// (a button, a label, a list) made without a parent is a window too until it is placed, and
// Qt asks for its interface while it is being made, which then stays with it.
bool isWindowClass(const QObject* object)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1String name(meta->className());
        if (!name.startsWith(QLatin1Char('Q')) || name.contains(QLatin1String("::"))) continue; // one of ours
        return name == QLatin1String("QWidget") || name == QLatin1String("QMainWindow") ||
            name == QLatin1String("QDialog");
    }
    return false;
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    auto* widget = accessibleFactoryTarget<QWidget>(className, object);
    if (!widget) return nullptr;
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog) || !isWindowClass(widget)) return nullptr;
    if (qobject_cast<QMessageBox*>(widget)) return nullptr; // Qt's alert interface reads out its text
    // The roles Qt gives these windows itself.
    const QAccessible::Role role = qobject_cast<QMainWindow*>(widget) ? QAccessible::Window
        : qobject_cast<QDialog*>(widget)                              ? QAccessible::Dialog
                                                                      : QAccessible::Client;
    return new WindowInterface(widget, role);
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(windowInterface);
}

QList<QWidget*> popupsOf(const QWidget* window)
{
    QList<QWidget*> popups;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() != Qt::Popup || !top->isVisible() || heldByAMenu(top)) continue;
        if (qobject_cast<QComboBox*>(top->parentWidget())) continue; // its list is the combo box's child
        if (homeWindow(top) == window) popups.append(top);
    }
    return popups;
}

} // namespace borealith::ui::PopupAccessibility
