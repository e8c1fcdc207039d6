#pragma once

// The two ways the spatial browser shows the library: the free canvas, where every photo has a
// position of its own, and the endless wall ("infinity"), where the photos repeat without end.
// Stored by raw value; each has its own zoom range.

#include <QString>

namespace borealith::browser {

enum class SpatialBrowserMode { canvas, infinity };

QString rawValue(SpatialBrowserMode mode);

// The smallest zoom of the mode: the canvas 0.1, the wall 1.0 (it never shows more than its cells).
double minimumScale(SpatialBrowserMode mode);
inline constexpr double maximumSpatialScale = 8;

} // namespace borealith::browser
