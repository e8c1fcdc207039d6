/*
 * Turns a photo's pixel size into a bounded aspect ratio for the layout.
 */
#include "browser/grid/GridSettings.h"

#include <algorithm>
#include <cmath>

namespace borealith::browser {

double gridAspectRatio(const photo::PhotoMetadata& metadata)
{
    if (metadata.pixelWidth <= 0 || metadata.pixelHeight <= 0) return 1.5;
    const double ratio = double(metadata.pixelWidth) / double(metadata.pixelHeight);
    // A 100 × 5000 strip has ratio 0.02 and is laid out as 0.1.
    return std::isfinite(ratio) ? std::clamp(ratio, 0.1, 10.0) : 1.5;
}

} // namespace borealith::browser
