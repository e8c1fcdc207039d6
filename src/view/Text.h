#pragma once

// Text. Its natural size is its line box (ascent + descent + leading per line), so centring a
// text centres its line box. Style and fitting come from the environment:
//
//   Text(u"Shot on X100V"_s).font(Font{u"Barlow"_s, 42, 700}).foregroundColor(Qt::white)
//       .lineLimit(1).minimumScaleFactor(0.4).frame(boxWidth, std::nullopt)
//
// Runs of different fonts and colours concatenate into one text that wraps, shrinks and
// truncates as a whole:
//
//   Text(maker).font(bold) + Text(u" "_s) + Text(model).font(light).foregroundColor(grey)

#include "view/Node.h"

#include <QString>

namespace borealith::view {

Node Text(const QString& text);

// Concatenates two texts (each possibly styled with font, foregroundColor, tracking or
// monospacedDigit) into one. Other modifiers on an operand are ignored.
Node operator+(const Node& a, const Node& b);

} // namespace borealith::view
