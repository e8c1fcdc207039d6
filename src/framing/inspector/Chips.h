#pragma once

// Capsule chips of the inspector: a chip that flips a switch (stronger fill and no outline when
// on) and a chip that runs an action (its help, or its title, as tooltip).

#include "ui/controls/Binding.h"

#include <QAbstractButton>

namespace borealith::framing::inspector {

class ChipToggle : public QAbstractButton {
public:
    ChipToggle(const QString& title, const QString& identifier, QWidget* parent = nullptr);

    void setBinding(ui::Binding<bool> binding);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Binding<bool> m_binding;
};

class ChipButton : public QAbstractButton {
public:
    ChipButton(const QString& title, const QString& help, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace borealith::framing::inspector
