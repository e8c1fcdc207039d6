/*
 * Sets an icon label beside a wrapping ToneLabel. The text follows a palette change by itself, but
 * the icon is a picture in a fixed colour, so changeEvent() has it drawn again.
 */
#include "settings/form/SymbolLabel.h"

#include "ui/look/SymbolIcons.h"

#include <QEvent>
#include <QHBoxLayout>

namespace borealith::settings {

SymbolLabel::SymbolLabel(const QString& symbol, const QString& text, ToneLabel::Tone tone, double pixelSize,
                         QWidget* parent)
    : QWidget(parent),
      m_symbol(symbol),
      m_pixelSize(pixelSize)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_icon = new QLabel;
    m_icon->setAccessibleName(QString());
    m_text = new ToneLabel(text, tone, pixelSize);
    m_text->setWordWrap(true);
    // Top alignment keeps the symbol beside the first line when the text wraps.
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    setAccessibleName(text);
    // Must come after both labels are made: drawSymbol() reads the tone from m_text and fills
    // m_icon.
    drawSymbol();
}

void SymbolLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) drawSymbol();
}

void SymbolLabel::drawSymbol()
{
    const QColor tint = ToneLabel::colour(m_text->tone()).resolvedFor(this);
    m_icon->setPixmap(ui::SymbolIcons::pixmap(m_symbol, m_pixelSize, tint, devicePixelRatioF()));
}

} // namespace borealith::settings
