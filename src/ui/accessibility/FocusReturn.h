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
// A dialog or popup opened while the keyboard is on loan that way (a share menu that its
// button's export opens) gives it back to the control it was lent from.
//
// One filter on the application serves every window; installing it again does nothing.
//
//   FocusReturn::install(); // once the QApplication exists

class QWidget;

namespace borealith::ui::FocusReturn {

void install();

// The control the keyboard belongs to in `window`: the focused one, or the control that lent
// the focus while it is disabled. Null when nothing in the window has the focus.
QWidget* keyboardOwner(QWidget* window);

} // namespace borealith::ui::FocusReturn
