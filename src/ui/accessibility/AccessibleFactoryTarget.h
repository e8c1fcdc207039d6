#pragma once

// Qt asks an accessibility factory once for each class of an object, most derived first. A
// factory that answers only for the most derived class leaves a subclass that has an interface
// of its own with that interface.

#include <QObject>
#include <QString>

namespace borealith::ui {

// `object` as a `Widget` when Qt asks for the object's own class, else nullptr.
template <class Widget>
Widget* accessibleFactoryTarget(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return qobject_cast<Widget*>(object);
}

} // namespace borealith::ui
