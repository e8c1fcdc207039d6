#pragma once

// An on/off switch: a rounded track with a knob, accent-filled when on. Checkable button, so a
// click, Space and the accessible press all toggle it; its accessible name is the row's title.

#include <QAbstractButton>

namespace borealith::settings {

class SwitchButton : public QAbstractButton {
public:
    explicit SwitchButton(const QString& accessibleName, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {36, 20}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace borealith::settings
