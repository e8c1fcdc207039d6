#pragma once

// The mouse wheel over a scrolling column scrolls the column. Controls that would turn the wheel
// into a new value (sliders, pickers, spin fields) pass it on to the column they stand in, so
// that scrolling past them with the pointer over them changes nothing. They do so even while
// they have the keyboard focus, which Qt also hands on by itself (to the next control when the
// focused one goes away, to the first one when a window is activated); the keys and the pointer
// still set them. Nor does the wheel give them the focus any more: a click or Tab does.
//
// One filter on the application serves every window; installing it again does nothing.
//
//   ColumnWheelPolicy::install(); // once the QApplication exists

class QWidget;

namespace borealith::ui::ColumnWheelPolicy {

void install();

// Whether `control` turns the wheel into a value change: sliders other than scroll bars, combo
// boxes and spin boxes.
bool changesValueByWheel(const QWidget* control);

} // namespace borealith::ui::ColumnWheelPolicy
