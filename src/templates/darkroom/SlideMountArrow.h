#pragma once

// The small arrow printed at the right of the slide mount's bottom border: an isosceles triangle
// whose base is the box's left edge and whose tip is the middle of its right edge.

#include "view/Shapes.h"

#include <QPainterPath>
#include <QRectF>

namespace borealith::templates::darkroom {

struct SlideMountArrow {
    static QPainterPath path(const QRectF& rect);
    static view::Shape shape();
};

} // namespace borealith::templates::darkroom
