#pragma once

// The mouse wheel over a scrolling column scrolls the column. Controls that would turn the wheel
// into a new value (sliders, pickers, spin fields) take it only while they have keyboard focus;
// otherwise they pass it on to the column they stand in, so that scrolling past them with the
// pointer over them changes nothing. Such controls also no longer take the keyboard focus from
// the wheel itself: a click or Tab gives it.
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
