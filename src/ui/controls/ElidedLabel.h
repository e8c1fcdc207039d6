#pragma once

// A one-line label that gives way to its layout instead of widening it: it asks for no width of
// its own and draws its text cut, with an ellipsis where `mode` puts one, to the room it is given.

#include <QLabel>
#include <QPainter>

namespace borealith::ui {

class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr) : QLabel(parent), m_mode(mode) {}

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        const QRect room = contentsRect();
        painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), m_mode, room.width()));
    }

private:
    Qt::TextElideMode m_mode;
};

} // namespace borealith::ui
