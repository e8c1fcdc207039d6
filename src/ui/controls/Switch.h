#pragma once

// An on/off switch: a rounded track with a knob at the side of its value. A checkable button, so
// a click, Space and the accessible press all toggle it; a disabled switch is drawn faded. The
// owner gives it its accessible name (the row's title).
//
// Two sizes, each in the look of the column it sits in: `mini` (26 × 15) in the compact
// inspector columns, filled with ink when on and taking focus from clicks and Tab; `regular`
// (36 × 20) in the settings forms, filled with the accent colour when on and taking focus from
// Tab only.
//
//   auto* toggle = new ui::Switch(ui::Switch::Size::regular);
//   toggle->setAccessibleName(title);

#include <QAbstractButton>

namespace borealith::ui {

class Switch : public QAbstractButton {
public:
    enum class Size { mini, regular };

    explicit Switch(Size size, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMini(QPainter& painter, const QRectF& track);
    void paintRegular(QPainter& painter, const QRectF& track);

    Size m_size;
};

} // namespace borealith::ui
