#pragma once

// A symbol followed by a text, both in one tone ("已是最新版本" with a green check mark, the
// privacy note with its shield).

#include "settings/form/ToneLabel.h"

#include <QWidget>

namespace borealith::settings {

class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& symbol, const QString& text, ToneLabel::Tone tone, double pixelSize = 13,
                QWidget* parent = nullptr);

    ToneLabel* label() const { return m_text; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void drawSymbol();

    QString m_symbol;
    double m_pixelSize;
    QLabel* m_icon = nullptr;
    ToneLabel* m_text = nullptr;
};

} // namespace borealith::settings
