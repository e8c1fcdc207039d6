/*
 * Draws a capsule button whose fill and title colours are worked out at each paint from the
 * prominent, hover, pressed and enabled states. The setters only store a value and ask for a
 * repaint, plus a new layout when the title changes. Measuring and painting use the same two
 * fonts, which `fonts` also lists.
 */
#include "ui/controls/ActionButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/UnsplitPainting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace borealith::ui {

namespace {
constexpr int kHeight = 28;
constexpr int kHorizontalPadding = 28;
} // namespace

ActionButton::ActionButton(const QString& title, const QString& identifier, QWidget* parent) : HoverButton(parent)
{
    setObjectName(identifier);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setTitle(title);
}

void ActionButton::setTitle(const QString& title)
{
    if (title == text()) return; // the same text lays out and repaints nothing
    setText(title);
    updateGeometry();
    update();
}

void ActionButton::setProminent(bool prominent)
{
    if (prominent == m_isProminent) return;
    m_isProminent = prominent;
    // No updateGeometry is needed: the size hint ignores prominence, so switching it never moves
    // the neighbours.
    update();
}

QList<QFont> ActionButton::fonts()
{
    return {Fonts::system(13, QFont::DemiBold), Fonts::system(13, QFont::Medium)};
}

QSize ActionButton::sizeHint() const
{
    // Always measured in the semibold weight, also for a plain button drawn in medium.
    const QFontMetricsF metrics(Fonts::system(13, QFont::DemiBold));
    // Rounded up so a fraction of a pixel isn't lost: a title 60.2 wide gives 61 + 28 = 89.
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + kHorizontalPadding, kHeight};
}

QColor ActionButton::fillColor() const
{
    // Hovering changes only a plain button; a prominent one keeps its fill under the pointer.
    QColor fill = m_isProminent ? Colors::selectionStroke.resolvedFor(this)
                                : (isHovering() ? Colors::controlHoverFill : Colors::controlFill).resolvedFor(this);
    // The factors multiply the colour's own alpha, so a faint tint stays proportionally faint: 0.2
    // becomes 0.15 when pressed and 0.08 when disabled.
    double alpha = fill.alphaF();
    if (isDown()) alpha *= 0.75;
    if (!isEnabled()) alpha *= 0.4;
    fill.setAlphaF(float(alpha));
    return fill;
}

QColor ActionButton::titleColor() const
{
    QColor color = (m_isProminent ? Colors::inverseLabel : Colors::label).resolvedFor(this);
    if (!isEnabled()) color.setAlphaF(color.alphaF() * 0.5f);
    return color;
}

void ActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    fillCapsule(painter, bounds, fillColor());
    FocusRing::paintIfFocused(painter, *this, bounds, bounds.height() / 2);
    painter.setFont(Fonts::system(13, m_isProminent ? QFont::DemiBold : QFont::Medium));
    painter.setPen(titleColor());
    // If a layout squeezes the button, the title runs past the edges instead of being cut.
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextDontClip, text());
}

} // namespace borealith::ui
