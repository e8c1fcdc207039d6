#pragma once

// The paper colours the picture section offers as swatches, and how a colour text is matched
// against them.

#include "framemodel/FramePreset.h"

#include <QString>

#include <vector>

namespace borealith::framemodel {

struct FramePaperSwatch {
    QString name;
    QString hex; // "#RRGGBB"

    // White, warm white, grey beige and black.
    static const std::vector<FramePaperSwatch>& standardSwatches();
    // The standard four, led by a "默认" swatch of the preset's own default paper when that is
    // none of them.
    static std::vector<FramePaperSwatch> swatches(FramePreset preset);

    friend bool operator==(const FramePaperSwatch&, const FramePaperSwatch&) = default;
};

// Equal after removing "#" and spaces from both ends and upper-casing: "#ffffff" matches
// "FFFFFF"; "#FFF" does not, nor does a text with spaces between its digits.
bool hexColorsMatch(const QString& a, const QString& b);

} // namespace borealith::framemodel
