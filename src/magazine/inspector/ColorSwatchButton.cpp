/*
 * Paints one selectable colour as a disc centred in the button, with a ring while checked and a
 * dotted frame while focused. The hex text is kept as given and read again at each paint; the
 * checked state decides on the ring.
 */
#include "magazine/inspector/ColorSwatchButton.h"

#include "magazine/StudioColors.h"
#include "ui/ChosenState.h"

#include <QPainter>

namespace borealith::magazine {

namespace {

constexpr int kSide = 44;
constexpr double kDisc = 26;
constexpr double kRingOutset = 4;
constexpr double kRingWidth = 2;
// The disc with its selection ring and a point to spare on each side.
constexpr int kNarrowestSide = int(kDisc + 2 * (kRingOutset + kRingWidth)) + 2;

} // namespace

ColorSwatchButton::ColorSwatchButton(const QString& hex, const QString& accessibleName, ui::DynamicColor tint,
                                     QWidget* parent)
    : QAbstractButton(parent),
      m_hex(hex),
      m_tint(tint)
{
    setFixedHeight(kSide);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    ui::showChosen(this, false);
}

QSize ColorSwatchButton::minimumSizeHint() const
{
    // 26 + 2 × (4 + 2) + 2 = 40 points, so the ring still fits when the button is squeezed.
    return {kNarrowestSide, kSide};
}

void ColorSwatchButton::setSelected(bool selected)
{
    ui::showChosen(this, selected);
}

void ColorSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The floating-point rectangle gives the true middle, 22 for a side of 44, where
    // QRect::center() would round down to 21.
    const QPointF centre = QRectF(rect()).center();
    const QRectF disc(centre.x() - kDisc / 2, centre.y() - kDisc / 2, kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorFromMagazineHex(m_hex));
    painter.drawEllipse(disc);
    QColor outline = palette().color(QPalette::WindowText);
    // Scales the text colour's own alpha instead of replacing it, so an already translucent colour
    // gets fainter still.
    outline.setAlphaF(0.35f * outline.alphaF());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    // Half a point inward, the 1-point line stays within the disc's edge. It also keeps a white or
    // clear colour visible.
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (isChecked()) {
        painter.setPen(QPen(m_tint.resolvedFor(this), kRingWidth));
        // The brush is still empty here, so the disc shows through; the ring's inner edge lies 3
        // points outside it.
        painter.drawEllipse(disc.adjusted(-kRingOutset, -kRingOutset, kRingOutset, kRingOutset));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace borealith::magazine
