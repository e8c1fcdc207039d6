#include "framemodel/CanvasAspectRatio.h"

#include "framemodel/filmedge/FilmEdgeLayout.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

namespace {

FrameTemplateOptions withPaddings(double top, double bottom, double left, double right)
{
    FrameTemplateOptions o;
    o.paddingTop = top;
    o.paddingBottom = bottom;
    o.paddingLeft = left;
    o.paddingRight = right;
    return o;
}

constexpr double kNoFixed = 0;

} // namespace

TEST(CanvasAspectRatioTest, RulesInOrder)
{
    using P = FramePreset;
    const FrameTemplateOptions zero = withPaddings(0, 0, 0, 0);
    const FrameTemplateOptions hundred = withPaddings(100, 100, 100, 100);
    const FrameTemplateOptions bottomOnly = withPaddings(0, 120, 0, 0);
    const FrameTemplateOptions noBottom = withPaddings(300, 0, 200, 200);
    FrameTemplateOptions inside = hundred;
    inside.paddingInside = true;
    const FrameTemplateOptions oversized = withPaddings(0, 0, 3000, 3000);
    struct Row {
        const char* name;
        P preset;
        bool followsPhoto;
        double fixed;
        const FrameTemplateOptions* options;
        double image;
        double expected;
    };
    const Row rows[] = {
        {"cinema ignores a fixed ratio", P::cinema, false, 1, nullptr, 1.5, 1.7913292043830396},
        {"cinema following the photo", P::cinema, true, kNoFixed, &hundred, 0.5, 1.7913292043830396},
        {"border landscape", P::border, true, kNoFixed, &hundred, 1.5, 1.4642516682554814},
        {"border portrait", P::border, true, kNoFixed, &hundred, 0.75, 0.76220703125},
        {"info landscape", P::info, true, kNoFixed, &zero, 1.5, 1.3515178178618565},
        {"info portrait", P::info, true, kNoFixed, &zero, 0.75, 0.695068359375},
        {"shot line square", P::shotLine, true, kNoFixed, &zero, 1, 0.9534450651769087},
        {"film border without bottom padding", P::filmBorder, true, kNoFixed, &noBottom, 1.5, 1.5},
        {"film border bottom padding", P::filmBorder, true, kNoFixed, &bottomOnly, 1.5, 4096 / (4096 / 1.5 + 120)},
        {"padding inside", P::border, true, kNoFixed, &inside, 1.25, 1.25},
        {"film ignores paddings", P::film, true, kNoFixed, &hundred, 1.25, 1.25},
        {"exhibit caption follows photo", P::exhibitCaption, true, kNoFixed, &hundred, 1.5, 0.75},
        {"exhibit caption fixed", P::exhibitCaption, false, 16.0 / 9.0, &hundred, 1.5, 16.0 / 9.0},
        {"film record follows photo", P::filmRecord, true, kNoFixed, nullptr, 0.5, 0.75},
        {"slide mount follows photo", P::slideMount, true, kNoFixed, nullptr, 2, 0.75},
        {"fixed ratio wins", P::border, false, 0.8, &hundred, 1.5, 0.8},
        {"defaults when options absent", P::border, true, kNoFixed, nullptr, 1.5, 1.4642516682554814},
        {"paddings exceed canvas", P::border, true, kNoFixed, &oversized, 2, 4096 / 0.5},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(canvasAspectRatio(row.fixed, row.followsPhoto, row.options, row.preset, row.image),
                         row.expected)
            << row.name;
}

TEST(CanvasAspectRatioTest, FilmEdgeStripShape)
{
    FrameTemplateOptions shown = FrameTemplateOptions::defaults(FramePreset::filmEdge);
    FrameTemplateOptions hidden = shown;
    hidden.filmEdgeShowsBackground = false;
    FrameTemplateOptions noFormat = shown;
    noFormat.filmEdgeFormat.reset();
    FrameTemplateOptions medium = shown;
    medium.filmEdgeFormat = FilmEdgeFormat::f67;

    // A fixed ratio wins while the background is shown (absent counts as shown)...
    EXPECT_EQ(canvasAspectRatio(0.8, false, &shown, FramePreset::filmEdge, 1.5), 0.8);
    EXPECT_EQ(canvasAspectRatio(0.8, false, nullptr, FramePreset::filmEdge, 1.5), 0.8);
    // ...but not over the strip's own shape without it.
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0.8, false, &hidden, FramePreset::filmEdge, 1.5), 45.35 / 35);
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &shown, FramePreset::filmEdge, 1.5), 45.35 / 39.9);
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &shown, FramePreset::filmEdge, 0.66), 39.9 / 45.35);
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &noFormat, FramePreset::filmEdge, 1.5), 45.35 / 39.9);
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &medium, FramePreset::filmEdge, 1.5), 85.36 / 69.54);
}

TEST(CanvasAspectRatioTest, LongSideStays4096UnitsAcrossPaddingGroups)
{
    // Landscape photos grow in height by top + bottom; portrait ones in width by left + right.
    const FrameTemplateOptions p = withPaddings(100, 200, 300, 400);
    struct Row {
        FramePreset preset;
        double top, bottom, left, right;
    };
    for (const Row& row : {Row{FramePreset::galleryLabel, 100, 200, 300, 400},
                           Row{FramePreset::info, 100, 500, 300, 400}, Row{FramePreset::shotLine, 100, 400, 300, 400},
                           Row{FramePreset::filmBorder, 0, 200, 0, 0}, Row{FramePreset::poster, 0, 0, 0, 0},
                           Row{FramePreset::blurBackdrop, 100, 200, 300, 400}}) {
        double landscape = 4096 / (row.top + std::max(4096 - row.left - row.right, 1.0) / 1.5 + row.bottom);
        double portrait = (row.left + 0.5 * std::max(4096 - row.top - row.bottom, 1.0) + row.right) / 4096;
        EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &p, row.preset, 1.5), landscape) << int(row.preset);
        EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &p, row.preset, 0.5), portrait) << int(row.preset);
    }
}
