#pragma once

// What a widget takes from the colour tokens once (a label's text colour, a style sheet with
// colours in it, an icon tinted in a token) has to be taken again when its window switches
// between light and dark, or when the widget moves into a window of the other look:
//
//   tintText(m_countLabel, Colors::secondaryLabel);
//   followAppearance(m_resetButton, [button = m_resetButton] {
//       button->setIcon(SymbolIcons::icon(QStringLiteral("arrow.counterclockwise"), 13, Colors::label.resolvedFor(button)));
//   });
//
// Painting code needs none of this: it resolves its tokens on every paint.

#include "ui/look/DynamicColor.h"

#include <functional>

class QWidget;

namespace borealith::ui {

// Runs `apply` now and again after every palette change of `widget` (a switch of appearance
// reaches every widget as one), after it is given another parent, and when it is shown (a widget
// carried into a window with its parent, or one styled by a sheet, hears of neither). `apply`
// must leave the widget's palette as it found it when nothing changed, or it would run again and
// again.
void followAppearance(QWidget* widget, std::function<void()> apply);

// Keeps the text of `widget` (its WindowText and Text roles) in `colour`.
void tintText(QWidget* widget, DynamicColor colour);

// Sets `widget`'s style sheet when it differs, so that a sheet rebuilt on every palette change
// settles instead of restyling the widget again.
void setStyleSheetIfChanged(QWidget* widget, const QString& sheet);

} // namespace borealith::ui
