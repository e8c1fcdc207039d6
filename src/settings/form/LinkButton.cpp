#include "settings/form/LinkButton.h"

#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/SymbolIcons.h"
#include "updates/WebLink.h"

#include <QEvent>

namespace borealith::settings {

LinkButton::LinkButton(const QString& symbol, const QString& title, QUrl address, QWidget* parent)
    : QPushButton(title, parent),
      m_symbol(symbol),
      m_address(std::move(address))
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::Fonts::system(13));
    setToolTip(m_address.toString());
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 0px; text-align: left; }"));
    connect(this, &QPushButton::clicked, this, [this] { updates::openWebLink(m_address); });
    applyTint();
}

void LinkButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyTint();
}

void LinkButton::applyTint()
{
    const QColor tint = ui::Colors::accent.resolvedFor(this);
    if (palette().color(QPalette::ButtonText) != tint) {
        QPalette tinted = palette();
        tinted.setColor(QPalette::ButtonText, tint);
        setPalette(tinted);
    }
    setIcon(ui::SymbolIcons::icon(m_symbol, 12, tint));
}

} // namespace borealith::settings
