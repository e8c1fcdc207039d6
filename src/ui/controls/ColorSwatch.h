#pragma once

// A round colour swatch: a disc of its colour with a faint outline and, while it is the chosen
// one, a ring around it; keyboard focus adds the focus ring (ui::FocusRing) around that. It
// reads as a radio button of its choice of colours (ui::showChosen); its owner names
// it, sizes it and decides what a click does. The geometry is the caller's, so a 13-pixel swatch
// of a tool bar and a 26-pixel one of an inspector are the same control.
//
//   auto* swatch = new ColorSwatch({15, 2.25, 1.5, 0.22}, this);
//   swatch->setFixedSize(21, 21);
//   swatch->setColor(QColor(0xF5, 0xF2, 0xEA));
//   swatch->setChosen(stored == code);

#include "ui/look/Colors.h"

#include <QAbstractButton>
#include <QColor>

namespace borealith::ui {

struct SwatchGeometry {
    double disc = 15; // diameter
    double ringOffset = 2.25; // from the disc's edge to the middle of the ring's stroke
    double ringWidth = 1.5;
    double outlineOpacity = 0.22; // of the label colour, for the disc's hairline
    int side = 0; // the square it would take; 0: what the ring needs
};

class ColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorSwatch(const SwatchGeometry& geometry, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    const QColor& color() const { return m_color; }
    // The ring's colour while chosen (ink unless set).
    void setRingColor(const DynamicColor& ring);
    void setChosen(bool chosen);
    bool isChosen() const { return isChecked(); }

    // The disc, its ring and a pixel to spare on each side: a narrow row may squeeze it to this.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SwatchGeometry m_geometry;
    QColor m_color;
    DynamicColor m_ring = Colors::selectionStroke;
};

} // namespace borealith::ui
