/*
 * readAs() stores the role as a number in a dynamic property, and a factory registered on its
 * first call makes an interface with that role when Qt asks for a marked widget's own class.
 */
#include "ui/accessibility/AccessibleRole.h"

#include "ui/accessibility/AccessibleFactoryTarget.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace borealith::ui {

namespace {

const char* const kRole = "borealithAccessibleRole";

QAccessibleInterface* roleInterface(const QString& className, QObject* object)
{
    auto* widget = accessibleFactoryTarget<QWidget>(className, object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRole);
    // Validity, not the number, tells a marked widget, so role 0 counts too.
    return role.isValid() ? new QAccessibleWidget(widget, QAccessible::Role(role.toInt())) : nullptr;
}

} // namespace

void readAs(QWidget* widget, QAccessible::Role role)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(roleInterface); });
    widget->setProperty(kRole, int(role));
}

} // namespace borealith::ui
