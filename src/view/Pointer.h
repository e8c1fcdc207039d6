#pragma once

// Pointer input that the host widget routes to the node under the pointer.

#include <QPointF>

#include <QString>

#include <functional>
#include <vector>

namespace borealith::view {

struct PointerEvent {
    QPointF location; // in the receiving node's own coordinates (its frame's top-left is 0, 0)
    QPointF startLocation; // where the press began, same coordinates
    QPointF translation; // location − startLocation
    QPointF wheelDelta; // wheel: angle delta in eighths of a degree, x and y
    double magnification = 1; // pinch: the scale factor since the pinch began
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
};

// Handlers of one node; every one is optional. A drag begins once the pointer has moved
// `dragMinimumDistance` points from the press while a button is held; from then on the node that
// took the press receives onDragChanged until onDragEnded, wherever the pointer goes.
struct PointerHandlers {
    std::function<void(const PointerEvent&)> onPress;
    std::function<void(const PointerEvent&)> onRelease;
    std::function<void(const PointerEvent&)> onDragChanged;
    std::function<void(const PointerEvent&)> onDragEnded;
    std::function<void(const PointerEvent&)> onDoubleClick;
    std::function<void(bool inside, const PointerEvent&)> onHover;
    std::function<void(const PointerEvent&)> onWheel;
    // A pinch on a touch pad or touch screen: changes carry the factor since the pinch began.
    std::function<void(const PointerEvent&)> onMagnifyChanged;
    std::function<void(const PointerEvent&)> onMagnifyEnded;
    double dragMinimumDistance = 1;
};

// A named action that assistive technologies offer on an element (for example "recentre").
struct AccessibilityAction {
    QString name;
    std::function<void()> perform;
};

} // namespace borealith::view
