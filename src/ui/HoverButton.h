#pragma once

// The base of the chrome's self-drawn buttons: it tracks whether the pointer is over the
// button (repainting when that changes) and draws the keyboard focus ring they share.

#include <QAbstractButton>

class QPainter;

namespace borealith::ui {

class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

    bool isHovering() const { return m_isHovering; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The focus ring along `bounds`, inset by one pixel, while the button has keyboard focus.
    void paintFocusRing(QPainter& painter, const QRectF& bounds, double cornerRadius) const;

private:
    bool m_isHovering = false;
};

} // namespace borealith::ui
