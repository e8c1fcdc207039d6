#pragma once

// Values that flow from a node down to every node inside it until overridden: the text style and
// the fitting rules. Setting one on a stack (lineLimit(1) on an HStack) applies it to every text
// within.

#include "view/Font.h"

#include <QColor>

#include <optional>

namespace borealith::view {

enum class TruncationMode { head, middle, tail };
enum class TextAlignment { leading, center, trailing };

struct Environment {
    Font font = Font::system(17);
    QColor foreground = Qt::black;
    std::optional<int> lineLimit; // absent: as many lines as the text needs
    double minimumScaleFactor = 1; // 0 … 1
    bool allowsTightening = false;
    TruncationMode truncationMode = TruncationMode::tail;
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    double tracking = 0; // extra points after every character
    bool monospacedDigit = false; // digits take equal widths
    double lineSpacing = 0; // extra points between neighbouring lines, not scaled when text shrinks
};

} // namespace borealith::view
