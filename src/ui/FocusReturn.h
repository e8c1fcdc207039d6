#pragma once

// When a dialog or a popup (a menu, a popover) closes, the keyboard goes back to where it was
// when it opened: the window it came from is active again, and the widget that had the focus
// has it again, or, when that widget went away or was hidden meanwhile (a rebuilt row), the
// nearest of its former containers that is still shown hands it to its first focusable control.
// Shortcuts of that window (undo, quit) thus work at once, without a click into it. A focus that
// the dialog's or menu's own action moved elsewhere in that window is left where it is.
//
// A control disabled while it has the keyboard (the export button while its export runs, which
// may open a save dialog) hands it to the next control as Qt does, and takes it back once it is
// enabled again, unless the keyboard moved on meanwhile.
//
// One filter on the application serves every window; installing it again does nothing.
//
//   FocusReturn::install(); // once the QApplication exists

namespace borealith::ui::FocusReturn {

void install();

} // namespace borealith::ui::FocusReturn
