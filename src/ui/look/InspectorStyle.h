#pragma once

// The one compact look of the framing inspectors: fonts and sizes in logical pixels, the text
// colours of the row labels, headers and footers, the hairline separators, and the chrome of
// their text fields.

#include "ui/look/DynamicColor.h"

#include <QColor>
#include <QFont>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace borealith::ui::InspectorStyle {

inline constexpr int kRowMinHeight = 26;
inline constexpr int kLabelMinWidth = 64;

QFont rowFont(); // 12
QFont footerFont(); // 10.5
QFont titleFont(); // 13 semibold
QFont monospacedFont(double size);

enum class TextRole { primary, secondary, tertiary };
// Gives the widget's text that colour of the label hierarchy.
void setTextRole(QWidget* widget, TextRole role);
QColor textColor(const QWidget* widget, TextRole role);
DynamicColor textToken(TextRole role);

// The primary colour at `opacity` (fills of chips, buttons and fields).
QColor primaryFill(const QWidget* widget, double opacity);
QColor separatorColor(const QWidget* widget);
QColor inkColor(const QWidget* widget);
QColor inkTextColor(const QWidget* widget);

// The row-label look: secondary text, at least 64 wide, never squeezed.
void styleRowLabel(QLabel* label);
// The horizontal layout of a row in `row` (spacing 8, no margins) starting with `label` in the
// row-label look.
QHBoxLayout* rowLayout(QWidget* row, QLabel* label);
// Shows `title` as the row's title, ampersands and all, kept whole: the row's control gives way
// in a narrow column instead.
void setRowTitle(QLabel* label, const QString& title);

// The inspector's field chrome: no bezel, 6 × 3 padding, at least 22 high, a rounded fill at
// 6 % and a 1-pixel outline at 10 % of the primary colour. For line edits and plain text edits.
void applyFieldChrome(QWidget* field, int horizontalPadding = 5);
// Outlines a field in the chrome's look in the destructive colour while `invalid`: what it holds
// is kept but not taken.
void setFieldInvalid(QWidget* field, bool invalid);

} // namespace borealith::ui::InspectorStyle
