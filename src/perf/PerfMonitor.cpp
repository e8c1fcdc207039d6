/*
 * Turns display-link ticks and run-loop wake and sleep notices into frame, long-task and
 * blank-area figures. start() and stop() count consumers, and the two sources exist only while
 * someone holds the monitor. Each measured frame goes both into the phase totals, which
 * resetPhase() clears, and into a pending window that displayLinkFired() publishes about once a
 * second. Long tasks take the same two paths through runLoopActivity(), but their window is closed
 * by the display link, so recent figures stand still without ticks.
 */
#include "perf/PerfMonitor.h"

#include "perf/PerfBrowserTiles.h"
#include "perf/PerfDisplayLink.h"
#include "perf/PerfProcessInfo.h"
#include "perf/PerfRunLoopObserver.h"
#include "platform/signpost/Signposter.h"
#include "platform/tasks/MainThread.h"

#include <algorithm>
#include <chrono>

namespace borealith::perf {

namespace {

// In seconds, like the other two limits.
constexpr double kMinimumBudget = 1.0 / 60;
constexpr double kRecentWindow = 1.0;
constexpr double kLongTask = 0.05;

} // namespace

PerfMonitor& PerfMonitor::shared()
{
    // Never deleted, so a display destroyed late in shutdown can still call stop() on it.
    static PerfMonitor* monitor = new PerfMonitor(browserTileSource());
    return *monitor;
}

PerfMonitor::PerfMonitor(PerfTileSource* tiles, QDateTime processStart)
    : m_tiles(tiles),
      m_processStart(processStart.isValid() ? processStart : processStartTime()),
      m_recentWindowStart(PerfDisplayLink::mediaTime())
{}

PerfMonitor::~PerfMonitor() = default;

void PerfMonitor::start(QWidget* view)
{
    platform::assertMainThread();
    ++m_consumers;
    // Later consumers share the running link, so their `view` is not used.
    if (m_measuring) return;
    m_measuring = true;
    m_lastTimestamp.reset();
    if (m_manualFrames) return;
    m_displayLink = std::make_unique<PerfDisplayLink>(
        view, [this](double timestamp, double frameDuration) { displayLinkFired(timestamp, frameDuration); });
    if (!m_runLoopObserver)
        m_runLoopObserver = std::make_unique<PerfRunLoopObserver>(
            [this](RunLoopActivity activity, double now) { runLoopActivity(activity, now); });
}

void PerfMonitor::stop()
{
    platform::assertMainThread();
    m_consumers = std::max(m_consumers - 1, 0);
    if (m_consumers > 0) return;
    m_measuring = false;
    m_displayLink.reset();
    m_lastTimestamp.reset();
    m_runLoopObserver.reset();
    // A span still under way is dropped, not recorded as a short one.
    m_busyStart.reset();
}

// The recent window and the first-viewport time are left alone, so the on-screen display does not
// blink to zero at a phase change.
void PerfMonitor::resetPhase(double now)
{
    m_frameStats = {};
    m_longTasks = {};
    m_blankStats = {};
    if (m_tiles) m_tiles->resetTilePhase();
    m_lastTimestamp.reset();
    if (m_busyStart) {
        m_busyStart = now;
        // Both clocks restart together; otherwise the span would report processor time spent
        // before its own start.
        m_busyProcessorStart = threadProcessorSeconds();
    }
}

void PerfMonitor::sampleBlankArea()
{
    const PerfTileFigures figures = tiles();
    // Without visible tiles there is no share to compute, and the sample is not counted. With 20
    // visible and 15 loaded the share is 5 / 20 = 0.25.
    if (figures.visibleTiles <= 0) return;
    const double blank =
        double(std::max<qint64>(figures.visibleTiles - figures.loadedVisibleTiles, 0)) / double(figures.visibleTiles);
    ++m_blankStats.samples;
    m_blankStats.blankFractionSum += blank;
    m_blankStats.worstBlankFraction = std::max(m_blankStats.worstBlankFraction, blank);
}

PerfTileFigures PerfMonitor::tiles() const
{
    return m_tiles ? m_tiles->tileFigures() : PerfTileFigures{};
}

std::optional<double> PerfMonitor::firstViewportFilledAt()
{
    // Once found, the time is kept, so the signpost below is written only once.
    if (m_firstViewportFilledAt || !m_tiles) return m_firstViewportFilledAt;
    const auto filled = m_tiles->tileFigures().firstViewportFilled;
    if (!filled) return std::nullopt;
    // The tiles keep a steady time; the process start is a date: measure both back from now.
    const double sinceFilled = std::chrono::duration<double>(std::chrono::steady_clock::now() - *filled).count();
    // With a process start 4.0 s ago and a fill 1.5 s ago, the result is 2.5 s. The clamp below
    // covers a system clock that was set back.
    const double sinceStart = double(m_processStart.msecsTo(QDateTime::currentDateTimeUtc())) / 1000;
    m_firstViewportFilledAt = std::max(sinceStart - sinceFilled, 0.0);
    // A mark for tracers; an interval of no length is how the signposter writes an event.
    const auto& signposter = platform::Signposter::performance();
    signposter.end(signposter.begin("FirstViewportFilled"));
    return m_firstViewportFilledAt;
}

void PerfMonitor::displayLinkFired(double timestamp, double linkFrameDuration)
{
    if (m_lastTimestamp) {
        const double frameDuration = timestamp - *m_lastTimestamp;
        // The budget is never under 1/60 s: a 120 Hz screen is still judged against 16.7 ms, while
        // a 30 Hz one gets its own 33.3 ms.
        const double budget = std::max(linkFrameDuration, kMinimumBudget);
        m_frameStats.record(frameDuration, budget);
        m_pendingRecentFrames.record(frameDuration, budget);
        // A copy: the observer may clear or replace itself while it runs.
        if (const auto observer = frameObserver) observer(frameDuration);
    }
    m_lastTimestamp = timestamp;
    // Only a tick can close the window, so a stall stretches it past one second, and the frame
    // that ends the stall is counted in it.
    if (timestamp - m_recentWindowStart >= kRecentWindow) {
        m_recentFrames = m_pendingRecentFrames;
        m_recentLongTasks = m_pendingRecentLongTasks;
        m_pendingRecentFrames = {};
        m_pendingRecentLongTasks = 0;
        m_recentWindowStart = timestamp;
    }
    // Notices the first filled viewport close to when it happens, for the signpost.
    firstViewportFilledAt();
}

void PerfMonitor::runLoopActivity(RunLoopActivity activity, double now)
{
    switch (activity) {
    case RunLoopActivity::afterWaiting:
        m_busyStart = now;
        m_busyProcessorStart = threadProcessorSeconds();
        break;
    case RunLoopActivity::beforeWaiting:
        // The observer may have started in the middle of a span, so a wait can arrive with no wake
        // before it.
        if (!m_busyStart) return;
        m_longTasks.record(PerfBusySpan{*m_busyStart, now - *m_busyStart,
                                        std::max(threadProcessorSeconds() - m_busyProcessorStart, 0.0)});
        // Strictly over 50 ms of elapsed time, whether or not the thread was using the processor.
        if (now - *m_busyStart > kLongTask) ++m_pendingRecentLongTasks;
        m_busyStart.reset();
        break;
    }
}

} // namespace borealith::perf
