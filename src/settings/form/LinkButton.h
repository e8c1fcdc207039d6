#pragma once

// A row-wide link to a web page: a symbol and a title in the accent colour. A click (or Space,
// or the accessible press) opens the page in the user's browser.

#include <QPushButton>
#include <QUrl>

namespace borealith::settings {

class LinkButton : public QPushButton {
public:
    LinkButton(const QString& symbol, const QString& title, QUrl address, QWidget* parent = nullptr);

    const QUrl& address() const { return m_address; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QUrl m_address;
};

} // namespace borealith::settings
