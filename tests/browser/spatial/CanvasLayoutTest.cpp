/*
 * Tests the pure function that turns photo ids, width-to-height ratios and stored centres into
 * tile frames on the canvas plane. Photos with a stored centre stay there, and the others form a
 * grid around the origin or below the placed ones. The expected numbers follow from the default
 * tile edge of 210 and gap of 48, which one test replaces to find their bounds.
 */
#include "browser/spatial/CanvasLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace borealith::browser {
namespace {

std::vector<QUuid> makeIDs(int count)
{
    std::vector<QUuid> ids;
    for (int i = 0; i < count; ++i) ids.push_back(QUuid::createUuid());
    return ids;
}

TEST(CanvasLayoutTest, FivePhotosWithoutCentresFormABlockCentredOnTheOrigin)
{
    const auto ids = makeIDs(5);
    // The column pitch is the tile edge plus the gap, 210 + 48 = 258. The block is centred as a
    // whole, so two rows lie at ±105.9, half the row pitch. The last row fills from the left and
    // is not centred by itself.
    const auto placements = canvasLayout(ids, std::vector<double>(5, 1.5), {});
    ASSERT_EQ(placements.size(), 5u);
    // 3 columns (ceil √5) and 2 rows; pitches 258 and 211.8.
    const std::vector<QPointF> centres{{-258, -105.9}, {0, -105.9}, {258, -105.9}, {-258, 105.9}, {0, 105.9}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(placements[i].frame.center().x(), centres[i].x(), 1e-9);
        EXPECT_NEAR(placements[i].frame.center().y(), centres[i].y(), 1e-9);
        EXPECT_EQ(placements[i].photoID, ids[i]);
        EXPECT_EQ(placements[i].photoIndex, int(i));
        // The placement's id is the photo's id as upper-case text without braces.
        EXPECT_EQ(placements[i].id, ids[i].toString(QUuid::WithoutBraces).toUpper());
    }
}

TEST(CanvasLayoutTest, TilesKeepTheirLongEdgeWhateverTheRatio)
{
    struct Case {
        const char* name;
        std::vector<double> ratios;
        QSizeF size;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The long edge stays at 210 and the ratio sets the other: 210 / 1.5 = 140 for a landscape,
    // 210 × 0.5 = 105 for a portrait. Ratios are held between 0.2 and 5, so both extremes have a
    // short edge of 42. Zero, negative, NaN and missing ratios count as 1.5.
    const std::vector<Case> cases{
        {"landscape", {1.5}, {210, 140}},
        {"portrait", {0.5}, {105, 210}},
        {"panorama clamped to 5", {12}, {210, 42}},
        {"tall strip clamped to 0.2", {0.05}, {42, 210}},
        {"zero", {0}, {210, 140}},
        {"negative", {-2}, {210, 140}},
        {"not a number", {nan}, {210, 140}},
        {"missing", {}, {210, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case the list of ratios is shorter than the list of ids, which the layout
        // must accept.
        const auto placements = canvasLayout(makeIDs(1), c.ratios, {});
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_NEAR(placements[0].frame.width(), c.size.width(), 1e-9);
        EXPECT_NEAR(placements[0].frame.height(), c.size.height(), 1e-9);
    }
}

TEST(CanvasLayoutTest, NewPhotosGoBelowThoseAlreadyPlaced)
{
    const auto ids = makeIDs(3);
    // Just the first photo has a centre. The other two form a block of two columns, at half a
    // pitch to either side: 258 / 2 = 129.
    const SpatialCenters stored{{ids[0], {0, 0}}};
    const auto placements = canvasLayout(ids, {1.5, 1.5, 1.5}, stored);
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].frame.center(), QPointF(0, 0));
    // The stored tile's bottom edge is 70: the new block of 2 × 1 is centred on y = 70 + 48 + 105.
    EXPECT_EQ(placements[1].frame.center(), QPointF(-129, 223));
    EXPECT_EQ(placements[2].frame.center(), QPointF(129, 223));
}

TEST(CanvasLayoutTest, StoredCentresOfPhotosNotOnShowPlayNoPart)
{
    const auto ids = makeIDs(2);
    // This centre belongs to an id that isn't in the list. If it counted as placed, the new block
    // would start below y = 5000 and not at 0.
    const SpatialCenters stored{{QUuid::createUuid(), {0, 5000}}};
    const auto placements = canvasLayout(ids, {1, 1}, stored);
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].frame.center(), QPointF(-129, 0));
    EXPECT_EQ(placements[1].frame.center(), QPointF(129, 0));
}

TEST(CanvasLayoutTest, TileSizeAndGapAreBounded)
{
    struct Case {
        double tile;
        double gap;
        double usedTile;
        double usedGap;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The tile edge is held between 64 and 360 and the gap between 0 and 240. NaN falls back to
    // the defaults, 210 and 48, instead of going to a bound.
    const std::vector<Case> cases{
        {1000, 48, 360, 48}, {10, 48, 64, 48},     {nan, 48, 210, 48},
        {210, -5, 210, 0},   {210, 500, 210, 240}, {210, nan, 210, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile << " / " << c.gap);
        // Two square photos side by side: the tile's edge and the column pitch show both values.
        const auto placements = canvasLayout(makeIDs(2), {1, 1}, {}, c.tile, c.gap);
        ASSERT_EQ(placements.size(), 2u);
        EXPECT_DOUBLE_EQ(placements[0].frame.width(), c.usedTile);
        // The distance between the centres is edge plus gap, so the first case gives 360 + 48 =
        // 408.
        EXPECT_DOUBLE_EQ(placements[1].frame.center().x() - placements[0].frame.center().x(), c.usedTile + c.usedGap);
    }
}

TEST(CanvasLayoutTest, NoPhotosGiveNoPlacements)
{
    EXPECT_TRUE(canvasLayout({}, {}, {}).empty());
}

} // namespace
} // namespace borealith::browser
