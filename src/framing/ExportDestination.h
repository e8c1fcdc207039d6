#pragma once

// An export preset that sets the output ratio and the long edge in one step.

#include "framemodel/AspectRatioOption.h"

#include <QString>

#include <vector>

namespace borealith::framing {

struct ExportDestination {
    QString id; // stable identifier
    QString title; // a localisation key
    framemodel::AspectRatioOption ratio = framemodel::AspectRatioOption::original;
    qint64 longEdge = 0; // pixels; 0 is the photo's own size

    // "original", "screen4k", "social45", "social34", "square", in the order the inspector shows.
    static const std::vector<ExportDestination>& all();

    friend bool operator==(const ExportDestination&, const ExportDestination&) = default;
};

} // namespace borealith::framing
