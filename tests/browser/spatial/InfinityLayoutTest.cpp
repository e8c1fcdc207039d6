/*
 * Tests the endless wall, where a grid of cells repeats the photos and each cell's photo depends
 * on its column and row alone. Given a photo count, ratios, a tile size and a rectangle,
 * infinityLayout returns a placement for each cell the rectangle touches, up to a limit. At the
 * tile size of 220 used here, the cells repeat every 224 × 178 and a photo has 210 × 164 of that
 * to fill.
 */
#include "browser/spatial/InfinityLayout.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace borealith::browser {
namespace {

// Keys have the form "column:row", so a list of them shows both which cells were made and in what
// order.
QStringList keysOf(const std::vector<TilePlacement>& placements)
{
    QStringList keys;
    for (const TilePlacement& placement : placements) keys << placement.key;
    return keys;
}

TEST(InfinityLayoutTest, CellsComeRowByRowWithHashedPhotos)
{
    // The right and bottom edges fall on the next cells.
    const auto placements = infinityLayout(10, std::vector<double>(10, 1.5), 220, QRectF(0, 0, 224, 178));
    EXPECT_EQ(keysOf(placements), (QStringList{"0:0", "1:0", "0:1", "1:1"}));
    std::vector<int> indexes;
    for (const TilePlacement& placement : placements) indexes.push_back(placement.index);
    // One step right adds 17 to the index and one step down adds 1, both modulo the 10 photos:
    // cell 1:0 gives 17 mod 10 = 7 and cell 1:1 gives 8.
    EXPECT_EQ(indexes, (std::vector<int>{0, 7, 1, 8}));
}

TEST(InfinityLayoutTest, NegativeCellsTakeTheNonNegativeRemainder)
{
    // The rectangle runs from x = -100 to -50, inside column -1, which covers -224 to 0. In C++,
    // -17 % 10 is -7, which is no valid index, so the remainder has to be brought up to 3.
    const auto placements = infinityLayout(10, {}, 220, QRectF(-100, 10, 50, 50));
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].key, "-1:0");
    EXPECT_EQ(placements[0].index, 3); // −17 mod 10
}

TEST(InfinityLayoutTest, ALargeAreaShrinksTowardsItsMiddleWiderSideFirst)
{
    // The area touches 179 columns (40000 / 224 is about 178.6) and 2 rows, 358 cells in all.
    // Taking 35 columns from each end leaves 35 to 143, which is 109 × 2 = 218 cells. With one
    // more column at each end it would be 222, above the 220 that the view's wall test allows.
    const auto placements = infinityLayout(10, {}, 220, QRectF(0, 0, 40000, 300));
    ASSERT_EQ(placements.size(), 218u); // 109 columns × 2 rows
    EXPECT_EQ(placements.front().key, "35:0");
    EXPECT_EQ(placements.back().key, "143:1");
}

TEST(InfinityLayoutTest, PhotosAreCentredInTheirCellAtTheirRatio)
{
    struct Case {
        const char* name;
        double ratio;
        QRectF frame;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each photo is fitted into 210 × 164 and centred. Ratio 2 fills the width, is 105 high and
    // starts at (164 - 105) / 2 = 29.5. Ratio 0.5 fills the height and is 82 wide. NaN becomes the
    // lower bound 0.2, so 164 × 0.2 = 32.8, whereas the canvas layout treats it as 1.5.
    const std::vector<Case> cases{
        {"landscape wider than the cell", 2, {0, 29.5, 210, 105}},
        {"portrait", 0.5, {64, 0, 82, 164}},
        {"panorama clamped to 5", 12, {0, 61, 210, 42}},
        {"not a number is the narrowest", nan, {88.6, 0, 32.8, 164}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A small rectangle inside cell 0:0 gives a single placement, whose frame is that of the
        // photo and isn't cut to the rectangle.
        const auto placements = infinityLayout(1, {c.ratio}, 220, QRectF(1, 1, 10, 10));
        ASSERT_EQ(placements.size(), 1u);
        const QRectF frame = placements[0].frame;
        EXPECT_NEAR(frame.x(), c.frame.x(), 1e-9);
        EXPECT_NEAR(frame.y(), c.frame.y(), 1e-9);
        EXPECT_NEAR(frame.width(), c.frame.width(), 1e-9);
        EXPECT_NEAR(frame.height(), c.frame.height(), 1e-9);
    }
}

TEST(InfinityLayoutTest, NothingForNoPhotosOrAnUnusableRectangle)
{
    const double inf = std::numeric_limits<double>::infinity();
    // With no photos there is no index to take a remainder by, so this case has to end before any
    // cell is worked out.
    EXPECT_TRUE(infinityLayout(0, {}, 220, QRectF(0, 0, 100, 100)).empty());
    EXPECT_TRUE(infinityLayout(5, {}, 0, QRectF(0, 0, 100, 100)).empty());
    EXPECT_TRUE(infinityLayout(5, {}, 220, QRectF(0, 0, 0, 100)).empty());
    // An infinite width would touch cells without end.
    EXPECT_TRUE(infinityLayout(5, {}, 220, QRectF(0, 0, inf, 100)).empty());
    EXPECT_TRUE(infinityLayout(5, {}, 220, QRectF(0, 0, -5, 100)).empty());
}

TEST(InfinityLayoutTest, TheSameCellKeepsItsPhotoWhateverTheRectangle)
{
    // 450 / 224 and 360 / 178 both lie just above 2, so the small rectangle falls entirely in cell
    // 2:2, which the large one contains too.
    const auto small = infinityLayout(7, {}, 220, QRectF(450, 360, 10, 10));
    const auto large = infinityLayout(7, {}, 220, QRectF(0, 0, 1000, 1000));
    ASSERT_EQ(small.size(), 1u);
    const auto match =
        std::find_if(large.begin(), large.end(), [&](const TilePlacement& p) { return p.key == small[0].key; });
    // Ends the test if the cell is missing, before the iterator is dereferenced.
    ASSERT_NE(match, large.end());
    EXPECT_EQ(*match, small[0]);
}

} // namespace
} // namespace borealith::browser
