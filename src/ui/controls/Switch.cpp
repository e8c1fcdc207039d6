/*
 * Paints an on/off switch by hand in one of two fixed sizes. The size given at construction
 * settles the dimensions, the focus policy and which paint routine paintEvent picks. Both routines
 * take the same inset track, read the checked state on each paint and finish with the focus ring.
 */
#include "ui/controls/Switch.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"

#include <QPainter>

namespace borealith::ui {

namespace {

constexpr float kDisabledOpacity = 0.45f;

QColor faded(QColor color, const QWidget* widget)
{
    // Scales the alpha the colour already has, so translucent fills stay in proportion: the mini
    // off track at 0.14 becomes 0.063 when disabled.
    if (!widget->isEnabled()) color.setAlphaF(color.alphaF() * kDisabledOpacity);
    return color;
}

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

Switch::Switch(Size size, QWidget* parent) : QAbstractButton(parent), m_size(size)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(size == Size::mini ? Qt::StrongFocus : Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize Switch::sizeHint() const
{
    return m_size == Size::mini ? QSize(26, 15) : QSize(36, 20);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps a 1-pixel outline inside the widget: 36 × 20 gives a 35 ×
    // 19 track.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_size == Size::mini)
        paintMini(painter, track);
    else
        paintRegular(painter, track);
}

void Switch::paintMini(QPainter& painter, const QRectF& track)
{
    const double radius = track.height() / 2;
    const QColor ink = Colors::ink.resolvedFor(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(isChecked() ? ink : withAlpha(ink, 0.14f), this));
    painter.drawRoundedRect(track, radius, radius);
    const double knob = track.height() - 3;
    const double x = isChecked() ? track.right() - knob - 1.5 : track.left() + 1.5;
    // Ink is near white in the dark appearance, where a white knob would vanish on it; onInk flips
    // along with it.
    painter.setBrush(isChecked() ? Colors::onInk.resolvedFor(this) : QColor(Qt::white));
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    FocusRing::paintIfFocused(painter, *this, QRectF(rect()), rect().height() / 2.0);
}

void Switch::paintRegular(QPainter& painter, const QRectF& track)
{
    const double radius = track.height() / 2;
    painter.setPen(isChecked() ? Qt::NoPen : QPen(Colors::hairline.resolvedFor(this), 1));
    painter.setBrush(
        faded(isChecked() ? Colors::accent.resolvedFor(this) : Colors::activeFill.resolvedFor(this), this));
    painter.drawRoundedRect(track, radius, radius);

    const double knob = track.height() - 4;
    // With a 15-pixel knob on a track from 0.5 to 35.5, x is 2.5 when off and 18.5 when on.
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));

    FocusRing::paintIfFocused(painter, *this, QRectF(rect()), radius);
}

} // namespace borealith::ui
