#include "magazine/inspector/ColorSwatchButton.h"

#include "magazine/StudioColors.h"

#include <QPainter>

namespace borealith::magazine {

namespace {

constexpr int kSide = 44;
constexpr double kDisc = 26;
constexpr double kRingOutset = 4;

} // namespace

ColorSwatchButton::ColorSwatchButton(const QString& hex, const QString& accessibleName, QColor tint, QWidget* parent)
    : QAbstractButton(parent),
      m_hex(hex),
      m_tint(tint)
{
    setFixedSize(kSide, kSide);
    setCheckable(true);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatchButton::setSelected(bool selected, const QString& stateText)
{
    setChecked(selected);
    setAccessibleDescription(stateText);
}

void ColorSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QRectF disc(centre.x() - kDisc / 2, centre.y() - kDisc / 2, kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorFromMagazineHex(m_hex));
    painter.drawEllipse(disc);
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.35f * outline.alphaF());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (isChecked()) {
        painter.setPen(QPen(m_tint, 2));
        painter.drawEllipse(disc.adjusted(-kRingOutset, -kRingOutset, kRingOutset, kRingOutset));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace borealith::magazine
