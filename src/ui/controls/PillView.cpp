/*
 * Holds a row of views at the size its layout asks for and draws a capsule behind them. The layout
 * makes the given views children of the pill, which then owns them; the colours are resolved anew
 * at each paint.
 */
#include "ui/controls/PillView.h"

#include "ui/look/CachedDropShadowEffect.h"
#include "ui/look/Colors.h"
#include "ui/look/UnsplitPainting.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace borealith::ui {

PillView::PillView(const QList<QWidget*>& views, int spacing, int inset, QWidget* parent)
    : QWidget(parent),
      m_row(new QHBoxLayout(this))
{
    m_row->setSpacing(spacing);
    m_row->setContentsMargins(inset, inset, inset, inset);
    for (QWidget* view : views) m_row->addWidget(view);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Blurred once per look, and the pill painted for it only when something in it repaints, not
    // with every frame of the view scrolling beneath.
    auto* shadow = new CachedDropShadowEffect(this);
    // An opacity of 14 percent: 0.14 * 255 = 35.7, rounded to 36.
    shadow->setColor(QColor(0, 0, 0, qRound(0.14 * 255)));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 3);
    shadow->attachTo(this);
}

void PillView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from each edge, the 1-pixel border covers whole pixels and stays inside the
    // widget. A pill 36 high gets bounds of 35 and a radius of 17.5, which makes its ends half
    // circles.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);
    const QColor fill = Colors::pillFill.resolvedFor(this);
    painter.setPen(QPen(Colors::hairline.resolvedFor(this), 1));
    paintInBands(painter, rect(), [&] {
        painter.fillPath(capsule, fill);
        painter.drawPath(capsule);
    });
}

} // namespace borealith::ui
