/*
 * Draws a colour disc and the rings around it, working outwards from the centre of the widget:
 * disc, hairline, chosen ring, focus ring. The button's checked state is the only record of being
 * chosen, so setChosen, isChosen and paintEvent all go by it.
 */
#include "ui/controls/ColorSwatch.h"

#include "ui/accessibility/ChosenState.h"
#include "ui/look/FocusRing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace borealith::ui {

ColorSwatch::ColorSwatch(const SwatchGeometry& geometry, QWidget* parent)
    : QAbstractButton(parent),
      m_geometry(geometry)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    showChosen(this, false);
}

void ColorSwatch::setColor(const QColor& color)
{
    if (color == m_color) return;
    m_color = color;
    update();
}

void ColorSwatch::setRingColor(const DynamicColor& ring)
{
    m_ring = ring;
    update();
}

void ColorSwatch::setChosen(bool chosen)
{
    if (chosen == isChecked()) return;
    showChosen(this, chosen);
    update();
}

QSize ColorSwatch::minimumSizeHint() const
{
    // The ring's stroke straddles its offset, so only half its width lies further out. With the
    // default geometry this is 15 + 2 * (2.25 + 0.75) = 21, plus 2 for the spare pixels, giving
    // 23.
    const int side = int(std::ceil(m_geometry.disc + 2 * (m_geometry.ringOffset + m_geometry.ringWidth / 2))) + 2;
    return {side, side};
}

QSize ColorSwatch::sizeHint() const
{
    // A side of 0, or one too small for the ring, falls back to the minimum.
    return minimumSizeHint().expandedTo(QSize(m_geometry.side, m_geometry.side));
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double disc = m_geometry.disc;
    const QPointF centre = QRectF(rect()).center();
    const QRectF circle(centre.x() - disc / 2, centre.y() - disc / 2, disc, disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(circle);

    QColor outline = Colors::label.resolvedFor(this);
    outline.setAlphaF(float(m_geometry.outlineOpacity));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    // Moved in by half the pen's width, so the one-wide hairline stays within the disc's edge.
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));

    const double offset = m_geometry.ringOffset;
    if (isChecked()) {
        painter.setPen(QPen(m_ring.resolvedFor(this), m_geometry.ringWidth));
        painter.drawEllipse(circle.adjusted(-offset, -offset, offset, offset));
    }
    if (hasFocus()) {
        // Just outside the chosen ring where the square leaves room, so chosen and focused read
        // apart; on it where it does not.
        const double room = std::min(width(), height()) / 2.0;
        // The chosen ring's space is counted even when it is not drawn, so the focus ring does not
        // move when the choice changes. With the default geometry in a 21 square, the chosen ring
        // already ends at 7.5 + 2.25 + 0.75 = 10.5, which equals the room, so the cap puts the
        // focus ring there.
        const double radius = std::min(disc / 2 + offset + m_geometry.ringWidth / 2 + FocusRing::width, room);
        FocusRing::paintEllipse(painter, *this,
                                QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    }
}

} // namespace borealith::ui
