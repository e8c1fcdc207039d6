#pragma once

// One colour of the style tab: a 26-point disc in a 44-point button, ringed in the selection
// tint while it is the selected layer's colour. In a narrow inspector the button gives up width
// down to what the ring needs. Its accessible name is "颜色 " and the hex text;
// it is checked while selected, as a radio button of the colours.

#include "ui/DynamicColor.h"

#include <QAbstractButton>
#include <QColor>

namespace borealith::magazine {

class ColorSwatchButton : public QAbstractButton {
public:
    ColorSwatchButton(const QString& hex, const QString& accessibleName, ui::DynamicColor tint,
                      QWidget* parent = nullptr);

    const QString& hex() const { return m_hex; }
    // Shows the ring or not.
    void setSelected(bool selected);

    QSize sizeHint() const override { return {44, 44}; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_hex;
    ui::DynamicColor m_tint;
};

} // namespace borealith::magazine
