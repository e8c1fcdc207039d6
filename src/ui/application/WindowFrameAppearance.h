#pragma once

// The frame the window manager draws around a window (its title bar) in the window's own look:
// a dark window, a confirmation or a notice over one included, gets a dark title bar even on a
// light desktop. On X11 each window says which variant it wants in its _GTK_THEME_VARIANT
// property ("dark" or "light"), which the desktop's window manager reads for its decorations;
// other platforms draw the frame their own way, and nothing is asked of them.
//
// One filter on the application serves every window, also every dialog; installing it again
// does nothing.
//
//   WindowFrameAppearance::install(); // once the QApplication exists

namespace borealith::ui::WindowFrameAppearance {

void install();

} // namespace borealith::ui::WindowFrameAppearance
