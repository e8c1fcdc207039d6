#include "ui/UnsplitScrollBarStyle.h"

#include "ui/UnsplitPainting.h"

#include <QStyleOptionComplex>

namespace borealith::ui {

UnsplitScrollBarStyle::UnsplitScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void UnsplitScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar || !painter || !option) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion clips its groove's edge itself, so each band is painted on an image of its own.
    paintThroughBandImages(*painter, option->rect, [&](QPainter& band) {
        QProxyStyle::drawComplexControl(control, option, &band, widget);
    });
}

} // namespace borealith::ui
