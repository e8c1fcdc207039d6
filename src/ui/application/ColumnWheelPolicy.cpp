#include "ui/application/ColumnWheelPolicy.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

namespace borealith::ui::ColumnWheelPolicy {

namespace {

bool standsInScrollingColumn(const QWidget* control)
{
    for (const QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(ancestor)) return true;
        if (ancestor->isWindow()) break;
    }
    return false;
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* control = static_cast<QWidget*>(watched);
        if (!changesValueByWheel(control)) return QObject::eventFilter(watched, event);
        if (type == QEvent::Polish) {
            // Qt gives combo and spin boxes the focus from the wheel before they see it, which
            // would make every pass over them a focused one.
            if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (!standsInScrollingColumn(control)) return false;
        // Left unaccepted and filtered out, the event goes on to the parents, up to the column's
        // viewport, which scrolls.
        event->ignore();
        return true;
    }
};

} // namespace

void install()
{
    static QPointer<Filter> filter;
    if (filter || !qApp) return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

bool changesValueByWheel(const QWidget* control)
{
    if (qobject_cast<const QScrollBar*>(control)) return false;
    return qobject_cast<const QAbstractSlider*>(control) || qobject_cast<const QComboBox*>(control) ||
        qobject_cast<const QAbstractSpinBox*>(control);
}

} // namespace borealith::ui::ColumnWheelPolicy
