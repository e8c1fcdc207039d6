#pragma once

#include "framemodel/FontWeight.h"

#include <QColor>
#include <QString>

#include <optional>

namespace borealith::composition {

// The colour a six-digit hexadecimal text such as "#ffcc00" names (surrounding non-alphanumeric
// characters ignored); none for any other text. Pure; any thread.
std::optional<QColor> parsedHexColor(const QString& text);
// That colour, or opaque black for a text that names none.
QColor colorFromHex(const QString& text);

// The font weight of a numeric weight (100 … 900); not a number gives black.
framemodel::FontWeight fontWeightForNumericWeight(double weight);

} // namespace borealith::composition
