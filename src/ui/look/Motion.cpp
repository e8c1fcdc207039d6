/*
 * Builds easing curves from two control points each, and turns durations into 0 while animations
 * are off. The setting is asked for on each call, so a duration already handed out does not change
 * with it.
 */
#include "ui/look/Motion.h"

#include "ui/look/DesktopSettings.h"

#include <QPointF>

namespace borealith::ui::Motion {

namespace {
QEasingCurve cubicBezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) by itself and must end at (1, 1).
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}
} // namespace

QEasingCurve stage()
{
    return cubicBezier({0.2, 0.9}, {0.25, 1.0});
}

QEasingCurve stageDismiss()
{
    return cubicBezier({0.2, 0.8}, {0.25, 1.0});
}

QEasingCurve easeOut()
{
    // The standard ease-out timing: control points (0, 0) and (0.58, 1).
    return cubicBezier({0.0, 0.0}, {0.58, 1.0});
}

bool reduceMotion()
{
    return !DesktopSettings::shared().animationsEnabled();
}

int duration(int milliseconds)
{
    return reduceMotion() ? 0 : milliseconds;
}

} // namespace borealith::ui::Motion
