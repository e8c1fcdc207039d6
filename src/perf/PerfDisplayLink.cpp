/*
 * Drives a callback from a repeating precise timer whose interval comes from the screen's refresh
 * rate, read once at construction.
 */
#include "perf/PerfDisplayLink.h"

#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cmath>

namespace borealith::perf {

namespace {

constexpr double kDefaultRefreshRate = 60;

double refreshRateOf(QWidget* view)
{
    const QScreen* screen = view ? view->screen() : nullptr;
    const double rate = screen ? screen->refreshRate() : 0;
    // Also catches a missing view or screen, which arrives here as rate 0.
    return std::isfinite(rate) && rate >= 1 ? rate : kDefaultRefreshRate;
}

} // namespace

PerfDisplayLink::PerfDisplayLink(QWidget* view, Callback callback)
    : m_callback(std::move(callback)),
      m_frameDuration(1 / refreshRateOf(view))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    // The timer counts whole milliseconds: 60 Hz gives 17. The floor of 1 avoids a zero interval,
    // which would fire on every pass of the event loop. The callback still receives the unrounded
    // duration.
    m_timer.setInterval(std::max(1, int(std::lround(m_frameDuration * 1000))));
    connect(&m_timer, &QTimer::timeout, this, &PerfDisplayLink::fire);
    m_timer.start();
}

double PerfDisplayLink::mediaTime()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PerfDisplayLink::fire()
{
    m_callback(mediaTime(), m_frameDuration);
}

} // namespace borealith::perf
