/*
 * Checks how photo frames are filed into square bins, fetched for a rectangle and thinned to a
 * limit. Placements made by placementAt go through query, which builds an index and asks it at
 * once, and photoIndexes reduces the answer to numbers that compare with a literal list. The tests
 * go from a coordinate's bin, through building and asking, to thinSpatialPlacements, which gets
 * its list sorted nearest first. The last test joins both paths: a query must equal sorting the
 * matches by spatialDistanceOrder and thinning that list.
 */
#include "browser/spatial/SpatialPhotoIndex.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace borealith::browser {
namespace {

// The frame is a square centred on `middle`, so a side of 10 at (50, 50) covers 45 to 55 on both
// axes. The id is random, so two calls with the same arguments give unequal placements; whole
// placements compare equal only when one was copied from the other.
SpatialPhotoPlacement placementAt(int index, QPointF middle, double side = 10)
{
    const QUuid id = QUuid::createUuid();
    return {id.toString(QUuid::WithoutBraces).toUpper(), id, index,
            QRectF(middle.x() - side / 2, middle.y() - side / 2, side, side)};
}

std::vector<int> photoIndexes(const std::vector<SpatialPhotoPlacement>& placements)
{
    std::vector<int> indexes;
    for (const auto& placement : placements) indexes.push_back(placement.photoIndex);
    return indexes;
}

std::vector<SpatialPhotoPlacement> query(const std::vector<SpatialPhotoPlacement>& placements, int limit,
                                         const QRectF& rect, double binSize = 512, double margin = 0)
{
    const auto index = SpatialPhotoIndex::build(placements, binSize);
    // The bin size comes from the index, not from the argument: build may have changed it (10
    // becomes 32), and a rectangle must be divided by the size the bins were filled with.
    return querySpatialIndex(placements, index.bins, limit, index.binSize, rect, margin);
}

TEST(SpatialPhotoIndexTest, BinsOfCoordinates)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        double binSize;
        std::int64_t bin;
    };
    const std::vector<Case> cases{
        {0, 512, 0},       {511.9, 512, 0}, {512, 512, 1}, {-0.1, 512, -1},        {-512, 512, -1},
        {-512.1, 512, -2}, {nan, 512, 0},   {inf, 512, 0}, {1e15, 32, 1000000000}, {-1e15, 32, -1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.binSize);
        EXPECT_EQ(SpatialPhotoIndex::bin(c.value, c.binSize), c.bin);
    }
}

TEST(SpatialPhotoIndexTest, BuildListsEveryBinAFrameTouchesInAscendingOrder)
{
    // The first straddles the vertical border between bins 0 and 1; the second lies in bin 1.
    const std::vector<SpatialPhotoPlacement> placements{placementAt(0, {512, 100}, 20), placementAt(1, {700, 100})};
    // Photo 0 spans x 502 to 522 and is listed under both columns; photo 1 spans 695 to 705 and is
    // listed under column 1 alone.
    const auto index = SpatialPhotoIndex::build(placements, 512);
    ASSERT_EQ(index.bins.size(), 2u);
    EXPECT_EQ(index.bins.at({0, 0}), std::vector<int>{0});
    EXPECT_EQ(index.bins.at({1, 0}), (std::vector<int>{0, 1}));
}

TEST(SpatialPhotoIndexTest, BuildBoundsTheBinSize)
{
    // Sizes under the lower bound are raised to 32, NaN falls back to 512, and 100 is kept as it
    // is.
    EXPECT_EQ(SpatialPhotoIndex::build({}, 10).binSize, 32);
    EXPECT_EQ(SpatialPhotoIndex::build({}, std::numeric_limits<double>::quiet_NaN()).binSize, 512);
    EXPECT_EQ(SpatialPhotoIndex::build({}, 100).binSize, 100);
}

TEST(SpatialPhotoIndexTest, QueryAnswersNearestToTheMiddleFirstAndTiesByPhotoIndex)
{
    const std::vector<SpatialPhotoPlacement> placements{
        placementAt(4, {90, 50}), placementAt(3, {10, 50}),     placementAt(2, {50, 50}),
        placementAt(1, {50, 80}), placementAt(0, {5000, 5000}), // outside the rectangle
    };
    // From the middle (50, 50) photo 2 is 0 away, photo 1 is 30, and photos 3 and 4 are both 40.
    // The tie goes to 3 although 4 comes first in the input.
    EXPECT_EQ(photoIndexes(query(placements, 10, QRectF(0, 0, 100, 100))), (std::vector<int>{2, 1, 3, 4}));
}

TEST(SpatialPhotoIndexTest, AFrameOnABinBorderIsFoundFromEitherBinOnlyOnce)
{
    const std::vector<SpatialPhotoPlacement> placements{placementAt(0, {512, 512}, 40)};
    // The frame spans 492 to 532 on both axes and so is listed in four bins. The first rectangle
    // reaches it from bin (0, 0), the second from (1, 1), and the third covers all four, where the
    // repeats must collapse into one answer.
    for (const QRectF& rect : {QRectF(400, 400, 100, 100), QRectF(520, 520, 100, 100), QRectF(0, 0, 1024, 1024)}) {
        SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y() << " " << rect.width());
        EXPECT_EQ(query(placements, 10, rect).size(), 1u);
    }
}

TEST(SpatialPhotoIndexTest, InvalidQueriesAnswerNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The frame lies round the origin, inside the rectangle of the limit case, so a positive limit
    // would find it there and the empty answer is due to the limit.
    const std::vector<SpatialPhotoPlacement> placements{placementAt(0, {0, 0})};
    struct Case {
        const char* name;
        QRectF rect;
        int limit;
    };
    const std::vector<Case> cases{
        {"origin not finite", QRectF(nan, 0, 100, 100), 10}, {"origin infinite", QRectF(-inf, 0, 100, 100), 10},
        {"negative width", QRectF(-50, -50, -10, 100), 10},  {"height not finite", QRectF(-50, -50, 100, inf), 10},
        {"limit zero", QRectF(-50, -50, 100, 100), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(query(placements, c.limit, c.rect).empty());
    }
    EXPECT_TRUE(querySpatialIndex({}, {}, 10, 512, QRectF(0, 0, 10, 10)).empty());
}

TEST(SpatialPhotoIndexTest, MarginGrowsTheQuery)
{
    const std::vector<SpatialPhotoPlacement> placements{placementAt(0, {150, 50})};
    const QRectF rect(0, 0, 100, 100);
    EXPECT_TRUE(query(placements, 10, rect, 512, 0).empty());
    // The frame's left edge is at 145 and the rectangle ends at 100; a margin of 60 moves that end
    // to 160, past the edge.
    EXPECT_EQ(query(placements, 10, rect, 512, 60).size(), 1u);
    EXPECT_TRUE(query(placements, 10, rect, 512, -60).empty());
}

TEST(SpatialPhotoIndexTest, ARangeOfMoreThan4096BinsFindsTheSamePlacements)
{
    std::vector<SpatialPhotoPlacement> placements;
    // Twenty columns and ten rows, 250 apart. All 200 lie inside the rectangle and below the limit
    // of 1000, so no thinning can hide a difference between the two ways of searching.
    for (int i = 0; i < 200; ++i) placements.push_back(placementAt(i, {double(i % 20) * 250, double(i / 20) * 250}));
    const QRectF rect(-100, -100, 5000, 2600);
    // Bins of 32 give a range of about 157 × 82 bins, walked through the index's entries.
    const auto walked = query(placements, 1000, rect, 32);
    // With bins of 512 the same rectangle spans 11 × 6 bins, far below 4096, so the bins are
    // looked up one by one. The order must agree as well as the set.
    const auto visited = query(placements, 1000, rect, 512);
    EXPECT_EQ(walked.size(), 200u);
    EXPECT_EQ(photoIndexes(walked), photoIndexes(visited));
}

TEST(SpatialPhotoIndexTest, ThinningKeepsTheNearestAndOnePerCellOfTheRectangle)
{
    // A cluster round the middle and one photo near each corner: with a limit of 5 the grid has
    // 2 × 2 cells, each won by its corner photo.
    std::vector<SpatialPhotoPlacement> sorted{
        placementAt(0, {50, 50}), placementAt(1, {52, 50}), placementAt(2, {48, 50}), placementAt(3, {50, 53}),
        placementAt(4, {10, 10}), placementAt(5, {90, 10}), placementAt(6, {10, 90}), placementAt(7, {90, 90}),
    };
    const auto thinned = thinSpatialPlacements(sorted, 5, QRectF(0, 0, 100, 100), QPointF(50, 50));
    // Photos 1 to 3 are nearer the middle than the corners, yet they give way: after photo 0 the
    // other four places go to the cells. The answer keeps the order of the input.
    EXPECT_EQ(photoIndexes(thinned), (std::vector<int>{0, 4, 5, 6, 7}));
}

TEST(SpatialPhotoIndexTest, ThinningEdgeCases)
{
    const std::vector<SpatialPhotoPlacement> sorted{placementAt(0, {50, 50}), placementAt(1, {60, 50})};
    EXPECT_TRUE(thinSpatialPlacements({}, 5, QRectF(0, 0, 100, 100), {50, 50}).empty());
    EXPECT_TRUE(thinSpatialPlacements(sorted, 0, QRectF(0, 0, 100, 100), {50, 50}).empty());
    EXPECT_EQ(photoIndexes(thinSpatialPlacements(sorted, 1, QRectF(0, 0, 100, 100), {50, 50})), std::vector<int>{0});
    // An empty rectangle puts every photo in the middle cell: the nearest are kept.
    EXPECT_EQ(photoIndexes(thinSpatialPlacements(sorted, 2, QRectF(50, 50, 0, 0), {50, 50})), (std::vector<int>{0, 1}));
}

TEST(SpatialPhotoIndexTest, AThousandMatchesAreThinnedTo640SpreadOverTheRectangle)
{
    // A 40 × 25 block of tiles, all inside the rectangle.
    std::vector<SpatialPhotoPlacement> placements;
    for (int i = 0; i < 1000; ++i)
        placements.push_back(placementAt(i, {double(i % 40) * 30 + 15, double(i / 40) * 30 + 15}));
    const QRectF rect(0, 0, 1200, 750);
    const QPointF middle = rect.center();
    const auto result = query(placements, 640, rect);
    ASSERT_EQ(result.size(), 640u);

    // Nearest first, and the nearest of all is kept.
    auto sorted = placements;
    std::sort(sorted.begin(), sorted.end(),
              [&](const auto& a, const auto& b) { return spatialDistanceOrder(a, b, middle); });
    // Columns 19 and 20 of row 12 are both 15 from the middle (600, 375), so photos 499 and 500
    // tie and the lower index leads.
    EXPECT_EQ(result.front(), sorted.front());
    for (std::size_t i = 1; i < result.size(); ++i)
        EXPECT_FALSE(spatialDistanceOrder(result[i], result[i - 1], middle)) << "at " << i;

    // Spread: the far corners of the block are among them, which the 640 nearest are not.
    QSet<int> kept;
    for (const auto& placement : result) kept.insert(placement.photoIndex);
    // Row 24 starts at 24 × 40 = 960, so these are the four corner tiles, each about 687 from the
    // middle.
    for (int corner : {0, 39, 960, 999}) EXPECT_TRUE(kept.contains(corner)) << corner;

    // The query thins exactly as the thinning of the whole ordered list does.
    EXPECT_EQ(result, thinSpatialPlacements(sorted, 640, rect, middle));
}

} // namespace
} // namespace borealith::browser
