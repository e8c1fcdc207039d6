#pragma once

// The base of the chrome's self-drawn buttons: it tracks whether the pointer is over the
// button, repainting when that changes. (Their focus ring is ui::FocusRing's.)

#include <QAbstractButton>

namespace borealith::ui {

class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

    bool isHovering() const { return m_isHovering; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isHovering = false;
};

} // namespace borealith::ui
