/*
 * Sorts small sets of photos with PhotoOrdering and also calls areInIncreasingOrder directly. The
 * tests walk down the chain of keys: the chosen date or name first, then the natural file name,
 * then the id's text.
 */
#include "library/PhotoSortOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace borealith::library;
using namespace borealith::photo;
using borealith::platform::Date;

namespace {

// An empty date stays unset, which is not the same as 0.
PhotoAsset photo(const char* name, std::optional<double> captured, std::optional<double> modified, const char* uuid)
{
    PhotoAsset asset;
    asset.id = QUuid::fromString(QString::fromLatin1(uuid));
    asset.filename = QString::fromUtf8(name);
    if (captured) asset.metadata.captureDate = Date{*captured};
    if (modified) asset.sourceModifiedAt = Date{*modified};
    return asset;
}

// Takes the photos by value, so sorting leaves the caller's list as it was for the next order.
QStringList names(std::vector<PhotoAsset> photos, PhotoSortOrder order)
{
    std::sort(photos.begin(), photos.end(), PhotoOrdering{order});
    QStringList result;
    for (const auto& p : photos) result << p.filename;
    return result;
}

// The ids differ only in their last digit, so as text they sort A to D.
const char* kIdA = "00000000-0000-0000-0000-00000000000a";
const char* kIdB = "00000000-0000-0000-0000-00000000000b";
const char* kIdC = "00000000-0000-0000-0000-00000000000c";
const char* kIdD = "00000000-0000-0000-0000-00000000000d";

} // namespace

TEST(PhotoSortOrderTest, EqualDatesFallBackToNaturalFileNameOrder)
{
    const std::vector<PhotoAsset> photos = {photo("IMG_10.jpg", 100, {}, kIdA), photo("IMG_2.jpg", 100, {}, kIdB)};
    // The direction applies to the date only: 2 comes before 10 both ways.
    for (auto order : {PhotoSortOrder::captureDateDescending, PhotoSortOrder::captureDateAscending})
        EXPECT_EQ(names(photos, order), (QStringList{"IMG_2.jpg", "IMG_10.jpg"}));
}

TEST(PhotoSortOrderTest, DatesComeFromCaptureThenFileThenDistantPast)
{
    const std::vector<PhotoAsset> photos = {
        photo("none.jpg", {}, {}, kIdA),
        photo("file.jpg", {}, 200, kIdB),
        photo("captured.jpg", 300, 50, kIdC),
        photo("early.jpg", -1e12, {}, kIdD),
    };
    EXPECT_EQ(names(photos, PhotoSortOrder::captureDateDescending),
              (QStringList{"captured.jpg", "file.jpg", "early.jpg", "none.jpg"}));
    EXPECT_EQ(names(photos, PhotoSortOrder::captureDateAscending),
              (QStringList{"none.jpg", "early.jpg", "file.jpg", "captured.jpg"}));
}

TEST(PhotoSortOrderTest, FileNameOrdersAreCaseInsensitiveAndNumeric)
{
    const std::vector<PhotoAsset> photos = {photo("b.jpg", 1, {}, kIdA), photo("A10.jpg", 2, {}, kIdB),
                                            photo("a9.jpg", 3, {}, kIdC)};
    // Plain text order would put A10 before a9.
    EXPECT_EQ(names(photos, PhotoSortOrder::filenameAscending), (QStringList{"a9.jpg", "A10.jpg", "b.jpg"}));
    EXPECT_EQ(names(photos, PhotoSortOrder::filenameDescending), (QStringList{"b.jpg", "A10.jpg", "a9.jpg"}));
}

TEST(PhotoSortOrderTest, TiesBreakByUuidTextInEveryOrder)
{
    const PhotoAsset first = photo("same.jpg", 5, {}, kIdA);
    const PhotoAsset second = photo("same.jpg", 5, {}, kIdB);
    for (auto order : borealith::platform::json::allCases<PhotoSortOrder>()) {
        EXPECT_TRUE(areInIncreasingOrder(order, first, second));
        EXPECT_FALSE(areInIncreasingOrder(order, second, first));
        // std::sort requires that no element comes before itself.
        EXPECT_FALSE(areInIncreasingOrder(order, first, first));
    }
}
