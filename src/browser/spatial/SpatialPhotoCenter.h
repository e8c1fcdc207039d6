#pragma once

// Where a photo's tile stands on the canvas plane: its centre, kept per photo id by the canvas
// layout store and handed to the spatial browser as its persisted centres.

#include <QHash>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace borealith::browser {

struct SpatialPhotoCenter {
    double x = 0;
    double y = 0;

    friend bool operator==(const SpatialPhotoCenter&, const SpatialPhotoCenter&) = default;
};

using SpatialCenters = QHash<QUuid, SpatialPhotoCenter>;

// The plane is bounded to ±1e9 on each axis wherever a centre is stored or reported.
inline constexpr double spatialPlaneLimit = 1e9;

// A coordinate as it may be stored: 0 when not finite, otherwise within ±1e9.
inline double storableCenterCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -spatialPlaneLimit, spatialPlaneLimit) : 0.0;
}

inline SpatialPhotoCenter storableCenter(double x, double y)
{
    return {storableCenterCoordinate(x), storableCenterCoordinate(y)};
}

} // namespace borealith::browser
