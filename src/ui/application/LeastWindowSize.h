#pragma once

// Holds a window to its minimum size against resizes from outside: a window manager that
// ignores the size hints, or none at all, can make a window smaller than Qt would, and the
// window then lays its panes out in less room than they need. Such a resize is turned back.
//
//   window->setMinimumSize(minimumMainWindowSize);
//   keepLeastSize(window);

class QWidget;

namespace borealith::ui {

void keepLeastSize(QWidget* window);

} // namespace borealith::ui
