#pragma once

// The numbers beside the sidebar's entries, counted over the photos the library store holds.

#include "photo/PhotoAsset.h"

#include <QtGlobal>

#include <vector>

namespace borealith::browser {

struct SidebarCounts {
    qint64 all = 0;
    qint64 raw = 0; // photos in a camera-RAW format
    qint64 favorites = 0;
    qint64 framed = 0;

    static SidebarCounts of(const std::vector<photo::PhotoAsset>& photos);
    friend bool operator==(const SidebarCounts&, const SidebarCounts&) = default;
};

} // namespace borealith::browser
