#pragma once

// Finds the node under a point: the front-most drawn leaf (or a node marked contentShape), then
// the innermost node around it that has pointer handlers. A subtree with allowsHitTesting(false)
// is invisible to it; clear colours are not hit.

#include "view/Layout.h"

#include <QPointF>
#include <QTransform>

#include <functional>
#include <optional>

namespace borealith::view {

struct PointerHit {
    const LayoutBox* box = nullptr; // the node that carries the handlers
    PointerHandlers handlers;
    QPointF location; // the point in that node's own coordinates
    QTransform rootToLocal; // maps later root points to the same coordinates
};

// `wants` picks which handlers count (for example: has onWheel).
std::optional<PointerHit> hitTest(const LayoutResult& layout, QPointF point,
                                  const std::function<bool(const PointerHandlers&)>& wants);

// Visits the boxes on the hit path under `point`, innermost first, until `visit` returns true.
// False when nothing is hit or no visit accepted.
bool hitTestPath(const LayoutResult& layout, QPointF point, const std::function<bool(const LayoutBox&)>& visit);

} // namespace borealith::view
