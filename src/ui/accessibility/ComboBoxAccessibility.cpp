/*
 * Gives Qt an accessible interface for combo boxes through one factory. install() registers
 * comboBoxInterface(), which wraps a box in a ComboBoxInterface and returns null when
 * accessibleFactoryTarget() yields none, so that Qt can try its other factories. The interface
 * stores nothing beyond its widget: name, value, children and actions are read from the box at
 * each query, and so follow a change of choice or of editability.
 */
#include "ui/accessibility/ComboBoxAccessibility.h"

#include "ui/accessibility/AccessibleFactoryTarget.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace borealith::ui::ComboBoxAccessibility {

namespace {

class ComboBoxInterface : public QAccessibleWidget {
public:
    explicit ComboBoxInterface(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            if (const QString name = widget()->accessibleName(); !name.isEmpty()) return name;
            return value();
        case QAccessible::Value: return value();
        case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default: return QAccessibleWidget::text(kind);
        }
    }

    // The list of choices, and the text field of an editable box, as Qt's own interface has them.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    // Indexes must agree with childCount() and indexOfChild(): 0 is the list, 1 the text field,
    // which gives null while the box is not editable.
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override { return box()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Both names toggle the list, so a second press closes it; other actions go to the base
        // class.
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        if (!box()->isEnabled()) return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    // An editable box reports what its field holds, which may be typed text that matches no item.
    QString value() const { return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); }
};

QAccessibleInterface* comboBoxInterface(const QString& className, QObject* object)
{
    auto* box = accessibleFactoryTarget<QComboBox>(className, object);
    return box ? new ComboBoxInterface(box) : nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(comboBoxInterface);
}

} // namespace borealith::ui::ComboBoxAccessibility
