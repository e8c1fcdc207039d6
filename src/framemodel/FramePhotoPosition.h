#pragma once

// Where the photo sits in its slot: the normalised offset of its centre from the slot's centre,
// each axis from -1 to 1 (1 is the largest offset the slot allows), positive x right and y down.

#include "platform/json/StrictJson.h"

namespace borealith::framemodel {

struct FramePhotoPosition {
    double x = 0;
    double y = 0;

    friend bool operator==(const FramePhotoPosition&, const FramePhotoPosition&) = default;
};

inline void to_json(platform::json::Json& j, const FramePhotoPosition& value)
{
    j = platform::json::Json{{"x", value.x}, {"y", value.y}};
}

inline void from_json(const platform::json::Json& j, FramePhotoPosition& value)
{
    value = FramePhotoPosition{platform::json::strict::requireDouble(j, "x"),
                               platform::json::strict::requireDouble(j, "y")};
}

} // namespace borealith::framemodel
