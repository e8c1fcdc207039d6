#pragma once

// Loads fonts on the main thread before a window that draws with them opens. Each thread keeps
// its own font engines and glyphs: a face the main thread meets for the first time costs it a
// font match, an engine and the glyphs of its text, some milliseconds in the very turn the new
// window is built and first painted. Warmed here, one font a turn of the event loop while the
// application is idle, that turn finds them ready.
//
//   ui::warmUpFontsWhenIdle(framingFonts, sampleText, std::chrono::seconds(2));
//
// Main thread only.

#include <QFont>
#include <QList>
#include <QString>

#include <chrono>

namespace borealith::ui {

// Starts after `delay`; each font is resolved against the application font, as a widget's is,
// and draws `sample` once (its characters decide which faces and glyphs are loaded). Fonts
// already warmed, in this call or an earlier one, are skipped.
void warmUpFontsWhenIdle(QList<QFont> fonts, QString sample, std::chrono::milliseconds delay);

// Whether `font` (resolved against the application font) was warmed.
bool isFontWarmedUp(const QFont& font);

} // namespace borealith::ui
