#pragma once

#include "platform/json/Json.h"

namespace borealith::photo {

// Where a photo was taken, in degrees; south and west are negative.
struct PhotoCoordinate {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const PhotoCoordinate&, const PhotoCoordinate&) = default;
};

void to_json(platform::json::Json& j, const PhotoCoordinate& value);
void from_json(const platform::json::Json& j, PhotoCoordinate& value);

} // namespace borealith::photo
