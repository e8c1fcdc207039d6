#pragma once

#include "framemodel/FontWeight.h"

#include <QColor>
#include <QString>

namespace borealith::composition {

// A colour from a six-digit hexadecimal text such as "#ffcc00" (surrounding non-alphanumeric
// characters ignored); anything else gives opaque black. Pure; any thread.
QColor colorFromHex(const QString& text);

// The font weight of a numeric weight (100 … 900); not a number gives black.
framemodel::FontWeight fontWeightForNumericWeight(double weight);

} // namespace borealith::composition
