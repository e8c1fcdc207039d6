/*
 * Widgets carry a dynamic property as a mark, and one accessibility factory, registered with Qt on
 * the first call, answers for marked widgets with a grouping interface.
 */
#include "ui/GroupAccessibility.h"

#include "ui/AccessibleFactoryTarget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace borealith::ui {

namespace {

const char* const kReadsAsGroup = "borealithReadsAsGroup";

QAccessibleInterface* groupInterface(const QString& className, QObject* object)
{
    auto* widget = accessibleFactoryTarget<QWidget>(className, object);
    // nullptr declines, so Qt goes on looking for another interface for the widget.
    if (!widget || !widget->property(kReadsAsGroup).toBool()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Grouping);
}

} // namespace

void readAsGroup(QWidget* widget)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(groupInterface); });
    widget->setProperty(kReadsAsGroup, true);
}

} // namespace borealith::ui
