/*
 * Checks the geometry of a strip of film, from the dimensions of each format to rectangles in a
 * view. A layout combines a format, a direction and a background switch; frame and perforation
 * rectangles are computed in film coordinates, with x along the strip, and viewRect or
 * filmToViewTransform then scales and turns them. Expected values are worked out by hand, and
 * rectangles are compared within 1e-9 to allow for rounding.
 */
#include "framemodel/filmedge/FilmEdgeLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

namespace {

void expectRect(const QRectF& actual, double x, double y, double w, double h)
{
    EXPECT_NEAR(actual.x(), x, 1e-9);
    EXPECT_NEAR(actual.y(), y, 1e-9);
    EXPECT_NEAR(actual.width(), w, 1e-9);
    EXPECT_NEAR(actual.height(), h, 1e-9);
}

} // namespace

TEST(FilmEdgeLayoutTest, FormatsHaveTheirDimensionsAndKinds)
{
    struct Row {
        FilmEdgeFormat format;
        const char* raw;
        double width, length, gap, margin, segment;
        bool is135;
    };
    // The segment is the frame length plus a fixed amount at both ends, and the gap does not enter
    // into it: 36.25 + 2 × 4.55 = 45.35 for 135, and 41.5 + 2 × 7.93 = 57.36 for 645. The margins
    // equal 0.14 of the film width, 4.9 for 35 and 8.54 for 61.
    for (const Row& row : {
             Row{FilmEdgeFormat::f135, "135", 35, 36.25, 4.25, 4.9, 45.35, true},
             Row{FilmEdgeFormat::f135Half, "135_half", 35, 18, 3.5, 4.9, 27.1, true},
             Row{FilmEdgeFormat::f135Pan, "135_pan", 35, 65, 4, 4.9, 74.1, true},
             Row{FilmEdgeFormat::f645, "120_645", 61, 41.5, 6.5, 8.54, 57.36, false},
             Row{FilmEdgeFormat::f66, "120_6x6", 61, 56, 6.5, 8.54, 71.86, false},
             Row{FilmEdgeFormat::f67, "120_6x7", 61, 69.5, 6.5, 8.54, 85.36, false},
             Row{FilmEdgeFormat::f68, "120_6x8", 61, 76, 6.5, 8.54, 91.86, false},
             Row{FilmEdgeFormat::f69, "120_6x9", 61, 84, 6.5, 8.54, 99.86, false},
             Row{FilmEdgeFormat::f612, "120_6x12", 61, 112, 6.5, 8.54, 127.86, false},
             Row{FilmEdgeFormat::f617, "120_6x17", 61, 168, 6.5, 8.54, 183.86, false},
         }) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(rawValueOf(row.format), QString::fromLatin1(row.raw));
        EXPECT_EQ(Json(row.raw).get<FilmEdgeFormat>(), row.format);
        EXPECT_EQ(filmWidth(row.format), row.width);
        EXPECT_EQ(frameLength(row.format), row.length);
        EXPECT_EQ(frameGap(row.format), row.gap);
        EXPECT_NEAR(backgroundMargin(row.format), row.margin, 1e-12);
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_NEAR((FilmEdgeLayout{row.format, false, false}.segmentLength()), row.segment, 1e-9);
        EXPECT_EQ(is135(row.format), row.is135);
        // Formats other than 135 must have no perforations, even with the background shown.
        EXPECT_TRUE(row.is135 || (FilmEdgeLayout{row.format, false, true}.perforationRects().empty()));
    }
}

TEST(FilmEdgeLayoutTest, OrientationFollowsTheNativeFrame)
{
    const double nan = std::nan("");
    struct Row {
        FilmEdgeFormat format;
        double ratio;
        bool vertical;
    };
    // The strip turns vertical when the photo's orientation differs from that of the native frame.
    // A 135 frame lies along the strip, so 0.8 turns it; a 645 frame is 41.5 long and 56 high, so
    // 0.8 leaves it horizontal and 1.0 turns it. Square photos count as landscape, NaN gives the
    // same result as 1.0, and the square 6x6 frame never turns here.
    for (const Row& row : {Row{FilmEdgeFormat::f135, 1.0, false}, Row{FilmEdgeFormat::f135, 0.8, true},
                           Row{FilmEdgeFormat::f135, 1.5, false}, Row{FilmEdgeFormat::f135, nan, false},
                           Row{FilmEdgeFormat::f645, 1.0, true}, Row{FilmEdgeFormat::f645, 0.8, false},
                           Row{FilmEdgeFormat::f645, nan, true}, Row{FilmEdgeFormat::f135Half, 1.5, true},
                           Row{FilmEdgeFormat::f135Half, 0.5, false}, Row{FilmEdgeFormat::f66, 0.5, false},
                           Row{FilmEdgeFormat::f66, 2.0, false}, Row{FilmEdgeFormat::f66, nan, false},
                           Row{FilmEdgeFormat::f617, 0.99, true}}) {
        auto layout = FilmEdgeLayout::make(row.format, true, row.ratio);
        EXPECT_EQ(layout.isVertical, row.vertical) << rawValueOf(row.format).toStdString() << " " << row.ratio;
        EXPECT_TRUE(layout.showsBackground);
        EXPECT_EQ(layout.format, row.format);
    }
}

TEST(FilmEdgeLayoutTest, AspectRatioOfHorizontalAndVerticalStrips)
{
    EXPECT_NEAR((FilmEdgeLayout{FilmEdgeFormat::f135, false, false}.aspectRatio()), 45.35 / 35, 1e-12);
    // The background adds its margin once to the width, 35 + 4.9 = 39.9, and leaves the segment
    // length alone.
    EXPECT_NEAR((FilmEdgeLayout{FilmEdgeFormat::f135, false, true}.aspectRatio()), 45.35 / 39.9, 1e-12);
    EXPECT_NEAR((FilmEdgeLayout{FilmEdgeFormat::f617, false, false}.aspectRatio()), 183.86 / 61, 1e-12);
    EXPECT_NEAR((FilmEdgeLayout{FilmEdgeFormat::f617, false, true}.aspectRatio()), 183.86 / 69.54, 1e-12);
    // Turning the strip swaps its sides, so the two ratios must be reciprocal for each format,
    // with and without background.
    for (const auto& row : kFilmEdgeFormatTable)
        for (bool background : {false, true})
            EXPECT_NEAR((FilmEdgeLayout{row.format, true, background}.aspectRatio()),
                        1 / (FilmEdgeLayout{row.format, false, background}.aspectRatio()), 1e-12);
}

TEST(FilmEdgeLayoutTest, FrameWindowAndViewMapping)
{
    FilmEdgeLayout horizontal{FilmEdgeFormat::f135, false, false};
    // The frame is centred across the film: (35 - 24.3) / 2 = 5.35.
    expectRect(horizontal.frameWindowRect(), 4.55, 5.35, 36.25, 24.3);
    // The view is ten times the film size, so each film value is simply multiplied by ten.
    expectRect(horizontal.viewRect(horizontal.frameWindowRect(), QSizeF(453.5, 350)), 45.5, 53.5, 362.5, 243);

    FilmEdgeLayout vertical{FilmEdgeFormat::f135, true, false};
    // In a vertical strip the film's length runs down the view, so x and y as well as width and
    // height change places.
    expectRect(vertical.viewRect(vertical.frameWindowRect(), QSizeF(350, 453.5)), 53.5, 45.5, 243, 362.5);

    // Half of the 4.9 margin lies on each side, which moves the frame from 5.35 to 7.8.
    expectRect((FilmEdgeLayout{FilmEdgeFormat::f135, false, true}.frameWindowRect()), 4.55, 7.8, 36.25, 24.3);
    expectRect((FilmEdgeLayout{FilmEdgeFormat::f135Pan, false, true}.frameWindowRect()), 4.55, 7.95, 65, 24);
    expectRect((FilmEdgeLayout{FilmEdgeFormat::f645, false, false}.frameWindowRect()), 7.93, 2.5, 41.5, 56);

    FilmEdgeLayout medium{FilmEdgeFormat::f67, true, true};
    expectRect(medium.frameWindowRect(), 7.93, 6.77, 69.5, 56);
    const QSizeF view(300, 400);
    // The scale comes from the strip's length alone. At this scale the film would be 69.54 × s,
    // about 326 wide, which is more than the 300 of the view, so fitting to the width would give
    // other numbers.
    const double s = 400 / 85.36;
    // The expected x is the film width minus the frame's far edge, 6.77 + 56 = 62.77. As the frame
    // is centred, the result equals the near margin of 6.77.
    expectRect(medium.viewRect(medium.frameWindowRect(), view), (69.54 - 62.77) * s, 7.93 * s, 56 * s, 69.5 * s);
    // The transform agrees with the rectangle mapping, for paths.
    expectRect(medium.filmToViewTransform(view).mapRect(medium.frameWindowRect()), (69.54 - 62.77) * s, 7.93 * s,
               56 * s, 69.5 * s);
    expectRect(horizontal.filmToViewTransform(QSizeF(453.5, 350)).mapRect(horizontal.frameWindowRect()), 45.5, 53.5,
               362.5, 243);

    // A view of zero size collapses everything without failing.
    expectRect(horizontal.viewRect(horizontal.frameWindowRect(), QSizeF(0, 0)), 0, 0, 0, 0);
}

TEST(FilmEdgeLayoutTest, PerforationsOf135Film)
{
    struct Row {
        FilmEdgeFormat format;
        std::size_t perRow;
    };
    for (const Row& row :
         {Row{FilmEdgeFormat::f135, 10}, Row{FilmEdgeFormat::f135Half, 6}, Row{FilmEdgeFormat::f135Pan, 16}})
        EXPECT_EQ((FilmEdgeLayout{row.format, false, false}.perforationRects().size()), 2 * row.perRow);

    auto holes = FilmEdgeLayout{FilmEdgeFormat::f135, false, false}.perforationRects();
    // Holes come in pairs, one from each edge row, before moving along the film: the first two
    // share x and differ in y. The pattern is symmetric, as 45.35 - 43.06 - 1.98 = 0.31 and 35 -
    // 30.2 - 2.8 = 2.
    expectRect(holes.front(), 0.31, 2.0, 1.98, 2.8);
    expectRect(holes[1], 0.31, 30.2, 1.98, 2.8);
    expectRect(holes.back(), 43.06, 30.2, 1.98, 2.8);
    // Stepping by two compares holes of the same row.
    for (std::size_t i = 2; i < holes.size(); ++i) EXPECT_LE(holes[i - 2].x(), holes[i].x());

    auto withBackground = FilmEdgeLayout{FilmEdgeFormat::f135, false, true}.perforationRects();
    // Stop here if the counts differ, because the loop below indexes both lists.
    ASSERT_EQ(withBackground.size(), holes.size());
    for (std::size_t i = 0; i < holes.size(); ++i)
        expectRect(withBackground[i], holes[i].x(), holes[i].y() + 2.45, 1.98, 2.8);
}
