#pragma once

// Light or dark: the look a window is drawn in. A window's appearance lives in its palette
// (applyAppearance), so every widget finds it from its own palette and follows a change through
// QEvent::PaletteChange:
//
//   void MyView::paintEvent(QPaintEvent*) {
//       QPainter p(this);
//       p.fillRect(rect(), Colors::windowBackground.resolved(appearanceOf(this)));
//   }
//
// The chosen appearance ("system", "light", "dark") becomes one of the two here through
// appearanceFor(): "system" takes the desktop's light or dark preference.

#include "appcore/AppAppearance.h"

#include <QPalette>

#include <optional>

class QWidget;

namespace borealith::ui {

enum class Appearance { light, dark };

// The appearance a widget is drawn in: dark when its window's palette has a dark window colour.
Appearance appearanceOf(const QWidget* widget);
// The same test on a palette.
Appearance appearanceOf(const QPalette& palette);

// The appearance for the user's choice; `desktop` is the desktop's preference, none when it
// states none (then light).
Appearance appearanceFor(appcore::AppAppearance choice, std::optional<Appearance> desktop);

// The palette the app's windows use in `appearance` (window, base, text, buttons, highlight,
// tooltips), built from the colour tokens.
QPalette paletteFor(Appearance appearance);

} // namespace borealith::ui
