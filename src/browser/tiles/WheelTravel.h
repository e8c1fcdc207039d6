#pragma once

// How far one wheel event moves a browser, the same in every display mode: the device's pixel
// deltas where it gives them (touchpads, precise wheels), else its notches in the platform's
// scroll lines (three lines of 40 points per notch by default). Main thread only.

#include <QPointF>

class QWheelEvent;

namespace borealith::browser {

struct WheelTravel {
    static constexpr double lineDistance = 40; // points scrolled per scroll line
    static constexpr double lineZoomDelta = 8; // zoom points per scroll line
    static constexpr double zoomDeltaScale = 300; // zoom points that scale by e

    // Points the content moves: positive y towards the bottom (the wheel rolled up).
    static QPointF scrollDistance(const QWheelEvent& event);
    // The scale a Ctrl-wheel step zooms by, above 1 for a wheel rolled up.
    static double zoomFactor(const QWheelEvent& event);
};

} // namespace borealith::browser
