#pragma once

// The grid browser's remembered settings and its reading of photo sizes: the row height and the
// layout style in the user defaults, and each photo's aspect ratio as the layout gets it.

#include "browser/grid/GridLayout.h"
#include "photo/PhotoMetadata.h"

#include <QString>

#include <optional>

namespace borealith::browser {

namespace GridDefaultsKeys {
inline const QString rowHeight = QStringLiteral("borealith.mac.grid.rowHeight.v1");
inline const QString layoutStyle = QStringLiteral("borealith.mac.grid.layoutStyle.v1");
} // namespace GridDefaultsKeys

namespace GridMetrics {
inline constexpr double defaultRowHeight = 200;
inline constexpr double minRowHeight = 60;
inline constexpr double maxRowHeight = 800;
inline constexpr double spacing = 14;
inline constexpr GridInsets insets{28, 20, 76, 20};
inline constexpr double cornerRadius = 6;
inline constexpr double ringWidth = 2;
} // namespace GridMetrics

// A stored row height: missing, not above zero or not finite gives the default; otherwise it is
// kept within 60 … 800.
double storedGridRowHeight(std::optional<double> stored);
// "waterfall" gives the waterfall; anything else the justified rows.
GridLayoutStyle storedGridLayoutStyle(const std::optional<QString>& stored);

// The aspect ratio the layout gets for a photo: 1.5 when its size is unknown or the ratio is not
// finite, otherwise width / height within 0.1 … 10.
double gridAspectRatio(const photo::PhotoMetadata& metadata);

} // namespace borealith::browser
