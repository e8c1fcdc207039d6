#pragma once

// The grid browser's fixed measures and its reading of photo sizes: each photo's aspect ratio as
// the layout gets it. Its remembered row height and style are the window's GridPreferences.

#include "browser/grid/GridLayout.h"
#include "photo/PhotoMetadata.h"

namespace borealith::browser {

namespace GridMetrics {
inline constexpr double spacing = 14;
inline constexpr GridInsets insets{28, 20, 76, 20};
inline constexpr double cornerRadius = 6;
inline constexpr double ringWidth = 2;
} // namespace GridMetrics

// The aspect ratio the layout gets for a photo: 1.5 when its size is unknown or the ratio is not
// finite, otherwise width / height within 0.1 … 10.
double gridAspectRatio(const photo::PhotoMetadata& metadata);

} // namespace borealith::browser
