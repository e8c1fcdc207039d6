#pragma once

// Draws the symbols a window will show before it opens. A symbol met for the first time costs
// the turn that shows it the parse of its drawing and a drawing at its size and tint, a fraction
// of a millisecond each but dozens of them when a window with many controls opens. Warmed here,
// one pixmap a turn of the event loop while the application is idle, that turn finds them kept.
//
//   ui::warmUpSymbolsWhenIdle(MagazineInspectorView::symbols(), std::chrono::seconds(2));
//
// Tints are taken for the application's appearance when each pixmap is drawn: after a switch of
// appearance the rest are drawn in the new look, and those drawn before are simply not asked for.
// Main thread only.

#include "ui/look/SymbolUse.h"

#include <chrono>

namespace borealith::ui {

// Starts after `delay`; pixmaps already drawn are skipped.
void warmUpSymbolsWhenIdle(QList<SymbolUse> uses, std::chrono::milliseconds delay);

} // namespace borealith::ui
