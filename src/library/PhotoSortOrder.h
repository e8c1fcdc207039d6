#pragma once

#include "photo/PhotoAsset.h"
#include "platform/json/Json.h"

namespace borealith::library {

// How the library browser orders photos; stored by raw value (the case name).
enum class PhotoSortOrder { captureDateDescending, captureDateAscending, filenameAscending, filenameDescending };

// True when `lhs` comes before `rhs` in `order`. Every order breaks all ties (finally by the
// UUID text), so two photos with distinct ids never compare equal.
bool areInIncreasingOrder(PhotoSortOrder order, const photo::PhotoAsset& lhs, const photo::PhotoAsset& rhs);

// A sort comparator for std::sort and friends.
struct PhotoOrdering {
    PhotoSortOrder order;
    bool operator()(const photo::PhotoAsset& lhs, const photo::PhotoAsset& rhs) const
    {
        return areInIncreasingOrder(order, lhs, rhs);
    }
};

} // namespace borealith::library

template <>
struct borealith::platform::json::EnumTraits<borealith::library::PhotoSortOrder> {
    using O = borealith::library::PhotoSortOrder;
    static constexpr std::array<std::pair<O, std::string_view>, 4> values{{
        {O::captureDateDescending, "captureDateDescending"},
        {O::captureDateAscending, "captureDateAscending"},
        {O::filenameAscending, "filenameAscending"},
        {O::filenameDescending, "filenameDescending"},
    }};
};

namespace borealith::library {
BOREALITH_JSON_ENUM(PhotoSortOrder)
} // namespace borealith::library
