#pragma once

// The slots through which the window lets the performance probe drive what lies outside its
// reach. Each is empty until its owner installs it; installing replaces the earlier one, and an
// installer captures its owner weakly, so a hook whose owner is gone does nothing (the open hook
// then answers false, the camera hook the empty text). Main thread only.
//
// The content view controller of the main window installs the four stage hooks and the framing
// hook when its view loads; each framing inspector installs the inspector hook when it is made.
// The camera hook stands in for the spatial browser's own camera slot (tests).

#include <QString>

#include <functional>
#include <memory>

class QAbstractScrollArea;

namespace borealith::framing {
class FramingSession;
}

namespace borealith::perf::PerfProbe {

// Opens the first visible photo of the grid on the stage, as a click on its tile would; false
// when there is no grid, another display mode is shown or no tile is visible.
inline std::function<bool()> openStageHook;
// Moves the stage by the given number of photos within its browsing context.
inline std::function<void(int)> stepStageHook;
// Leaves framing when a framing session is open, else opens framing for the photo on the stage.
inline std::function<void()> toggleFramingHook;
// Frames the given number of photos of the grid together, from its first visible one, as framing
// a selection of them would; the framing session, none outside the grid or with fewer than two
// photos to frame.
inline std::function<std::shared_ptr<framing::FramingSession>(int)> frameVisiblePhotosHook;
// The scrolling column of the framing inspector on screen; none without one.
inline std::function<QAbstractScrollArea*()> framingInspectorColumnHook;
// Closes the stage the normal way (leaving framing first).
inline std::function<void()> closeStageHook;
// The spatial browser's camera as "centerX,centerY,scale" in decimal.
inline std::function<QString()> cameraStateHook;

} // namespace borealith::perf::PerfProbe
