/*
 * Builds the arrow from the corners of whatever rectangle it is given, so its proportions come
 * from the caller's frame; `shape()` merely wraps `path()` for the view tree.
 */
#include "templates/darkroom/SlideMountArrow.h"

namespace borealith::templates::darkroom {

QPainterPath SlideMountArrow::path(const QRectF& rect)
{
    QPainterPath arrow;
    arrow.setFillRule(Qt::WindingFill);
    arrow.moveTo(rect.topLeft());
    arrow.lineTo(rect.right(), rect.top() + rect.height() / 2);
    arrow.lineTo(rect.bottomLeft());
    arrow.closeSubpath();
    return arrow;
}

view::Shape SlideMountArrow::shape()
{
    return view::Path(&SlideMountArrow::path);
}

} // namespace borealith::templates::darkroom
