// The wall's geometry: the worked examples of both styles, the guards, and the range, hit and
// nearest queries the browser asks on every scroll step.

#include "browser/grid/GridLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace borealith::browser;

// Checks the layout as plain geometry, with no widget: each test builds one from aspect ratios, a
// width, a row height and the shared spacing and insets, then compares frames, rows and content
// height with figures worked out by hand. The query tests reuse the two layouts whose frames are
// pinned first, so a change to the placing rules shifts their expected ranges and hits too. The
// insets are top 28, left 20, bottom 76 and right 20.
constexpr GridInsets kInsets{28, 20, 76, 20};
// The gap both between neighbours in a row and between one row and the next. A width of 1000
// leaves 960 for photos and gaps once the side insets are off.
constexpr double kSpacing = 14;

// The tolerance absorbs rounding in values such as 194.8 that have no exact binary form.
void expectFrame(const QRectF& frame, double x, double y, double w, double h)
{
    EXPECT_NEAR(frame.x(), x, 1e-9);
    EXPECT_NEAR(frame.y(), y, 1e-9);
    EXPECT_NEAR(frame.width(), w, 1e-9);
    EXPECT_NEAR(frame.height(), h, 1e-9);
}

TEST(GridLayout, FivePhotosJustifiedCloseTheFirstRowAtTheFourth)
{
    // Three photos would need a height of (960 - 28) / 4.5, about 207, still above the target 200.
    // A fourth brings it to (960 - 42) / 6 = 153, so the row closes there with widths of 153 * 1.5
    // = 229.5.
    const auto layout = GridLayout::justified(std::vector<double>(5, 1.5), 1000, 200, kSpacing, kInsets);
    ASSERT_EQ(layout.frames.size(), 5u);
    const double xs[] = {20, 263.5, 507, 750.5};
    for (int i = 0; i < 4; ++i) expectFrame(layout.frames[i], xs[i], 28, 229.5, 153);
    // The unfilled last row keeps the target height and is not stretched. It starts at 28 + 153 +
    // 14 = 195.
    expectFrame(layout.frames[4], 20, 195, 300, 200);
    ASSERT_EQ(layout.rows.size(), 2u);
    EXPECT_EQ(layout.rows[0], (GridLayout::Row{{0, 4}, 28, 153}));
    EXPECT_EQ(layout.rows[1], (GridLayout::Row{{4, 5}, 195, 200}));
    // Bottom of the last row plus the bottom inset: 195 + 200 + 76.
    EXPECT_DOUBLE_EQ(layout.contentHeight, 471);
    EXPECT_EQ(layout.style, GridLayoutStyle::justified);
    EXPECT_EQ(layout.maxItemHeight, 0);
}

TEST(GridLayout, WaterfallDropsEachPhotoIntoTheShortestColumn)
{
    const auto layout = GridLayout::waterfall({1.5, 0.75, 1, 1.5, 2, 0.5}, 1000, 200, kSpacing, kInsets);
    ASSERT_EQ(layout.frames.size(), 6u);
    // Five columns of (960 - 4 * 14) / 5 = 180.8; each height is that width over the ratio,
    // rounded to a whole number, as in 180.8 / 1.5 = 120.53 giving 121.
    const double heights[] = {121, 241, 181, 121, 90, 362};
    for (int i = 0; i < 5; ++i) expectFrame(layout.frames[i], 20 + i * 194.8, 28, 180.8, heights[i]);
    // The fifth column is the shortest at 90, so the sixth photo goes there, at 28 + 90 + 14 =
    // 132.
    expectFrame(layout.frames[5], 799.2, 132, 180.8, 362);
    EXPECT_EQ(layout.maxItemHeight, 362);
    EXPECT_DOUBLE_EQ(layout.contentHeight, 570);
    EXPECT_TRUE(layout.rows.empty());
}

TEST(GridLayout, WaterfallTieGoesToTheLeftColumn)
{
    // Two columns of equal height after the first two photos: the third goes left.
    const auto layout = GridLayout::waterfall({1, 1, 1}, 454, 200, kSpacing, kInsets);
    ASSERT_EQ(layout.frames.size(), 3u);
    EXPECT_EQ(layout.frames[2].x(), 20);
    EXPECT_GT(layout.frames[2].y(), 28);
}

TEST(GridLayout, JustifiedGuards)
{
    struct Case {
        const char* name;
        std::vector<double> ratios;
        double width;
        QRectF firstFrame;
    };
    const std::vector<Case> cases = {
        // Justified height 96 is below the floor 120: the tile keeps the floor and runs wide.
        {"wide photo keeps the floor", {10}, 1000, QRectF(20, 28, 1200, 120)},
        {"non-finite ratio counts as 1.5", {std::numeric_limits<double>::quiet_NaN()}, 1000, QRectF(20, 28, 300, 200)},
        {"infinite ratio counts as 1.5", {std::numeric_limits<double>::infinity()}, 1000, QRectF(20, 28, 300, 200)},
        {"ratio below 0.1 clamps", {0.01}, 1000, QRectF(20, 28, 20, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a single photo the row is also the last one, so ratios that fall back to 1.5 come
        // out at 300 by 200, and 0.01 raised to 0.1 gives a width of 20.
        const auto layout = GridLayout::justified(c.ratios, c.width, 200, kSpacing, kInsets);
        ASSERT_EQ(layout.frames.size(), 1u);
        expectFrame(layout.frames[0], c.firstFrame.x(), c.firstFrame.y(), c.firstFrame.width(), c.firstFrame.height());
    }
}

TEST(GridLayout, NothingToPlaceLeavesOnlyTheInsets)
{
    struct Case {
        const char* name;
        std::vector<double> ratios;
        double width;
        double rowHeight;
    };
    const std::vector<Case> cases = {
        {"no photos", {}, 1000, 200},
        {"available width of exactly 1", {1.5}, 41, 200},
        {"negative width", {1.5}, -10, 200},
        {"row height of 1", {1.5}, 1000, 1},
        {"NaN width", {1.5}, std::nan(""), 200},
    };
    for (const Case& c : cases) {
        for (GridLayoutStyle style : allGridLayoutStyles) {
            SCOPED_TRACE(std::string(c.name) + " " + rawValue(style).toStdString());
            const auto layout = GridLayout::make(style, c.ratios, c.width, c.rowHeight, kSpacing, kInsets);
            EXPECT_TRUE(layout.frames.empty());
            EXPECT_TRUE(layout.rows.empty());
            // The top and bottom insets alone, 28 + 76.
            EXPECT_EQ(layout.contentHeight, 104);
            EXPECT_EQ(layout.style, style);
        }
    }
}

TEST(GridLayout, EndlessWidthGivesZeroFrames)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (GridLayoutStyle style : allGridLayoutStyles) {
        const auto layout = GridLayout::make(style, {1.5, 2}, inf, 200, kSpacing, kInsets);
        ASSERT_EQ(layout.frames.size(), 2u);
        // Unlike the cases with nothing to place, each photo still gets a frame, so indexing
        // frames by photo stays valid.
        EXPECT_EQ(layout.frames[0], QRectF());
        EXPECT_TRUE(layout.rows.empty());
        // The vertical insets less one spacing: 28 + 76 - 14.
        EXPECT_EQ(layout.contentHeight, 90);
    }
}

TEST(GridLayout, NarrowPhotosCloseARowAtSixtyFour)
{
    // By height alone a row would need 294 photos this narrow to come down to 200, so all 100
    // would share one row without the limit of 64.
    const auto layout = GridLayout::justified(std::vector<double>(100, 0.1), 10000, 200, kSpacing, kInsets);
    ASSERT_GE(layout.rows.size(), 2u);
    EXPECT_EQ(layout.rows[0].range, (IndexRange{0, 64}));
    EXPECT_GT(layout.rows[0].height, 200); // closed by the count, still taller than the target
}

TEST(GridLayout, FullRowsFillTheWidthExactly)
{
    std::vector<double> ratios;
    // A fixed, shuffled run of ratios from 0.5 to 2.975, so rows differ in length and the test
    // repeats exactly.
    for (int i = 0; i < 400; ++i) ratios.push_back(0.5 + (i * 37 % 100) / 40.0);
    const auto layout = GridLayout::justified(ratios, 1280, 220, kSpacing, kInsets);
    // The last row is left out because it need not fill the width; writing r + 1 also keeps the
    // unsigned bound from wrapping if there are no rows.
    for (std::size_t r = 0; r + 1 < layout.rows.size(); ++r) {
        const auto& row = layout.rows[r];
        if (row.height <= 0.6 * 220) continue; // a floor row may run past the edge
        const QRectF& last = layout.frames[std::size_t(row.range.upper - 1)];
        EXPECT_NEAR(last.right(), 1280 - 20, 1e-6) << "row " << r;
        EXPECT_LE(row.height, 220 + 1e-9);
    }
}

TEST(GridLayout, JustifiedRangeQueries)
{
    // The rows span 28 to 181 and 195 to 395. Touching an edge counts as overlap, so a rectangle
    // starting at 181 still finds the first row, while one from 182 to 187 finds none.
    const auto layout = GridLayout::justified(std::vector<double>(5, 1.5), 1000, 200, kSpacing, kInsets);
    struct Case {
        const char* name;
        QRectF rect;
        IndexRange expected;
    };
    const std::vector<Case> cases = {
        {"zero height", QRectF(0, 100, 1000, 0), {}},
        {"above the first row", QRectF(0, 0, 1000, 20), {}},
        {"below the last row", QRectF(0, 400, 1000, 50), {}},
        {"first row only", QRectF(0, 30, 1000, 100), {0, 4}},
        {"top edge on the first row's bottom", QRectF(0, 181, 1000, 5), {0, 4}},
        {"gap between the rows", QRectF(0, 182, 1000, 5), {}},
        {"bottom edge touching the second row", QRectF(0, 100, 1000, 95), {0, 5}},
        {"everything", QRectF(0, 0, 1000, 1000), {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.indexRange(c.rect), c.expected);
    }
}

TEST(GridLayout, WaterfallRangeLooksBackOneTallestItem)
{
    const auto layout = GridLayout::waterfall({1.5, 0.75, 1, 1.5, 2, 0.5}, 1000, 200, kSpacing, kInsets);
    // A rectangle below every top still reaches the sixth photo, which started 362 points above.
    EXPECT_EQ(layout.indexRange(QRectF(0, 480, 1000, 10)), (IndexRange{5, 6}));
    EXPECT_EQ(layout.indexRange(QRectF(0, 0, 1000, 20)), IndexRange{});
    EXPECT_EQ(layout.indexRange(QRectF(0, 0, 1000, 100)), (IndexRange{0, 5}));
    EXPECT_EQ(layout.indexRange(QRectF(0, 50, 1000, 0)), IndexRange{});
}

TEST(GridLayout, HitAndNearestQueries)
{
    // The first gap runs from 249.5 to 263.5. A frame owns its left edge but not its right one, so
    // 263.5 hits the second photo and 249.5 hits nothing.
    const auto layout = GridLayout::justified(std::vector<double>(5, 1.5), 1000, 200, kSpacing, kInsets);
    struct Case {
        const char* name;
        QPointF point;
        std::optional<int> hit;
        std::optional<int> nearest;
    };
    const std::vector<Case> cases = {
        {"inside the second photo", {300, 100}, 1, 1},
        {"on a left edge", {263.5, 28}, 1, 1},
        {"on the first photo's right edge", {249.5, 100}, std::nullopt, 0},
        {"in the gap, nearer the right photo", {258, 100}, std::nullopt, 1},
        // Equally far from both neighbours: the lower index wins.
        {"in the middle of the gap", {256.5, 100}, std::nullopt, 0},
        {"far below the wall", {100, 5000}, std::nullopt, 4},
        // Beside the short last row, the photo above it is nearer than the last one.
        {"right of the last row", {900, 300}, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.index(c.point), c.hit);
        // At (900, 300) the fourth photo's bottom is 119 away, the fifth photo's right edge 580,
        // so index 3 wins.
        EXPECT_EQ(layout.nearestIndex(c.point), c.nearest);
    }
    EXPECT_EQ(GridLayout::empty().nearestIndex({0, 0}), std::nullopt);
}

TEST(GridLayout, StyleRawValues)
{
    EXPECT_EQ(gridLayoutStyle("waterfall"), GridLayoutStyle::waterfall);
    EXPECT_EQ(gridLayoutStyle("justified"), GridLayoutStyle::justified);
    // Unknown names and other letter case give no value rather than a default style.
    EXPECT_EQ(gridLayoutStyle("grid"), std::nullopt);
    EXPECT_EQ(gridLayoutStyle("Waterfall"), std::nullopt);
}

} // namespace
