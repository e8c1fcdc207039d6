/*
 * Gives assistive technology one interface for buttons, whose role, state, name and actions are
 * worked out from the live button at each query. install() registers a factory that wraps a button
 * in ButtonInterface; there menuButton() and toolWithMenu() decide whether it counts as a menu
 * button, and role(), state(), actionNames() and doAction() build on that answer. What doAction()
 * accepts has to stay in step with what actionNames() offers.
 */
#include "ui/accessibility/ButtonAccessibility.h"

#include "ui/accessibility/AccessibleFactoryTarget.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QToolButton>

namespace borealith::ui::ButtonAccessibility {

namespace {

// A button's text as read out: a mnemonic's "&" dropped, "&&" read as one "&".
QString withoutMnemonic(const QString& text)
{
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after "&" is taken as it is: "&Save" gives "Save" and "A && B" gives "A &
        // B". An "&" at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        read.append(text[i]);
    }
    return read;
}

class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        // The order decides mixed cases: a checkable button with a menu reads as a menu button,
        // not a check box, and a checkable one without a menu reads as a radio button when it is
        // auto-exclusive.
        if (const QToolButton* tool = toolWithMenu(); tool && tool->popupMode() == QToolButton::DelayedPopup)
            return QAccessible::ButtonDropDown;
        if (menuButton() || toolWithMenu()) return QAccessible::ButtonMenu;
        if (button()->isCheckable()) return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(b); box && box->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        state.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b)) state.defaultButton = push->isDefault();
        state.hasPopup = menuButton() || toolWithMenu();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text;
        if (kind == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty()) text = withoutMnemonic(button()->text());
        } else if (kind == QAccessible::Accelerator) {
            const auto* push = qobject_cast<const QPushButton*>(button());
            text = (push && push->isDefault() ? QKeySequence(Qt::Key_Enter) : QKeySequence::mnemonic(button()->text()))
                       .toString(QKeySequence::NativeText);
        }
        // With no accessible name, text or shortcut found, the base class answers; the other
        // kinds, such as the description, go there too.
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            const QToolButton* tool = toolWithMenu();
            // A checkable tool button with a delayed menu offers both showing the menu and
            // toggling; a push button with a menu offers the menu but no press.
            if (menuButton() || tool) names << showMenuAction();
            // A tool button that opens its menu on a press does nothing else.
            if (!menuButton() && !(tool && tool->popupMode() == QToolButton::InstantPopup))
                names << (button()->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled()) return;
        if (QToolButton* tool = toolWithMenu(); tool && action == showMenuAction()) {
            // Its menu runs its own loop: opened once the reader's call has been answered.
            QMetaObject::invokeMethod(tool, &QToolButton::showMenu, Qt::QueuedConnection);
        } else if (action == pressAction() || action == showMenuAction()) {
            // A press on a push button with a menu opens the menu, and showing the menu on a
            // button without one counts as a press. animateClick() shows the button down for a
            // moment before the click.
            if (QPushButton* push = menuButton()) push->showMenu();
            else button()->animateClick();
        } else if (action == toggleAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QPushButton* menuButton() const
    {
        auto* push = qobject_cast<QPushButton*>(widget());
        return push && push->menu() ? push : nullptr;
    }
    QToolButton* toolWithMenu() const
    {
        auto* tool = qobject_cast<QToolButton*>(widget());
        return tool && tool->menu() ? tool : nullptr;
    }
};

QAccessibleInterface* buttonInterface(const QString& className, QObject* object)
{
    // A button with an interface of its own (a template cell) keeps it.
    auto* button = accessibleFactoryTarget<QAbstractButton>(className, object);
    // Qt takes over the interface and deletes it.
    return button ? new ButtonInterface(button) : nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(buttonInterface);
}

} // namespace borealith::ui::ButtonAccessibility
