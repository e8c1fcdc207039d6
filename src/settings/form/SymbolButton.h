#pragma once

// A push button with a symbol before its title, the symbol drawn in the button's text colour
// for the window's current look; a destructive action's title is drawn in red.

#include <QPushButton>

namespace borealith::settings {

class SymbolButton : public QPushButton {
public:
    SymbolButton(const QString& title, const QString& symbol = {}, QWidget* parent = nullptr);

    // A destructive action's button: its title in the destructive tone.
    void setDestructive(bool destructive);

protected:
    void changeEvent(QEvent* event) override;

private:
    void drawSymbol();

    QString m_symbol;
    bool m_destructive = false;
};

} // namespace borealith::settings
