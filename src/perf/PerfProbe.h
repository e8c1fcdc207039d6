#pragma once

// The scripted performance probe: launched with "-BorealithPerfProbe PATH", it sizes and centres
// the main window, waits for the library browser's first fully loaded viewport, drives the
// window through a fixed script of phases (scrolling, wheel panning in each display mode, the
// stage, framing, pinch zoom), takes the monitor's figures after each, writes one JSON report
// to PATH and, with "-BorealithPerfProbeQuit", quits. README "Performance probe" tells how to
// run it.
//
// The window shell calls startIfRequested() when its main window is first shown, after
// installing the on-screen display:
//
//   PerfProbe::startIfRequested(window, [self = QPointer(this)] { return self ? self->photoCount() : 0; });

#include "perf/PerfReport.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace borealith::platform {
class Clock;
}

namespace borealith::perf {

class PerfMonitor;

namespace PerfProbe {

// The number of photos the library shows now.
using PhotoCount = std::function<qint64()>;

// Seconds from the process start to the probe's start on its window; 0 until then.
inline double windowAttachedSeconds = 0;

// Once per process, when the launch arguments hold "-BorealithPerfProbe" with a report path:
// starts the probe on `window` (a top-level widget).
void startIfRequested(QWidget* window, PhotoCount photoCount);

// The run itself: measures from `window`'s content and returns the finished report.
QCoro::Task<Report> run(QWidget* window, PhotoCount photoCount);
QCoro::Task<Report> run(QWidget* window, PhotoCount photoCount, PerfMonitor& monitor, platform::Clock& clock);

} // namespace PerfProbe
} // namespace borealith::perf
