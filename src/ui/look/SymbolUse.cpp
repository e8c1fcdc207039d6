/*
 * Both functions resolve the tint against the widget; only the pixmap also reads the widget's
 * pixel ratio, so its widget must not be null.
 */
#include "ui/look/SymbolUse.h"

#include "ui/look/SymbolIcons.h"

#include <QWidget>

namespace borealith::ui {

QPixmap pixmapFor(const SymbolUse& use, const QWidget* widget)
{
    return SymbolIcons::pixmap(use.name, use.pointSize, use.tint.resolvedFor(widget), widget->devicePixelRatioF());
}

QIcon iconFor(const SymbolUse& use, const QWidget* widget)
{
    return SymbolIcons::icon(use.name, use.pointSize, use.tint.resolvedFor(widget));
}

} // namespace borealith::ui
