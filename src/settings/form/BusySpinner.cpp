/*
 * Runs an endless animation whose value is an angle; each step stores it and asks for a repaint.
 */
#include "settings/form/BusySpinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace borealith::settings {

BusySpinner::BusySpinner(int side, QWidget* parent) : QWidget(parent)
{
    setFixedSize(side, side);
    m_turn = new QVariantAnimation(this);
    m_turn->setStartValue(0.0);
    // 360 degrees looks the same as 0, so the loop restarts without a jump.
    m_turn->setEndValue(360.0);
    m_turn->setDuration(900);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update();
    });
    m_turn->start();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A side of 16 gives a line of 2 and a ring box of 12, which keeps the stroke inside the
    // widget.
    const double line = width() / 8.0;
    const QRectF box = QRectF(rect()).adjusted(line, line, -line, -line);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.15f);
    painter.setPen(QPen(track, line, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(box);
    painter.setPen(QPen(palette().color(QPalette::WindowText), line, Qt::SolidLine, Qt::RoundCap));
    // Moves the origin to the centre and back, so the arc turns about the ring's middle.
    painter.translate(box.center());
    painter.rotate(m_angle);
    painter.translate(-box.center());
    // Qt counts arcs in sixteenths of a degree: start at the top, then 100 degrees clockwise.
    painter.drawArc(box, 90 * 16, -100 * 16);
}

} // namespace borealith::settings
