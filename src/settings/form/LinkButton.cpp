/*
 * Paints a link by hand in place of the platform's button look and passes its address to
 * openWebLink() on a click. The constructor sets the font, sizeHint() measures the title in it,
 * and paintEvent() places symbol and title with the same constants, so measuring and drawing must
 * change together.
 */
#include "settings/form/LinkButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"
#include "updates/WebLink.h"

#include <QPainter>

namespace borealith::settings {

namespace {

constexpr int kSymbolSize = 12;
constexpr int kSymbolGap = 5;
constexpr int kVerticalPadding = 2;

} // namespace

LinkButton::LinkButton(const QString& symbol, const QString& title, QUrl address, QWidget* parent)
    : QPushButton(title, parent),
      m_symbol(symbol),
      m_address(std::move(address))
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::Fonts::system(13));
    // Reads the member, as the parameter has already been moved from.
    setToolTip(m_address.toString());
    connect(this, &QPushButton::clicked, this, [this] { updates::openWebLink(m_address); });
}

QSize LinkButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A title 60 wide in a font 16 high gives 12 + 5 + 60 + 2 = 79 by 16 + 2 * 2 = 20.
    return {kSymbolSize + kSymbolGap + metrics.horizontalAdvance(text()) + 2,
            std::max(kSymbolSize, metrics.height()) + 2 * kVerticalPadding};
}

QSize LinkButton::minimumSizeHint() const
{
    return sizeHint();
}

void LinkButton::paintEvent(QPaintEvent*)
{
    // The tint is taken on every paint, so the link follows a switch between light and dark
    // wherever the button was made.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = ui::Colors::accent.resolvedFor(this);
    const QPixmap symbol = ui::SymbolIcons::pixmap(m_symbol, kSymbolSize, tint, devicePixelRatioF());
    const QSizeF symbolSize = symbol.deviceIndependentSize();
    // Centred by the device-independent height, so scaling does not shift it: a symbol 12 high in
    // a button 20 high starts at y = 4.
    painter.drawPixmap(QPointF(0, (height() - symbolSize.height()) / 2), symbol);
    painter.setFont(font());
    painter.setPen(tint);
    const QRect textArea = rect().adjusted(kSymbolSize + kSymbolGap, 0, 0, 0);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text());
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), 4);
}

} // namespace borealith::settings
