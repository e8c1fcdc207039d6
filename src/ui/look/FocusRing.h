#pragma once

// The keyboard focus ring of every self-drawn control: a line in the accent colour along the
// control's outline, drawn just inside it, so one focus looks the same on a chip, a switch, a
// swatch or a photo tile. Controls paint it last, over their own content, only while they (or the
// item of theirs that carries the focus) have the keyboard.
//
//   ui::FocusRing::paint(painter, *this, QRectF(rect()), radius);   // a rounded control
//   ui::FocusRing::paintEllipse(painter, *this, ringBounds);        // a round swatch
//
// The ring is painted band by band (ui::paintInBands): a tall ring's curved edges stay on the
// painting thread.

#include <QRectF>

class QPainter;
class QWidget;

namespace borealith::ui::FocusRing {

// The line's width, in points.
inline constexpr double width = 2;

// The ring inside `outline`, a rectangle with corners of `cornerRadius` (the control's own
// shape); `control` gives the appearance the accent colour is taken for.
void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double cornerRadius);
// The same for a round control: the ring inside the ellipse `outline` holds.
void paintEllipse(QPainter& painter, const QWidget& control, const QRectF& outline);
// paint() only while `control` has the keyboard focus.
void paintIfFocused(QPainter& painter, const QWidget& control, const QRectF& outline, double cornerRadius);

} // namespace borealith::ui::FocusRing
