#pragma once

// A screen reader's "toggle" on a checkable button does what a click does. Qt's own interface
// only flips the checked state, which emits `toggled` but not `clicked`: chips, swatches, segments,
// rows and button groups, which act on a click, changed their look and nothing else. Every
// button gets an interface that reads as Qt's does and clicks for "toggle"; a tool button whose
// menu opens on a press also opens it for "show menu", where Qt's own interface does nothing.
//
// One interface factory serves every button; installing it again does nothing. Install it before
// the first accessibility query (at start-up): interfaces are made once per widget.
//
//   ButtonAccessibility::install();

namespace borealith::ui::ButtonAccessibility {

void install();

} // namespace borealith::ui::ButtonAccessibility
