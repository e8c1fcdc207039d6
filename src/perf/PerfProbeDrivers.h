#pragma once

// The probe's building blocks besides its gestures: launch arguments, the display-mode request
// the window answers, the searches of the window's widget tree, screenshots, the camera reading
// and the capture of one report phase from the monitor. Main thread only.

#include "perf/PerfProbeGestures.h"
#include "perf/PerfReport.h"

#include <QString>

#include <optional>

class QAbstractScrollArea;
class QWidget;

namespace borealith::perf {

class PerfMonitor;

namespace PerfProbe {

// The launch argument after the first `flag`; none when the flag is absent or last.
std::optional<QString> argumentValue(const QString& flag);

// Stores the raw display mode ("grid", "canvas", "infinity") as the library's remembered mode
// and asks the main window to show it; the window ignores any other text.
void requestDisplayMode(const QString& mode);

// The visible scroll area with the largest area whose document is more than 1 point taller
// than its viewport, found depth first from `root` (the first one wins a tie); none without.
QAbstractScrollArea* largestScrollableScrollView(QWidget* root);
// `root` itself or, depth first, the first widget under it that takes pinch steps.
Zoomable firstZoomable(QWidget* root);

// The window's content: a main window's central widget, else the window itself.
QWidget* contentView(QWidget* window);
// A PNG of the window, written plainly; nothing is written when it cannot be made.
void writeScreenshot(QWidget* window, const QString& path);

// The camera of the spatial browser in `mode`: the camera hook's text when it is installed, else
// the newest spatial browser's camera when one was made, else the cameras remembered for the
// mode in the user defaults, else empty.
QString cameraState(const QString& mode);

// One phase of the report from the monitor's figures now.
Phase capturePhase(PerfMonitor& monitor, const QString& name, double pointsPerSecond, double duration);

// The bare class name of a widget, without namespaces; "nil" for none.
QString typeName(const QObject* object);

} // namespace PerfProbe
} // namespace borealith::perf
