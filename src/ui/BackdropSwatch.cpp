/*
 * Draws a small round button for one backdrop colour and passes clicks to an optional callback.
 * The chosen state is set from outside through setChosen; a click does not change it here.
 */
#include "ui/BackdropSwatch.h"

#include "l10n/AppL10n.h"
#include "ui/Colors.h"

#include <QPainter>

namespace borealith::ui {

BackdropSwatch::BackdropSwatch(Backdrop backdrop, QWidget* parent) : QAbstractButton(parent), m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("canvas-backdrop-") + rawValueOf(backdrop));
    // Gives the tooltip and accessible name a first value, which a later setLanguage call
    // replaces.
    setLanguage(l10n::AppLanguage::simplifiedChinese);
    setFixedSize(22, 26);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onClick) m_onClick();
    });
}

void BackdropSwatch::setLanguage(l10n::AppLanguage language)
{
    const QString name = l10n::AppL10n::string(displayNameKey(m_backdrop), language);
    setToolTip(name);
    setAccessibleName(name);
}

void BackdropSwatch::setChosen(bool chosen)
{
    m_isChosen = chosen;
    update();
}

void BackdropSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF center = QRectF(rect()).center();
    // In the 22 × 26 widget the disc spans 4.5 to 17.5 across, leaving room for the ring around
    // it.
    const QRectF disc(center.x() - 6.5, center.y() - 6.5, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdropColor(m_backdrop));
    painter.drawEllipse(disc);

    QColor outline = Colors::label.resolvedFor(this);
    outline.setAlphaF(0.3f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    // Half a pixel inwards keeps the 1-pixel outline within the disc's edge.
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (m_isChosen || hasFocus()) {
        // When the swatch is both chosen and focused, the selection colour wins.
        const QColor ring = m_isChosen ? Colors::selectionStroke.resolvedFor(this) : Colors::accent.resolvedFor(this);
        painter.setPen(QPen(ring, 1.5));
        painter.drawEllipse(disc.adjusted(-2.5, -2.5, 2.5, 2.5));
    }
}

} // namespace borealith::ui
