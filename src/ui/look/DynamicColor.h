#pragma once

// A colour with one value for the light appearance and one for the dark one.
//
//   painter.fillRect(r, Colors::hoverFill.resolved(appearanceOf(this)));

#include "ui/look/Appearance.h"

#include <QColor>

namespace borealith::ui {

struct DynamicColor {
    QColor light;
    QColor dark;

    QColor resolved(Appearance appearance) const { return appearance == Appearance::dark ? dark : light; }
    // Resolved for the appearance `widget` is drawn in.
    QColor resolvedFor(const QWidget* widget) const { return resolved(appearanceOf(widget)); }

    friend bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

// An opaque sRGB grey of `level` (0…1).
inline QColor grey(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

// A grey of `white` level (0 black, 1 white) at `alpha` opacity.
inline QColor greyAlpha(double white, double alpha)
{
    return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
}

} // namespace borealith::ui
