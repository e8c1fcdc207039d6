/*
 * Checks the canvas's width-to-height ratio for each kind of frame, computed from the photo's
 * ratio, the paddings and the bands a preset adds. In the padded layouts the canvas's long side is
 * 4096 units and paddings and bands are taken out of it, so most expected values are written as
 * that sum. The tables run from the order of the rules, through film edge strips and padding
 * groups, to information bars whose height depends on the photo. The last test covers the facts
 * about a photo that feed into this calculation.
 */
#include "framemodel/CanvasAspectRatio.h"

#include "framemodel/FrameConfiguration.h"
#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "photo/PhotoAsset.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

namespace {

// The arguments run top, bottom, left, right, which is not the clockwise order of CSS.
FrameTemplateOptions withPaddings(double top, double bottom, double left, double right)
{
    FrameTemplateOptions o;
    o.paddingTop = top;
    o.paddingBottom = bottom;
    o.paddingLeft = left;
    o.paddingRight = right;
    return o;
}

// Passed in rows that follow the photo, where there is no fixed ratio to apply.
constexpr double kNoFixed = 0;

} // namespace

TEST(CanvasAspectRatioTest, RulesInOrder)
{
    using P = FramePreset;
    const FrameTemplateOptions zero = withPaddings(0, 0, 0, 0);
    const FrameTemplateOptions hundred = withPaddings(100, 100, 100, 100);
    const FrameTemplateOptions bottomOnly = withPaddings(0, 120, 0, 0);
    // The top and side values are there to be ignored: the film border row using these options
    // expects nothing but its 70-unit band.
    const FrameTemplateOptions noBottom = withPaddings(300, 0, 200, 200);
    FrameTemplateOptions inside = hundred;
    inside.paddingInside = true;
    // The sides add up to 6000, more than the 4096-unit canvas. The photo's width is then held at
    // 1 unit, so at ratio 2 its height is 0.5 and the result is 4096 / 0.5.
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
    // Border landscape, traced: 4096 - 200 leaves 3896 for the photo's width, 3896 / 1.5 is about
    // 2597.3 high, and 200 of padding makes 2797.3, so 4096 / 2797.3 is about 1.464. In portrait
    // the height is the long side: 3896 * 0.75 + 200 = 3122, and 3122 / 4096 is about 0.762.
    // Absent options give the same result as paddings of 100.
    const Row rows[] = {
        {"cinema ignores a fixed ratio", P::cinema, false, 1, nullptr, 1.5, 1.7913292043830396},
        {"cinema following the photo", P::cinema, true, kNoFixed, &hundred, 0.5, 1.7913292043830396},
        {"border landscape", P::border, true, kNoFixed, &hundred, 1.5, 1.4642516682554814},
        {"border portrait", P::border, true, kNoFixed, &hundred, 0.75, 0.76220703125},
        {"info landscape", P::info, true, kNoFixed, &zero, 1.5, 1.3515178178618565},
        {"info portrait", P::info, true, kNoFixed, &zero, 0.75, 0.695068359375},
        // The band makes the canvas portrait, so the height is the long side and the band comes
        // out of it: the area above the band stays square.
        {"shot line square", P::shotLine, true, kNoFixed, &zero, 1, 3896.0 / 4096},
        // The film border's band never drops below 70 units, whatever the stored padding.
        {"film border without bottom padding", P::filmBorder, true, kNoFixed, &noBottom, 1.5, 4096 / (4096 / 1.5 + 70)},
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
    // Without its background the strip is less high, 35 against 39.9 at the same 45.35 length, and
    // its shape can't be overridden by a fixed ratio.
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
    // A portrait photo turns the strip, so the ratio is the reciprocal of the landscape one. The
    // photo's own 0.66 doesn't enter the result.
    EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &shown, FramePreset::filmEdge, 0.66), 39.9 / 45.35);
    // A missing format gives the same shape as the preset's default options.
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
        double portraitBottom; // the info strip and the shot line's bar are taller under a narrow portrait
    };
    // Each row holds the paddings that count for its preset, bands included. Info adds its
    // 300-unit strip to the stored 200 for 500, or 520 under a narrow portrait for 720. The film
    // border keeps the bottom alone, and the poster keeps none.
    for (const Row& row :
         {Row{FramePreset::galleryLabel, 100, 200, 300, 400, 200}, Row{FramePreset::info, 100, 500, 300, 400, 720},
          Row{FramePreset::shotLine, 100, 400, 300, 400, 540}, Row{FramePreset::filmBorder, 0, 200, 0, 0, 360},
          Row{FramePreset::poster, 0, 0, 0, 0, 0}, Row{FramePreset::blurBackdrop, 100, 200, 300, 400, 200}}) {
        // For the gallery label, landscape: 4096 - 700 = 3396, / 1.5 = 2264, + 300 = 2564, and
        // 4096 / 2564 is about 1.597. In portrait: (4096 - 300) * 0.5 + 700 = 2598, and 2598 /
        // 4096 is about 0.634.
        double landscape = 4096 / (row.top + std::max(4096 - row.left - row.right, 1.0) / 1.5 + row.bottom);
        double portrait = (row.left + 0.5 * std::max(4096 - row.top - row.portraitBottom, 1.0) + row.right) / 4096;
        EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &p, row.preset, 1.5), landscape) << int(row.preset);
        EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, &p, row.preset, 0.5), portrait) << int(row.preset);
    }
}

TEST(CanvasAspectRatioTest, CountsTheBandsTheInfoBarsDraw)
{
    using P = FramePreset;
    // Zero paddings leave the drawn band as the one thing added to the photo.
    const FrameTemplateOptions zero = withPaddings(0, 0, 0, 0);
    FrameTemplateOptions zeroInside = zero;
    zeroInside.paddingInside = true;
    const FrameTemplateOptions dataBar = FrameTemplateOptions::defaults(P::dataBar);
    FrameTemplateOptions lowBar = dataBar;
    // Below the bar's own 100 units, so the bar's height has to win over the stored 40.
    lowBar.paddingBottom = 40;
    FrameTemplateOptions dataBarInside = dataBar;
    dataBarInside.paddingInside = true;
    const FrameTemplateOptions metadataBar = FrameTemplateOptions::defaults(P::metadataBar);
    // Rows with {} carry no location. The location row raises the data bar's band from 100 to 172
    // units.
    const CanvasPhotoFacts located{true};
    struct Row {
        const char* name;
        P preset;
        const FrameTemplateOptions* options;
        double image;
        CanvasPhotoFacts facts;
        double expected;
    };
    // The compact strip depends on the resulting width, not on portrait shape alone: a 0.75 photo
    // would be 3796 * 0.75 = 2847 wide and keeps the 300-unit strip in the first table. Padding
    // inside removes the data bar's band from the sum but not the info strip.
    const Row rows[] = {
        // A 2:3 photo under the 300-unit strip would be 2531 units wide: narrow, so the strip is the
        // 520-unit compact one.
        {"info 2:3 compact strip", P::info, &zero, 2.0 / 3, {}, (4096 - 520) * 2.0 / 3 / 4096},
        {"info 2:3 ignores padding inside", P::info, &zeroInside, 2.0 / 3, {}, (4096 - 520) * 2.0 / 3 / 4096},
        // A square photo under its strip makes a portrait canvas whose height is the long side.
        {"info square", P::info, &zero, 1, {}, 3796.0 / 4096},
        {"info 3:2 unchanged", P::info, &zero, 1.5, {}, 1.3515178178618565},
        {"data bar 3:2 with location row", P::dataBar, &dataBar, 1.5, located, 4096 / (4096 / 1.5 + 172)},
        {"data bar 3:2 without location", P::dataBar, &dataBar, 1.5, {}, 4096 / (4096 / 1.5 + 100)},
        {"data bar floor of the bar", P::dataBar, &lowBar, 1.5, {}, 4096 / (4096 / 1.5 + 100)},
        {"data bar 2:3 with location row", P::dataBar, &dataBar, 2.0 / 3, located, (4096 - 172) * 2.0 / 3 / 4096},
        {"data bar square", P::dataBar, &dataBar, 1, located, (4096 - 172) / 4096.0},
        {"data bar padding inside", P::dataBar, &dataBarInside, 1.5, located, 1.5},
        {"metadata bar 3:2 wide", P::metadataBar, &metadataBar, 1.5, {}, 4096 / (50 + 3996 / 1.5 + 150)},
        {"metadata bar 2:3 compact band", P::metadataBar, &metadataBar, 2.0 / 3, {}, (100 + 3706 * 2.0 / 3) / 4096},
        {"metadata bar square", P::metadataBar, &metadataBar, 1, {}, 3996.0 / 4096},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(canvasAspectRatio(0, true, row.options, row.preset, row.image, row.facts), row.expected)
            << row.name;
}

TEST(CanvasAspectRatioTest, PhotoFactsShowALocationOnlyWhenThereIsOne)
{
    struct Row {
        bool showsLocation;
        QString location;
        bool expected;
    };
    // The switch alone isn't enough: a blank location counts as none, and so does the placeholder
    // text for an unrecorded place, although it isn't empty. Otherwise the canvas would reserve
    // height for a location row with nothing to show.
    const Row rows[] = {{true, QStringLiteral("Lisbon"), true},
                        {false, QStringLiteral("Lisbon"), false},
                        {true, QStringLiteral("  "), false},
                        {true, QStringLiteral("未记录地点"), false}};
    for (const Row& row : rows) {
        FrameConfiguration configuration;
        configuration.showsLocation = row.showsLocation;
        borealith::photo::PhotoAsset photo;
        photo.metadata.location = row.location;
        EXPECT_EQ(canvasPhotoFacts(configuration, photo).showsLocation, row.expected) << row.location.toStdString();
    }
}
