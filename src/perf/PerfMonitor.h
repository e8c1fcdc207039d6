#pragma once

// The process-wide collector of performance figures: frame pacing from a display link on the
// window, main-thread busy spans between two waits of the event loop, the first fully loaded
// viewport and the library browser's tile figures. The on-screen display and the probe start
// and stop it; it measures while at least one of them holds it. Main thread only.

#include "perf/PerfDisplayLink.h"
#include "perf/PerfStatistics.h"
#include "perf/PerfTileSource.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace borealith::perf {

class PerfDisplayLink;
class PerfRunLoopObserver;
enum class RunLoopActivity;

class PerfMonitor : public QObject {
public:
    // The instance of the process, reading the browser's tile counters.
    static PerfMonitor& shared();

    // A monitor reading `tiles` (none: every tile figure 0) with the given process start.
    explicit PerfMonitor(PerfTileSource* tiles = nullptr, QDateTime processStart = {});
    ~PerfMonitor() override;

    // Registers one consumer; the first starts the display link (paced by `view`'s screen) and
    // the run-loop observer.
    void start(QWidget* view);
    // Releases one consumer (never below 0); the last stops measuring.
    void stop();
    bool isMeasuring() const { return m_measuring; }
    int consumers() const { return m_consumers; }

    // Clears the per-phase figures; the maximum of live tiles restarts from the current count
    // and the first frame after the reset is not measured across it. A busy span under way
    // counts from the reset (`now`, in steady seconds): the script's own work before it, such as
    // a screenshot, belongs to no phase.
    void resetPhase(double now = PerfDisplayLink::mediaTime());
    // Adds the current blank share of the visible tiles to the blank figures.
    void sampleBlankArea();

    // Per-phase figures.
    const PerfFrameStats& frameStats() const { return m_frameStats; }
    const PerfLongTaskStats& longTasks() const { return m_longTasks; }
    const PerfBlankStats& blankStats() const { return m_blankStats; }
    PerfTileFigures tiles() const;

    // The last completed window of about one second.
    const PerfFrameStats& recentFrames() const { return m_recentFrames; }
    qint64 recentLongTasks() const { return m_recentLongTasks; }

    // Seconds from the process start to the first fully loaded viewport; none until then.
    std::optional<double> firstViewportFilledAt();
    QDateTime processStart() const { return m_processStart; }

    // Called with every measured frame duration (the probe's gestures step on it).
    std::function<void(double frameDuration)> frameObserver;

    // The display link's step: `timestamp` in steady seconds, `linkFrameDuration` the
    // screen's frame duration. Public so that a test can drive it with chosen times.
    void displayLinkFired(double timestamp, double linkFrameDuration);
    // The run-loop observer's step, `now` in steady seconds.
    void runLoopActivity(RunLoopActivity activity, double now);

    // The tile figures' source (tests; the shared monitor's is the browser).
    void setTileSource(PerfTileSource* tiles) { m_tiles = tiles; }
    // Tests: measuring starts no display link or run-loop observer; the test calls the steps.
    void useManualFramesForTesting() { m_manualFrames = true; }

private:
    PerfTileSource* m_tiles;
    QDateTime m_processStart;
    std::optional<double> m_firstViewportFilledAt;

    PerfFrameStats m_frameStats;
    PerfLongTaskStats m_longTasks;
    PerfBlankStats m_blankStats;
    PerfFrameStats m_recentFrames;
    qint64 m_recentLongTasks = 0;

    std::unique_ptr<PerfDisplayLink> m_displayLink;
    std::unique_ptr<PerfRunLoopObserver> m_runLoopObserver;
    std::optional<double> m_lastTimestamp;
    std::optional<double> m_busyStart;
    double m_busyProcessorStart = 0; // the main thread's processor seconds when the span began
    int m_consumers = 0;
    bool m_measuring = false;
    bool m_manualFrames = false;
    double m_recentWindowStart;
    PerfFrameStats m_pendingRecentFrames;
    qint64 m_pendingRecentLongTasks = 0;
};

} // namespace borealith::perf
