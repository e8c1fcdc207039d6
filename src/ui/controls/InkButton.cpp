/*
 * Measures and paints a button from one label font, so the size reported to layouts fits the text
 * that is drawn. The constructor settles the width policy and the least height; painting then
 * picks its colours from the enabled state on every repaint.
 */
#include "ui/controls/InkButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace borealith::ui {

namespace {
constexpr int kPadding = 14;
constexpr double kRadius = 8;

QFont labelFont()
{
    return Fonts::system(13, QFont::DemiBold);
}
} // namespace

QList<QFont> InkButton::fonts()
{
    return {labelFont()};
}

InkButton::InkButton(const QString& title, bool fullWidth, int minHeight, QWidget* parent)
    : HoverButton(parent),
      m_fullWidth(fullWidth),
      m_minHeight(minHeight)
{
    setText(title);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize InkButton::sizeHint() const
{
    // A 60.2-pixel label in a 16.3-pixel font with a least height of 32 gives 61 + 28 = 89 by
    // max(32, 17 + 8) = 32. Rounding up keeps the last glyph from being cut.
    const QFontMetricsF metrics(labelFont());
    const int padding = m_fullWidth ? 0 : 2 * kPadding;
    const int height = qMax(m_minHeight, int(std::ceil(metrics.height())) + 8);
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + padding, height};
}

QSize InkButton::minimumSizeHint() const
{
    return sizeHint();
}

void InkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the first drawing call, so fill and label fade together.
    if (isDown()) painter.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, (isEnabled() ? Colors::ink : Colors::quaternaryLabel).resolvedFor(this));
    FocusRing::paintIfFocused(painter, *this, QRectF(rect()), kRadius);
    painter.setFont(labelFont());
    painter.setPen((isEnabled() ? Colors::onInk : Colors::faintLabel).resolvedFor(this));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace borealith::ui
