#pragma once

// The colour tokens the window chrome draws with, instead of literal colours in every view.
// Each token has a light and a dark value; resolve it for the widget's appearance:
//
//   p.fillRect(rect(), Colors::windowBackground.resolvedFor(this));
//   p.setPen(Colors::secondaryLabel.resolved(appearanceOf(this)));
//
// The label hierarchy (label … quaternaryLabel) and the separator stand for the desktop's
// own text colours; the rest are the app's.

#include "ui/look/DynamicColor.h"

namespace borealith::ui::Colors {

// Background of the main window, the content area and the browser's edge fades.
inline const DynamicColor windowBackground{grey(0.953), grey(0.102)};
// The stage's backdrop when no backdrop is stored.
inline const DynamicColor defaultCanvasBackdrop{grey(0.93), grey(0.06)};
// The sidebar pane (the nearest opaque colour of a translucent sidebar).
inline const DynamicColor sidebarBackground{grey(0.922), grey(0.135)};
// The framing workspace's filmstrip and template strip.
inline const DynamicColor barBackground{grey(0.965), grey(0.115)};
// Photo tiles and filmstrip cells before their image arrives.
inline const DynamicColor placeholder{greyAlpha(0.88, 1), greyAlpha(0.17, 1)};
// A hovered button (chrome, action and bar buttons, the library switcher).
inline const DynamicColor hoverFill{greyAlpha(0, 0.05), greyAlpha(1, 0.07)};
// An active, pressed or selected button or segment.
inline const DynamicColor activeFill{greyAlpha(0, 0.09), greyAlpha(1, 0.12)};
// Borders of floating pills, separators of the framing bars.
inline const DynamicColor hairline{greyAlpha(0, 0.08), greyAlpha(1, 0.08)};
// Fill of floating pills.
inline const DynamicColor pillFill{greyAlpha(1, 0.86), greyAlpha(0.16, 0.88)};
// Strong foreground: prominent button and selected-segment fills, selection borders and rings.
inline const DynamicColor ink{grey(0.067), grey(0.949)};
// Secondary text of the inspector controls.
inline const DynamicColor secondaryInk{grey(0.33), grey(0.66)};
// Text and glyphs drawn on `ink`.
inline const DynamicColor onInk{grey(1.0), grey(0.067)};

// The framing chrome's names for the same values.
inline const DynamicColor& selectionStroke = ink;
inline const DynamicColor& inverseLabel = onInk;
inline const DynamicColor& controlFill = hoverFill;
inline const DynamicColor& controlHoverFill = activeFill;

// Text colours, strongest first, and the separator line. Every text colour reads at 4.5:1 or
// more on the window, bar, field and chip grounds of its appearance; the quieter ones differ by
// size and weight more than by colour.
inline const DynamicColor label{greyAlpha(0, 0.85), greyAlpha(1, 0.85)};
inline const DynamicColor secondaryLabel{greyAlpha(0, 0.62), greyAlpha(1, 0.55)};
inline const DynamicColor tertiaryLabel{greyAlpha(0, 0.56), greyAlpha(1, 0.5)};
// Disabled text, and glyphs that only decorate a control named by its text (chevrons): too
// faint to read on purpose.
inline const DynamicColor faintLabel{greyAlpha(0, 0.26), greyAlpha(1, 0.25)};
inline const DynamicColor quaternaryLabel{greyAlpha(0, 0.1), greyAlpha(1, 0.1)};
inline const DynamicColor separator{greyAlpha(0, 0.1), greyAlpha(1, 0.1)};
// Text selection and keyboard focus; the text of links.
inline const DynamicColor accent{QColor(38, 110, 220), QColor(64, 140, 255)};
// Texts that warn, confirm or call for attention.
inline const DynamicColor destructiveLabel{QColor(215, 45, 40), QColor(255, 140, 130)};
inline const DynamicColor positiveLabel{QColor(30, 125, 55), QColor(60, 200, 95)};
inline const DynamicColor attentionLabel{QColor(175, 90, 0), QColor(255, 160, 40)};

} // namespace borealith::ui::Colors
