#pragma once

// The interface's symbols: the SVG drawings in resources/icons, named after the symbols they
// stand for ("sidebar.left", "folder.badge.plus"), drawn in one tint. A drawing is black on
// transparent; white parts of it are cut out, so a filled symbol keeps its inner lines.
//
//   painter.drawPixmap(r, SymbolIcons::pixmap("gearshape", 14, tint, devicePixelRatioF()));
//   action->setIcon(SymbolIcons::icon("checkmark", 13, palette().color(QPalette::Text)));
//
// A symbol of point size P fills a square of P × 1.3 logical pixels. Main thread only.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace borealith::ui::SymbolIcons {

// The densities an icon holds.
inline constexpr double kIconRatios[] = {1.0, 2.0};

// The side of the square a symbol of `pointSize` is drawn in.
double side(double pointSize);
// True when the drawing `name` ships with the app.
bool exists(const QString& name);
// The symbol in `tint`; an empty pixmap when no drawing has that name.
QPixmap pixmap(const QString& name, double pointSize, const QColor& tint, double devicePixelRatio = 1.0);
// Whether that pixmap was drawn already (and is kept).
bool isDrawn(const QString& name, double pointSize, const QColor& tint, double devicePixelRatio = 1.0);
// The same as an icon for menus and item views, drawn at 1x and 2x.
QIcon icon(const QString& name, double pointSize, const QColor& tint);

} // namespace borealith::ui::SymbolIcons
