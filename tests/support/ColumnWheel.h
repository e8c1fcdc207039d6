#pragma once

// Turning the mouse wheel over the controls of a scrolling column, as a person scrolling past them
// does: each notch goes to the deepest widget under the pointer as a spontaneous event, the way
// the window system delivers it (so Qt's wheel focus and the event's climb to the parents apply).
// Widget tests only.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace borealith::testing {

// The height of the laid-out text of `field`, margins included.
inline double textHeight(const QPlainTextEdit& field)
{
    double height = 0;
    QAbstractTextDocumentLayout* layout = field.document()->documentLayout();
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next())
        height += layout->blockBoundingRect(block).height();
    return height + field.document()->documentMargin(); // the last block holds the bottom one
}

// The shown controls of `column` a pointer can rest on: sliders, pickers, fields and buttons,
// leaving out those inside a scrolling view of their own.
inline QList<QWidget*> wheelTargets(const QScrollArea& column)
{
    QList<QWidget*> targets;
    QWidget* content = column.widget();
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        if (!widget->isVisible() || qobject_cast<QScrollBar*>(widget)) continue;
        const bool control = qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractButton*>(widget);
        if (!control) continue;
        bool nested = false;
        for (QWidget* up = widget->parentWidget(); up && up != content && !nested; up = up->parentWidget())
            nested = qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        // A field whose text is taller than it scrolls its text first, as it should.
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget); text && textHeight(*text) > text->viewport()->height())
            nested = true;
        if (!nested) targets.append(widget);
    }
    return targets;
}

// One notch over the centre of `control`, after scrolling `column` to show it with room to move
// on; true when the column moved.
inline bool wheelScrollsColumn(QScrollArea& column, QWidget& control)
{
    column.ensureWidgetVisible(&control, 0, 0);
    QScrollBar* bar = column.verticalScrollBar();
    const int before = bar->value();
    const bool down = before < bar->maximum();
    QWidget* window = control.window();
    const QPoint inWindow = control.mapTo(window, control.rect().center());
    QWidget* receiver = window->childAt(inWindow);
    if (!receiver) receiver = window;
    const QPointF local = receiver->mapFrom(window, inWindow);
    QWheelEvent wheel(local, receiver->mapToGlobal(local), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);
    return bar->value() != before;
}

// Wheels over every control of `column` (shown at a height that makes it scroll); each control
// over which the column did not move, or a stored value changed (`changed` compares with what
// was stored before, and is told to take the new state as the reference), is reported by its
// class, object name and accessible name.
inline QStringList controlsThatTookTheWheel(QScrollArea& column, const std::function<bool()>& changed)
{
    QStringList faults;
    if (column.verticalScrollBar()->maximum() == 0) return {QStringLiteral("the column does not scroll")};
    for (QWidget* control : wheelTargets(column)) {
        const bool moved = wheelScrollsColumn(column, *control);
        const bool wrote = changed();
        if (moved && !wrote) continue;
        faults.append(QStringLiteral("%1 %2 \"%3\"%4%5")
                          .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                               control->accessibleName(), moved ? QString() : QStringLiteral(" kept the column still"),
                               wrote ? QStringLiteral(" changed a value") : QString()));
    }
    return faults;
}

} // namespace borealith::testing
