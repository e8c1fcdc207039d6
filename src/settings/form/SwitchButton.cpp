/*
 * Paints a two-state switch straight from the checked, enabled and focus states that
 * QAbstractButton keeps, with no state of its own.
 */
#include "settings/form/SwitchButton.h"

#include "ui/Colors.h"

#include <QPainter>

namespace borealith::settings {

SwitchButton::SwitchButton(const QString& accessibleName, QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAccessibleName(accessibleName);
    // Focus comes by the Tab key; a click toggles the switch without taking it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the 1-wide outline inside the widget: 36 by 20 gives a
    // track of 35 by 19 with radius 9.5.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    QColor fill = isChecked() ? ui::Colors::accent.resolvedFor(this) : ui::Colors::activeFill.resolvedFor(this);
    if (!isEnabled()) fill.setAlphaF(fill.alphaF() * 0.45f);
    painter.setPen(isChecked() ? Qt::NoPen : QPen(ui::Colors::hairline.resolvedFor(this), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const double knob = track.height() - 4;
    // The knob is 19 - 4 = 15 across, so x is 0.5 + 2 = 2.5 when off and 35.5 - 2 - 15 = 18.5 when
    // on.
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));

    if (hasFocus()) {
        painter.setPen(QPen(ui::Colors::accent.resolvedFor(this), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
}

} // namespace borealith::settings
