/*
 * Checks how the slide mount's card and window are sized and centred on a canvas. From the
 * options, the canvas size and the photo's ratio, make gives a card, a border of equal width on
 * its four sides and the window inside it. The border is 0.031 of the window's longer side, so a
 * square card is 1.062 times its window, and the card's share of the canvas sets the scale for
 * both.
 */
#include "templates/darkroom/SlideMountGeometry.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::templates::darkroom;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;

namespace {

FrameTemplateOptions defaults()
{
    return FrameTemplateOptions::defaults(FramePreset::slideMount);
}

void expectRect(const QRectF& actual, const QRectF& expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

TEST(SlideMountGeometryTest, SquareWindowOnPortraitAndLandscapeCanvases)
{
    const auto portrait = SlideMountGeometry::make(defaults(), 3000, 4000, 1.5);
    expectRect(portrait.card, QRectF(165, 665, 2670, 2670), 1e-9);
    EXPECT_NEAR(portrait.border, 77.9379, 1e-4);
    // The expected numbers are rounded to two decimals, hence the wider tolerance.
    expectRect(portrait.window, QRectF(242.94, 742.94, 2514.12, 2514.12), 0.01);

    const auto landscape = SlideMountGeometry::make(defaults(), 4000, 3000, 0.667);
    expectRect(landscape.card, QRectF(665, 165, 2670, 2670), 1e-9);
    expectRect(landscape.window,
               landscape.card.adjusted(landscape.border, landscape.border, -landscape.border, -landscape.border), 1e-9);
}

// For a ratio of 1.5 the width limits: the card is 0.89 × 4000 = 3560 wide and the window 3560 /
// 1.062 = 3352.17. A ratio of 0.01 is raised to 0.05.
TEST(SlideMountGeometryTest, WindowTakesThePhotosRatioWhenNotSquare)
{
    struct Case {
        double photoRatio, windowRatio;
    };
    const Case cases[] = {{1.5, 1.5}, {2.0 / 3, 2.0 / 3}, {0.01, 0.05}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        FrameTemplateOptions o = defaults();
        o.slideSquareWindow = false;
        const auto g = SlideMountGeometry::make(o, 4000, 3000, c.photoRatio);
        EXPECT_NEAR(g.window.width() / g.window.height(), c.windowRatio, 1e-9) << c.photoRatio;
        // The border is 3.1 % of the window's longer side; the card fills 0.89 in its limiting way.
        EXPECT_NEAR(g.border, 0.031 * std::max(g.window.width(), g.window.height()), 1e-9);
        // The limiting side is the one taking the larger share of its canvas side; the tiny
        // allowance lets a tie count as width.
        const bool widthLimits = g.card.width() / 4000 > g.card.height() / 3000 - 1e-12;
        EXPECT_NEAR(widthLimits ? g.card.width() : g.card.height(), 0.89 * (widthLimits ? 4000 : 3000), 1e-6);
        EXPECT_NEAR(g.card.center().x(), 2000, 1e-9);
        EXPECT_NEAR(g.card.center().y(), 1500, 1e-9);
    }
    FrameTemplateOptions o = defaults();
    // An unset switch means a square window, even for a photo of ratio 1.5.
    o.slideSquareWindow.reset();
    const auto unset = SlideMountGeometry::make(o, 4000, 3000, 1.5);
    EXPECT_NEAR(unset.window.width(), unset.window.height(), 1e-9);
}

// Values are held to 0.3–1, and only an unset option gives 0.89: a negative one counts as set and
// becomes 0.3. The canvas is portrait and the window square, so the width limits and shows the
// share directly.
TEST(SlideMountGeometryTest, ShareIsClampedAndDefaultsWhenUnset)
{
    const std::pair<std::optional<double>, double> cases[] = {{0.1, 0.3}, {1.4, 1},   {0.3, 0.3}, {std::nullopt, 0.89},
                                                              {-2, 0.3},  {0.5, 0.5}, {1, 1}};
    for (const auto& [option, share] : cases) {
        EXPECT_DOUBLE_EQ(slideMountShare(option), share);
        FrameTemplateOptions o = defaults();
        o.slideMountScale = option;
        EXPECT_NEAR(SlideMountGeometry::make(o, 3000, 4000, 1.5).card.width(), share * 3000, 1e-9);
    }
}

// The window never gets smaller than 1, so the card is 1 + 2 × 0.031 = 1.062 wide, larger than the
// canvas. It stays centred and so starts at a negative x, 0.25 − 0.531 = −0.281.
TEST(SlideMountGeometryTest, TinyCanvasKeepsAOnePointWindowCentred)
{
    const auto g = SlideMountGeometry::make(defaults(), 0.5, 0.8, 1.5);
    EXPECT_DOUBLE_EQ(g.window.width(), 1);
    EXPECT_DOUBLE_EQ(g.card.width(), 1.062);
    EXPECT_NEAR(g.card.center().x(), 0.25, 1e-12);
    EXPECT_NEAR(g.card.center().y(), 0.4, 1e-12);
}

} // namespace
