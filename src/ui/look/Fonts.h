#pragma once

// The interface fonts. Sizes are logical pixels (the chrome is laid out in pixels, so text
// keeps its size against the controls whatever the desktop's DPI setting). The family list puts
// the Latin face first and the Chinese one after it, so Chinese text never picks the Japanese
// face under a C locale.
//
//   label->setFont(Fonts::system(13, QFont::DemiBold));

#include <QFont>

namespace borealith::ui::Fonts {

QFont system(double pixelSize, QFont::Weight weight = QFont::Normal);
// The same face with digits of equal width, for counts that change in place.
QFont monospacedDigits(double pixelSize, QFont::Weight weight = QFont::Normal);
// A monospaced face (keyboard hints, paths).
QFont monospaced(double pixelSize, QFont::Weight weight = QFont::Normal);

// Title line of the library header and of the stage header.
QFont headerTitle();
// Second line of those headers.
QFont headerSubtitle();
// Titles of sidebar rows.
QFont sidebarRow();
// Sidebar section headings.
QFont sidebarSection();
// Count badges of the sidebar.
QFont sidebarCount();

} // namespace borealith::ui::Fonts
