#pragma once

// The fixed phase script of a probe run, from the first screenshots to the completed report.

#include "perf/PerfReport.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace borealith::platform {
class Clock;
}

namespace borealith::perf {

class PerfMonitor;

namespace PerfProbe {

struct ScriptRun {
    QWidget* window = nullptr;
    QWidget* content = nullptr;
    std::function<qint64()> photoCount;
    // What the first-viewport wait read (none when it timed out) and its notes.
    std::optional<double> firstViewportSeconds;
    QStringList notes;
};

// Runs the phases on the window and completes the report; releases the run's hold on the
// monitor at its end.
QCoro::Task<Report> runPhaseScript(ScriptRun run, PerfMonitor& monitor, platform::Clock& clock);

} // namespace PerfProbe
} // namespace borealith::perf
