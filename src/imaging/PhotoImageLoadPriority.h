#pragma once

// The urgency of an image request; higher raw values are more urgent.

#include <optional>

namespace borealith::imaging {

enum class PhotoImageLoadPriority { background = 0, utility = 1, userInitiated = 2 };

inline int rawValue(PhotoImageLoadPriority priority)
{
    return int(priority);
}

inline std::optional<PhotoImageLoadPriority> photoImageLoadPriority(int raw)
{
    if (raw < 0 || raw > 2) return std::nullopt;
    return PhotoImageLoadPriority(raw);
}

// The worker-pool priority a decode of this urgency runs at.
inline int taskPriority(PhotoImageLoadPriority priority)
{
    return int(priority);
}

} // namespace borealith::imaging
