#pragma once

// The probe's scripted gestures, one step per display frame: a scroll of a scroll area at a
// fixed speed, a run of synthetic wheel events at a view's centre, and pinch steps of a
// zoomable browser. A step returns true when its gesture is complete; runGesture() steps one on
// the monitor's frames, taking one blank-area sample per frame, and resumes when it is done.

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QAbstractScrollArea;

namespace borealith::perf {

class PerfMonitor;

namespace PerfProbe {

// A browser that takes pinch steps: any object with the invokable method
// `void probeMagnify(double delta)`, which magnifies it by the factor 1 + delta about its
// centre. Found by method, so the browsers need not know the probe.
class Zoomable {
public:
    Zoomable() = default;
    explicit Zoomable(QObject* target) : m_target(target) {}
    static bool conforms(const QObject* object);
    explicit operator bool() const { return !m_target.isNull(); }
    QObject* target() const { return m_target.data(); }
    void probeMagnify(double delta) const;

private:
    QPointer<QObject> m_target;
};

// Moves the vertical scroll position by dt × speed per frame (positive towards the bottom),
// within the document, until `duration` seconds of frames have passed.
class ScrollStep {
public:
    ScrollStep(QAbstractScrollArea* scrollArea, double pointsPerSecond, double duration);
    bool operator()(double dt);

private:
    QPointer<QAbstractScrollArea> m_scrollArea;
    double m_pointsPerSecond;
    double m_duration;
    double m_elapsed = 0;
    double m_offset; // kept fractional between frames; the scroll bar holds whole points
};

// Sends one pixel-precise wheel event per frame to the view under `view`'s centre: dx and dy
// are points per 1/60 s frame, scaled by the frame's length and rounded half away from zero.
// The first event begins a scroll and the later ones update it; no end or momentum follows.
class WheelStep {
public:
    WheelStep(QWidget* view, double dx, double dy, double duration);
    bool operator()(double dt);

    // Where each event went: the widget that took it (tests).
    std::function<void(QWidget* receiver, const QPoint& pixelDelta, Qt::ScrollPhase phase)> onDelivered;

private:
    QPointer<QWidget> m_view;
    double m_dx;
    double m_dy;
    double m_duration;
    double m_elapsed = 0;
    int m_framesStepped = 0;
};

// Applies `delta` once per frame, `steps` times (at least once).
class MagnifyStep {
public:
    MagnifyStep(Zoomable zoomable, int steps, double delta);
    bool operator()(double dt);

private:
    Zoomable m_zoomable;
    int m_remaining;
    double m_delta;
};

// Runs `step` on every frame the monitor measures until it returns true.
QCoro::Task<void> runGesture(PerfMonitor& monitor, std::function<bool(double dt)> step);

} // namespace PerfProbe
} // namespace borealith::perf
