#include "perf/PerfProbeGestures.h"

#include "perf/PerfMonitor.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMetaObject>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <coroutine>

namespace borealith::perf::PerfProbe {

namespace {

const char* const kMagnifyMethod = "probeMagnify(double)";
constexpr double kWheelFrame = 60; // the wheel deltas are points per 1/60 s

// The monitor's frame observer for one gesture: steps it, then clears itself and resumes the
// awaiting coroutine from the event loop (never from inside the display link's own callback).
class GestureAwaitable {
public:
    GestureAwaitable(PerfMonitor& monitor, std::function<bool(double)> step)
        : m_monitor(monitor),
          m_step(std::move(step))
    {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        m_monitor.frameObserver = [this, awaiting, done = false](double dt) mutable {
            if (done) return;
            m_monitor.sampleBlankArea();
            if (!m_step(dt)) return;
            done = true;
            m_monitor.frameObserver = nullptr;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [awaiting] { awaiting.resume(); }, Qt::QueuedConnection);
        };
    }
    void await_resume() const noexcept {}

private:
    PerfMonitor& m_monitor;
    std::function<bool(double)> m_step;
};

} // namespace

bool Zoomable::conforms(const QObject* object)
{
    return object && object->metaObject()->indexOfMethod(kMagnifyMethod) >= 0;
}

void Zoomable::probeMagnify(double delta) const
{
    if (m_target)
        QMetaObject::invokeMethod(m_target.data(), "probeMagnify", Qt::DirectConnection, Q_ARG(double, delta));
}

ScrollStep::ScrollStep(QAbstractScrollArea* scrollArea, double pointsPerSecond, double duration)
    : m_scrollArea(scrollArea),
      m_pointsPerSecond(pointsPerSecond),
      m_duration(duration),
      m_offset(scrollArea ? scrollArea->verticalScrollBar()->value() : 0)
{}

bool ScrollStep::operator()(double dt)
{
    m_elapsed += dt;
    if (m_scrollArea) {
        QScrollBar* bar = m_scrollArea->verticalScrollBar();
        // Scroll positions grow towards the bottom of the document, as the speed does.
        const double largest = std::max(bar->maximum(), 0);
        m_offset = std::min(largest, std::max(m_offset + dt * m_pointsPerSecond, 0.0));
        bar->setValue(int(std::lround(m_offset)));
    }
    return m_elapsed >= m_duration;
}

WheelStep::WheelStep(QWidget* view, double dx, double dy, double duration)
    : m_view(view),
      m_dx(dx),
      m_dy(dy),
      m_duration(duration)
{}

bool WheelStep::operator()(double dt)
{
    m_elapsed += dt;
    if (m_view) {
        const QPoint centre = m_view->rect().center();
        QWidget* hit = m_view->childAt(centre);
        if (!hit) hit = m_view;
        const double scale = dt * kWheelFrame;
        const QPoint delta(int(std::lround(m_dx * scale)), int(std::lround(m_dy * scale)));
        const Qt::ScrollPhase phase = m_framesStepped == 0 ? Qt::ScrollBegin : Qt::ScrollUpdate;
        const QPointF global = m_view->mapToGlobal(QPointF(centre));
        // Sent events do not travel up on their own: offer the event to each widget from the
        // one under the centre up to the view until one takes it, as a real wheel event goes.
        for (QWidget* receiver = hit; receiver; receiver = receiver->parentWidget()) {
            QWheelEvent event(receiver->mapFromGlobal(global), global, delta, delta, Qt::NoButton, Qt::NoModifier,
                              phase, false, Qt::MouseEventSynthesizedByApplication);
            event.setAccepted(false);
            QCoreApplication::sendEvent(receiver, &event);
            if (event.isAccepted()) {
                if (onDelivered) onDelivered(receiver, delta, phase);
                break;
            }
            if (receiver == m_view) break;
        }
    }
    ++m_framesStepped;
    return m_elapsed >= m_duration;
}

MagnifyStep::MagnifyStep(Zoomable zoomable, int steps, double delta)
    : m_zoomable(std::move(zoomable)),
      m_remaining(steps),
      m_delta(delta)
{}

bool MagnifyStep::operator()(double)
{
    m_zoomable.probeMagnify(m_delta);
    return --m_remaining <= 0;
}

QCoro::Task<void> runGesture(PerfMonitor& monitor, std::function<bool(double dt)> step)
{
    co_await GestureAwaitable(monitor, std::move(step));
}

} // namespace borealith::perf::PerfProbe
