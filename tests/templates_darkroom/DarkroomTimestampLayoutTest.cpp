/*
 * Checks the arithmetic that places the darkroom timestamp block, without drawing anything.
 * Options, a scale, a canvas size and the set of present rows go into make, which returns text
 * sizes (t0, t1, t2), the row gap g, margins, and the block's centre and size. Sizes and gap are
 * clamped first, the block height follows from them, and the centre is then held inside the
 * margins using that height. Expected values are worked out for the preset's defaults unless a
 * test changes an option.
 */
#include "templates/darkroom/DarkroomTimestampLayout.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::templates::darkroom;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;

namespace {

FrameTemplateOptions defaults()
{
    return FrameTemplateOptions::defaults(FramePreset::darkroomTimestamp);
}

// The flags stand for the time, exposure and location rows, in that order from top to bottom.
constexpr DarkroomRows kTimeOnly{true, false, false};
constexpr DarkroomRows kAllRows{true, true, true};

// Height is 1.12 × 136 = 152.32, and the width is what the side margins leave: 4096 − 2 × 184.32 =
// 3727.36. The centre sits at 0.17 of the canvas height. A single row needs no gap, so g is 0.
TEST(DarkroomTimestampLayoutTest, DefaultsOnALandscapeCanvas)
{
    const auto l = DarkroomTimestampLayout::make(defaults(), 1, 4096, 3072, kTimeOnly);
    EXPECT_DOUBLE_EQ(l.t0, 136);
    EXPECT_NEAR(l.mx, 184.32, 1e-9);
    EXPECT_NEAR(l.my, 138.24, 1e-9);
    EXPECT_NEAR(l.w0, 655.36, 1e-9);
    EXPECT_NEAR(l.cx, 2048, 1e-9);
    EXPECT_NEAR(l.bw, 3727.36, 1e-9);
    EXPECT_NEAR(l.bh, 152.32, 1e-9);
    EXPECT_NEAR(l.cy, 522.24, 1e-9);
    EXPECT_EQ(l.g, 0);
}

// The third size is 0.78 × 68 = 53.04. The height adds the line heights and two gaps: 1.12 × 136 +
// 1.15 × 68 + 1.15 × 53.04 + 2 × 9.6 = 310.716.
TEST(DarkroomTimestampLayoutTest, ThreeRowsOnAPortraitCanvas)
{
    const auto l = DarkroomTimestampLayout::make(defaults(), 1, 3072, 4096, kAllRows);
    EXPECT_DOUBLE_EQ(l.t1, 68);
    EXPECT_NEAR(l.t2, 53.04, 1e-9);
    EXPECT_NEAR(l.g, 9.6, 1e-9);
    EXPECT_NEAR(l.bh, 310.716, 1e-9);
    EXPECT_NEAR(l.cx, 1536, 1e-9);
    EXPECT_NEAR(l.bw, 2703.36, 1e-9);
    EXPECT_NEAR(l.cy, 696.32, 1e-9);
}

// Halving the scale and the canvas together halves the block height and margin, while the centre
// stays at the fraction 0.17 of the height.
TEST(DarkroomTimestampLayoutTest, TheScaleGrowsEveryLengthButTheFractions)
{
    const auto l = DarkroomTimestampLayout::make(defaults(), 0.5, 2048, 1536, kTimeOnly);
    EXPECT_NEAR(l.bh, 76.16, 1e-9);
    EXPECT_NEAR(l.mx, 92.16, 1e-9);
    EXPECT_NEAR(l.cy, 0.17 * 1536, 1e-9);
}

// x and y are fractions of the canvas, unset meaning the default place; cx, bw and cy are the
// expected results in points.
struct PlacementCase {
    const char* name;
    std::optional<double> x, y;
    double cx, bw, cy;
};

class DarkroomPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// 4096 × 3072, s = 1: mx 184.32, w0 655.36, my 138.24, bh 152.32.
TEST_P(DarkroomPlacementTest, BlockStaysBetweenTheMargins)
{
    const PlacementCase& c = GetParam();
    FrameTemplateOptions o = defaults();
    o.darkroomTimestampX = c.x;
    o.darkroomTimestampY = c.y;
    const auto l = DarkroomTimestampLayout::make(o, 1, 4096, 3072, kTimeOnly);
    EXPECT_NEAR(l.cx, c.cx, 1e-9);
    EXPECT_NEAR(l.bw, c.bw, 1e-9);
    EXPECT_NEAR(l.cy, c.cy, 1e-9);
}

// The centre cannot come nearer to a side than the margin plus half of w0, so x = 0 gives 184.32 +
// 327.68 = 512 and the least width, 655.36. Elsewhere the block reaches to the nearer margin on
// both sides: at 0.25 the centre is 1024 and the width 2 × 839.68 = 1679.36.
INSTANTIATE_TEST_SUITE_P(
    Places, DarkroomPlacementTest,
    ::testing::Values(PlacementCase{"UnsetIsCentredHighUp", std::nullopt, std::nullopt, 2048, 3727.36, 522.24},
                      PlacementCase{"LeftAndTopEdges", 0, 0, 184.32 + 327.68, 655.36, 138.24 + 76.16},
                      PlacementCase{"NegativeIsTheEdge", -3, -1, 184.32 + 327.68, 655.36, 138.24 + 76.16},
                      PlacementCase{"RightAndBottomEdges", 1, 1, 4096 - 184.32 - 327.68, 655.36, 3072 - 138.24 - 76.16},
                      PlacementCase{"BeyondOneIsTheEdge", 7, 2, 4096 - 184.32 - 327.68, 655.36, 3072 - 138.24 - 76.16},
                      PlacementCase{"QuarterIsAsWideAsTheNearMarginAllows", 0.25, 0.5, 1024, 2 * (1024 - 184.32),
                                    1536}),
    [](const auto& info) { return std::string(info.param.name); });

// When the block cannot fit between the top and bottom margins, the top limit has to win over the
// bottom one, even with y = 0.9.
TEST(DarkroomTimestampLayoutTest, TooTallABlockHangsFromTheTopMargin)
{
    FrameTemplateOptions o = defaults();
    o.darkroomTimestampY = 0.9;
    o.fontSize = 180;
    o.detailSize = 100;
    // 200 × 160 at s = 1: my = 24, bh = 201.6 + 115 + 94.3 + 2 × 9.6 far beyond 160 − 48.
    const auto l = DarkroomTimestampLayout::make(o, 1, 200, 160, kAllRows);
    EXPECT_NEAR(l.cy, 24 + l.bh / 2, 1e-9);
}

// The side margin stops at half the canvas width, 80 / 2 = 40, which keeps the widths at zero
// instead of negative.
TEST(DarkroomTimestampLayoutTest, CanvasNarrowerThanBothMarginsLeavesNoWidth)
{
    const auto l = DarkroomTimestampLayout::make(defaults(), 1, 80, 300, kTimeOnly);
    EXPECT_DOUBLE_EQ(l.mx, 40);
    EXPECT_DOUBLE_EQ(l.w0, 0);
    EXPECT_DOUBLE_EQ(l.bw, 0);
    EXPECT_DOUBLE_EQ(l.cx, 40);
}

// The time size is held to 28–180 and the detail size to 18–100, but a detail size of 0 means half
// the time size: 120 gives 60. The third size is 0.78 of the second and at least 16, so 18 gives
// 16 and not 14.04. The gap is 0.08 of the margin, at least 8, and needs two rows or more.
TEST(DarkroomTimestampLayoutTest, SizesAndSpacingAreClamped)
{
    struct Case {
        double fontSize, detailSize, margin;
        DarkroomRows rows;
        double t0, t1, t2, g;
    };
    const Case cases[] = {
        {0, 68, 120, kTimeOnly, 28, 68, 53.04, 0},
        {-10, 68, 120, kTimeOnly, 28, 68, 53.04, 0},
        {500, 68, 120, kTimeOnly, 180, 68, 53.04, 0},
        {120, 0, 120, kTimeOnly, 120, 60, 46.8, 0},
        {136, 10, 120, kTimeOnly, 136, 18, 16, 0},
        {136, 400, 120, kTimeOnly, 136, 100, 78, 0},
        {136, 68, 50, kAllRows, 136, 68, 53.04, 8},
        {136, 68, 300, {true, true, false}, 136, 68, 53.04, 24},
        {136, 68, 300, {false, false, true}, 136, 68, 53.04, 0},
    };
    for (const Case& c : cases) {
        FrameTemplateOptions o = defaults();
        o.fontSize = c.fontSize;
        o.detailSize = c.detailSize;
        o.margin = c.margin;
        const auto l = DarkroomTimestampLayout::make(o, 1, 4096, 3072, c.rows);
        EXPECT_NEAR(l.t0, c.t0, 1e-9) << c.fontSize;
        EXPECT_NEAR(l.t1, c.t1, 1e-9) << c.detailSize;
        EXPECT_NEAR(l.t2, c.t2, 1e-9) << c.detailSize;
        EXPECT_NEAR(l.g, c.g, 1e-9) << c.margin;
    }
}

// With no rows the height is 1, not 0.
TEST(DarkroomTimestampLayoutTest, BlockHeightCountsOnlyPresentRows)
{
    const auto exposureOnly = DarkroomTimestampLayout::make(defaults(), 1, 4096, 3072, {false, true, false});
    EXPECT_NEAR(exposureOnly.bh, 1.15 * 68, 1e-9);
    const auto none = DarkroomTimestampLayout::make(defaults(), 1, 4096, 3072, {});
    EXPECT_DOUBLE_EQ(none.bh, 1);
}

} // namespace
