/*
 * Turns a wheel event into a scroll offset or a zoom factor, measured in scroll lines when
 * pixelDelta is null.
 */
#include "browser/tiles/WheelTravel.h"

#include <QApplication>
#include <QWheelEvent>

#include <cmath>

namespace borealith::browser {

namespace {

QPointF scrollLines(const QWheelEvent& event)
{
    return QPointF(event.angleDelta()) / 120.0 * QApplication::wheelScrollLines();
}

} // namespace

QPointF WheelTravel::scrollDistance(const QWheelEvent& event)
{
    if (!event.pixelDelta().isNull()) return QPointF(event.pixelDelta());
    return scrollLines(event) * lineDistance;
}

double WheelTravel::zoomFactor(const QWheelEvent& event)
{
    const double delta =
        event.pixelDelta().isNull() ? scrollLines(event).y() * lineZoomDelta : double(event.pixelDelta().y());
    // Exponential, so opposite steps cancel out; 24 zoom points give exp(24 / 300), about 1.083.
    return std::exp(delta / zoomDeltaScale);
}

} // namespace borealith::browser
