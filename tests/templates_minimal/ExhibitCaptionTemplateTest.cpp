/*
 * Checks the exhibit caption sheet in three stages: the layout functions alone, the dumped view
 * tree, and rendered pixels. exhibitCaptionLayout places the photo and the caption's centre, and
 * exhibitCaptionLineCentres turns that layout and a line count into line positions, so both need
 * the same options and scale. The dump tests expect the figures worked out for the layout at 3072
 * × 4096, and the render test a quarter of them.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "templates/minimal/ExhibitCaptionLayout.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <functional>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;
using templates::exhibitCaptionLayout;

namespace {

FrameTemplateOptions defaults()
{
    return FrameTemplateOptions::defaults(FramePreset::exhibitCaption);
}

TEST(ExhibitCaptionLayoutTest, WorkedFiguresOnAThreeByFourSheet)
{
    // Side margins of 172 leave 3072 - 344 = 2728, and 2728 / 1.5 = 1818.67. The photo thus ends
    // at 2334.67 with 1761.33 below it, and the caption's centre lies 0.33 of the way down:
    // 2334.67 + 581.24 = 2915.91.
    const auto layout = exhibitCaptionLayout(defaults(), 1.5, 1, 3072, 4096);
    EXPECT_NEAR(layout.photoRect.x(), 172, 0.01);
    EXPECT_NEAR(layout.photoRect.y(), 516, 0.01);
    EXPECT_NEAR(layout.photoRect.width(), 2728, 0.01);
    EXPECT_NEAR(layout.photoRect.height(), 1818.67, 0.01);
    EXPECT_NEAR(layout.captionCenterY, 2915.91, 0.01);
    EXPECT_NEAR(layout.textWidth, 2728, 0.01);
    const auto centres = templates::exhibitCaptionLineCentres(defaults(), layout, 1, 2);
    ASSERT_EQ(centres.size(), 2u);
    // Two 36-unit lines stand 48 apart, 24 to either side of the caption's centre.
    EXPECT_NEAR(centres[0], 2891.91, 0.01);
    EXPECT_NEAR(centres[1], 2939.91, 0.01);

    // An upright photo is bound by height instead: 2042 × 2 / 3 = 1361.33 wide, centred with (3072
    // - 1361.33) / 2 = 855.33 on each side.
    const auto upright = exhibitCaptionLayout(defaults(), 2.0 / 3.0, 1, 3072, 4096);
    EXPECT_NEAR(upright.photoRect.width(), 1361.33, 0.01);
    EXPECT_NEAR(upright.photoRect.height(), 2042, 0.01);
    EXPECT_NEAR(upright.photoRect.x(), 855.33, 0.01);
}

// position is the fraction of the room below the photo at which the caption is centred; unset acts
// as 0.33.
struct AnchorCase {
    std::optional<double> position;
    double blockTop; // of one 36-point line
};

TEST(ExhibitCaptionLayoutTest, CaptionPositionClampsBetweenPhotoAndSheetEdges)
{
    const double maxY = 516 + 2728 / 1.5;
    // At 0 or 1 the line would be centred on an edge, so it is moved until it lies wholly in the
    // room: its top is at 2334.67, or at 4096 - 36 = 4060. Positions beyond 0 and 1 end in the
    // same two places.
    const AnchorCase cases[] = {{std::nullopt, maxY + 0.33 * (4096 - maxY) - 18},
                                {0.0, maxY},
                                {-2.0, maxY},
                                {1.0, 4096 - 36},
                                {5.0, 4096 - 36}};
    for (const AnchorCase& c : cases) {
        // -99 merely labels the unset case in a failure message.
        SCOPED_TRACE(c.position.value_or(-99));
        FrameTemplateOptions o = defaults();
        o.exhibitCaptionPosition = c.position;
        const auto layout = exhibitCaptionLayout(o, 1.5, 1, 3072, 4096);
        const auto centres = templates::exhibitCaptionLineCentres(o, layout, 1, 1);
        ASSERT_EQ(centres.size(), 1u);
        EXPECT_NEAR(centres[0] - 18, c.blockTop, 0.01);
    }
}

TEST(ExhibitCaptionLayoutTest, DegenerateValuesAreAbsorbed)
{
    FrameTemplateOptions o = defaults();
    o.paddingLeft = 0;
    o.paddingRight = 1000;
    auto layout = exhibitCaptionLayout(o, 1.5, 1, 3072, 4096);
    // The photo loses the sum of the paddings, 3072 - 0 - 1000 = 2072, yet stays centred on the
    // sheet. The text loses the larger padding on both sides, 3072 - 2 × 1000 = 1072.
    EXPECT_NEAR(layout.photoRect.width(), 2072, 0.01);
    EXPECT_NEAR(layout.photoRect.center().x(), 1536, 0.01);
    EXPECT_NEAR(layout.textWidth, 1072, 0.01);

    o = defaults();
    o.paddingTop = o.paddingBottom = 3000;
    // Together the paddings exceed the sheet, 4000 against 3072, so plain subtraction would give
    // negative sizes. The text width stops at exactly 1.
    o.paddingLeft = o.paddingRight = 2000;
    layout = exhibitCaptionLayout(o, 1.5, 1, 3072, 4096);
    EXPECT_LE(layout.photoRect.width(), 1.0);
    EXPECT_EQ(layout.textWidth, 1);

    // A caption taller than the room below the photo ends at the sheet's bottom edge.
    o = defaults();
    // Two lines of 1000 exceed the 1761.33 units below the photo, so the block has to reach up
    // over it.
    o.fontSize = 1000;
    layout = exhibitCaptionLayout(o, 1.5, 1, 3072, 4096);
    const auto centres = templates::exhibitCaptionLineCentres(o, layout, 1, 2);
    EXPECT_NEAR(centres[1] + 500, 4096, 0.01);

    // Paddings lay out at the 0.0001 floor of the scale; line sizes keep the real scale.
    layout = exhibitCaptionLayout(defaults(), 1.5, 0, 3072, 4096);
    EXPECT_NEAR(layout.photoRect.y(), 516 * 0.0001, 1e-9);
    EXPECT_NEAR(templates::exhibitHairlineWidth(defaults(), 0), 0, 1e-12);

    // The hairline width is held between 0 and 200. An unset width counts as 2, which gives 1 at
    // scale 0.5.
    o = defaults();
    o.exhibitHairlineWidth = 500;
    EXPECT_EQ(templates::exhibitHairlineWidth(o, 1), 200);
    o.exhibitHairlineWidth = -3;
    EXPECT_EQ(templates::exhibitHairlineWidth(o, 1), 0);
    o.exhibitHairlineWidth.reset();
    EXPECT_EQ(templates::exhibitHairlineWidth(o, 0.5), 1);
}

composition::FrameCompositionView exhibitView()
{
    auto view = templateComposition(FramePreset::exhibitCaption);
    // The stray spaces show that the title is cleaned on its way into the view; the dump must read
    // "Morning fog".
    view.photo.metadata.title = QStringLiteral("  Morning   fog ");
    return view;
}

TEST(ExhibitCaptionTemplateTest, DumpPlacesPhotoHairlineAndLines)
{
    const auto dump = dumpOf(exhibitView(), {3072, 4096});
    const QRectF slot = photoSlotFrame(dump);
    EXPECT_NEAR(slot.x(), 172, 0.01);
    EXPECT_NEAR(slot.y(), 516, 0.01);
    EXPECT_NEAR(slot.width(), 2728, 0.01);
    EXPECT_NEAR(slot.height(), 1818.67, 0.01);

    const auto hairlines = nodesOfKind(dump, "rectangle");
    // The count relies on the hairline being the sole rectangle node, so a second rectangle in the
    // template would break it.
    ASSERT_EQ(hairlines.size(), 1u);
    // The frame is 1 unit larger than the photo on each side, so a 2-unit line centred on it
    // touches the photo without covering it.
    EXPECT_NEAR(frameOf(hairlines[0]).width(), 2730, 0.01);
    EXPECT_NEAR(frameOf(hairlines[0]).height(), 1820.67, 0.01);
    EXPECT_NEAR(frameOf(hairlines[0]).center().y(), slot.center().y(), 0.01);

    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Morning fog"));
    EXPECT_EQ(texts[1].text, QStringLiteral("FUJIFILM X100V"));
    const double ys[] = {2891.91, 2939.91};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(texts[i].centre.x(), 1536, 0.01);
        EXPECT_NEAR(texts[i].centre.y(), ys[i], 0.01);
        EXPECT_NEAR(texts[i].containerWidth, 2728, 0.01);
        EXPECT_NEAR(texts[i].pointSize, 36, 0.01);
        EXPECT_EQ(texts[i].colour, QStringLiteral("#000000"));
    }
}

TEST(ExhibitCaptionTemplateTest, NoLinesNoHairlineAndMetadataProportion)
{
    auto view = exhibitView();
    view.photo.metadata.title.reset();
    view.configuration.showsCameraMaker = false;
    view.configuration.showsCameraModel = false;
    view.configuration.optionsByPreset[FramePreset::exhibitCaption].exhibitHairlineWidth = 0;
    view.photo.metadata.pixelHeight = 0; // no image, no height: proportion 1.5
    const auto dump = dumpOf(view, {3072, 4096});
    // Unlike the border preset's caption, which stays as a transparent node, an empty line leaves
    // no node here, and a width of 0 removes the hairline's.
    EXPECT_TRUE(dumpedTexts(dump).empty());
    EXPECT_TRUE(nodesOfKind(dump, "rectangle").empty());
    EXPECT_NEAR(photoSlotFrame(dump).height(), 1818.67, 0.01);
}

TEST(ExhibitCaptionTemplateTest, CaptionFontOverrideIsIgnored)
{
    auto view = exhibitView();
    const auto before = dumpOf(view, {3072, 4096});
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    EXPECT_EQ(dumpOf(view, {3072, 4096}), before);
}

TEST(ExhibitCaptionTemplateTest, RenderShowsSheetPhotoAndHairline)
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = exhibitView();
    view.image = flatPhoto(300, 200);
    auto& o = view.configuration.optionsByPreset[FramePreset::exhibitCaption];
    o.exhibitHairlineWidth = 16; // 4 pixels at s = 0.25
    o.exhibitHairlineColor = QStringLiteral("#ff0000");
    const QImage image = view::renderImage(view.body(), {768, 1024}); // s = 0.25
    // Photo (43, 129) … (725, 583.67); hairline 4 px wide just outside it.
    EXPECT_TRUE(isFlat(image, QRect(0, 0, 768, 120), Qt::white));
    // Inset 3 pixels or more from the photo's edges, clear of any blending with the hairline.
    EXPECT_TRUE(isFlat(image, QRect(46, 132, 676, 448), kFlatPhotoColour));
    // The hairline covers x 39 to 43 beside the photo and y 583.67 to 587.67 below it; both strips
    // lie inside those spans.
    EXPECT_TRUE(isFlat(image, QRect(40, 126, 2, 400), QColor(255, 0, 0)));
    EXPECT_TRUE(isFlat(image, QRect(100, 585, 500, 2), QColor(255, 0, 0)));
    // The two lines are centred near 2891.91 / 4 = 723 and 2939.91 / 4 = 735, within rows 700 to
    // 740.
    EXPECT_FALSE(isFlat(image, QRect(0, 700, 768, 40), Qt::white)); // the caption
}

} // namespace
