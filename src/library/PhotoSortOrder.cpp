/*
 * Compares two photos by a chain of keys: capture date or file name first, then the file name for
 * the date orders, then the UUID text. The direction of an order turns only its first key; the
 * tie-breaks ascend in both directions.
 */
#include "library/PhotoSortOrder.h"

#include "library/FileNameOrder.h"

#include <limits>

namespace borealith::library {

namespace {

// A photo without a capture date sorts by its file's modification time; one with neither gets
// minus infinity, so it comes last in descending order and first in ascending.
double sortDate(const photo::PhotoAsset& photo)
{
    if (photo.metadata.captureDate) return photo.metadata.captureDate->secondsSinceReferenceDate;
    if (photo.sourceModifiedAt) return photo.sourceModifiedAt->secondsSinceReferenceDate;
    return -std::numeric_limits<double>::infinity(); // the most distant past
}

bool uuidTextLess(const photo::PhotoAsset& lhs, const photo::PhotoAsset& rhs)
{
    return platform::json::uuidString(lhs.id) < platform::json::uuidString(rhs.id);
}

} // namespace

bool areInIncreasingOrder(PhotoSortOrder order, const photo::PhotoAsset& lhs, const photo::PhotoAsset& rhs)
{
    switch (order) {
    case PhotoSortOrder::captureDateDescending:
    case PhotoSortOrder::captureDateAscending: {
        const double left = sortDate(lhs);
        const double right = sortDate(rhs);
        // Two undated photos are both at minus infinity, which compares equal, so they fall
        // through to the name.
        if (left != right) return order == PhotoSortOrder::captureDateDescending ? left > right : left < right;
        const int names = localizedStandardCompare(lhs.filename, rhs.filename);
        if (names != 0) return names < 0;
        return uuidTextLess(lhs, rhs);
    }
    case PhotoSortOrder::filenameAscending:
    case PhotoSortOrder::filenameDescending: {
        const int names = localizedStandardCompare(lhs.filename, rhs.filename);
        if (names != 0) return order == PhotoSortOrder::filenameAscending ? names < 0 : names > 0;
        return uuidTextLess(lhs, rhs);
    }
    }
    return false;
}

} // namespace borealith::library
