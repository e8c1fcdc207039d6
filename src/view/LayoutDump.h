#pragma once

// The layout as JSON, for geometry tests and the bench's --layout output. Each node:
//   {"kind", "frame": [x, y, width, height] (root coordinates), "children": [...],
//    "identifier"?, "label"?, "opacity" (the product of every opacity above and on it),
//    texts: "text" (as drawn, after truncation), "sourceText", "fontFamily", "pointSize" (after
//    shrinking), "weight", "italic", "color", "scale", "tightening", "lines", "truncated";
//    shapes: "color"}
// Colours are "#rrggbb", or "#rrggbbaa" when not opaque. Modifiers that only set text style
// (font, colour, line limit …) are folded into the texts and do not appear as nodes.

#include "view/Layout.h"

#include "platform/json/Json.h"

namespace borealith::view {

platform::json::Json layoutDump(const LayoutResult& layout);

QString colourText(const QColor& colour);

} // namespace borealith::view
