#pragma once

// The elements a laid-out tree offers to assistive technologies and tool tips: every node that
// carries an accessibility label, hint, help text or action, with the attributes stacked on it
// merged into one element.

#include "view/Layout.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace borealith::view {

struct AccessibleElement {
    QString label;
    QString hint;
    QString help;
    std::vector<AccessibilityAction> actions;
    QRectF frame; // root coordinates
};

// Depth first, in painting order.
std::vector<AccessibleElement> accessibleElements(const LayoutResult& layout);

// The help text of the innermost node under `point` that has one.
std::optional<QString> helpTextAt(const LayoutResult& layout, QPointF point);

} // namespace borealith::view
