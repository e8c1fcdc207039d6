#pragma once

// Linear gradients that fill whatever they are offered. The start and end points are unit points
// of the node's frame ((0, 0) top-leading, (1, 1) bottom-trailing); colours without locations
// are spread evenly from start to end, and the ends extend beyond them.
//
//   LinearGradient({dim, Qt::transparent, dark}, QPointF(0.5, 0), QPointF(0.5, 1))   // top to bottom

#include "view/Node.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace borealith::view {

struct GradientStop {
    QColor colour;
    double location = 0; // 0 at the start point, 1 at the end point
};

Node LinearGradient(std::vector<GradientStop> stops, QPointF startPoint, QPointF endPoint);
Node LinearGradient(const std::vector<QColor>& colours, QPointF startPoint, QPointF endPoint);

} // namespace borealith::view
