#pragma once

// A button that stands for one value of a choice (a segment of a picker, a colour swatch) tells
// assistive technologies whether it is the chosen one through its state, checked or not, as a
// radio button does; its description stays free for what it is (a swatch's tooltip). What it
// draws is still up to the button. A click checks it as a radio button's would, and the caller
// shows the chosen value again once the click is written.
//
//   for (Segment* segment : segments) ui::showChosen(segment, segment->tag == value);

class QAbstractButton;

namespace borealith::ui {

void showChosen(QAbstractButton* button, bool chosen);

} // namespace borealith::ui
