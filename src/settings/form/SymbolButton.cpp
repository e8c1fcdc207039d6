/*
 * Draws the symbol as an icon in a fixed colour, which has to be made anew when the palette, the
 * enabled state or the destructive flag changes; all these paths end in drawSymbol().
 */
#include "settings/form/SymbolButton.h"

#include "settings/form/ToneLabel.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"

#include <QEvent>

namespace borealith::settings {

SymbolButton::SymbolButton(const QString& title, const QString& symbol, QWidget* parent)
    : QPushButton(title, parent),
      m_symbol(symbol)
{
    setFont(ui::Fonts::system(13));
    drawSymbol();
}

void SymbolButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) drawSymbol();
}

void SymbolButton::setDestructive(bool destructive)
{
    m_destructive = destructive;
    drawSymbol();
}

void SymbolButton::drawSymbol()
{
    if (m_destructive) {
        const QColor red = ToneLabel::colour(ToneLabel::Tone::destructive).resolvedFor(this);
        // setPalette() raises PaletteChange, which re-enters this method through changeEvent(); on
        // an enabled button the nested call finds the red in place.
        if (palette().color(QPalette::ButtonText) != red) {
            QPalette tinted = palette();
            // The Disabled group is not touched, so a disabled button keeps its usual title
            // colour.
            tinted.setColor(QPalette::Active, QPalette::ButtonText, red);
            tinted.setColor(QPalette::Inactive, QPalette::ButtonText, red);
            setPalette(tinted);
        }
    }
    // Comes after the tint, so a button without a symbol still gets its red title.
    if (m_symbol.isEmpty()) return;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    setIcon(ui::SymbolIcons::icon(m_symbol, 12, palette().color(group, QPalette::ButtonText)));
}

} // namespace borealith::settings
