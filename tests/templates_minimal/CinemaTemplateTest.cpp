/*
 * Checks the cinema preset: a photo band of proportion 2.35 centred between black bars, with the
 * location caption placed from the bottom edge. Sizes derive from the drawn area, not from the
 * layout reference size. Most tests read positions and opacity from a dump; the last one renders
 * pixels to check the colours.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// Expected values for an area of W × H. The point size is 48 × W / 4096 and the caption row is W
// less 240 × W / 4096, so 3760 gives 44.0625 and 3539.6875.
struct CinemaCase {
    const char* name;
    double W, H;
    QRectF band;
    double pointSize, rowWidth, captionY;
};

class CinemaLayoutTest : public ::testing::TestWithParam<CinemaCase> {};

TEST_P(CinemaLayoutTest, BandAndCaptionInTheLowerBar)
{
    const CinemaCase& c = GetParam();
    const auto dump = dumpOf(templateComposition(FramePreset::cinema), {c.W, c.H});
    const QRectF band = photoSlotFrame(dump);
    EXPECT_NEAR(band.x(), c.band.x(), 0.01);
    EXPECT_NEAR(band.y(), c.band.y(), 0.01);
    EXPECT_NEAR(band.width(), c.band.width(), 0.01);
    EXPECT_NEAR(band.height(), c.band.height(), 0.01);

    const auto caption = findText(dump, QStringLiteral("Lisbon"));
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->pointSize, c.pointSize, 0.01);
    EXPECT_NEAR(caption->containerWidth, c.rowWidth, 0.01);
    EXPECT_NEAR(caption->centre.x(), c.W / 2, 0.01);
    EXPECT_NEAR(caption->centre.y(), c.captionY, 0.01);
    EXPECT_EQ(caption->colour, QStringLiteral("#ffffff"));
}

// The band is W / 2.35 high but at most H: 3760 gives 1600, while 4700 would give 2000 and is held
// to 1000. The caption is centred in the lower bar, 2099 - 249.5 / 2 = 1974.25, but kept at least
// 35 above the bottom edge. That 35 does not scale, so in the small preview the caption sits at
// 76.65, inside the band.
INSTANTIATE_TEST_SUITE_P(
    Areas, CinemaLayoutTest,
    ::testing::Values(CinemaCase{"CanvasProportion", 3760, 2099, {0, 249.5, 3760, 1600}, 44.0625, 3539.6875, 1974.25},
                      CinemaCase{"SmallPreviewHoldsThirtyFiveAboveTheEdge",
                                 200,
                                 111.65,
                                 {0, 13.2718, 200, 85.1064},
                                 2.34375,
                                 200 - 240 * 200.0 / 4096,
                                 76.65},
                      CinemaCase{"WiderThanTheBandHasNoBars",
                                 4700,
                                 1000,
                                 {0, 0, 4700, 1000},
                                 48 * 4700 / 4096.0,
                                 4700 - 240 * 4700 / 4096.0,
                                 965}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CinemaTemplateTest, SizesFollowTheAreaNotTheReference)
{
    auto view = templateComposition(FramePreset::cinema);
    // Sized by this reference width, the caption would be 48 × 8192 / 4096 = 96.
    view.layoutReferenceSize = QSizeF(8192, 4576);
    const auto caption = findText(dumpOf(view, {3760, 2099}), QStringLiteral("Lisbon"));
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->pointSize, 44.0625, 0.01);
}

TEST(CinemaTemplateTest, HiddenOrFadedLocationIsTransparent)
{
    auto view = templateComposition(FramePreset::cinema);
    view.configuration.showsLocation = false;
    // at(0) throws when the text node is gone, so the test fails instead of reading past the end.
    EXPECT_EQ(dumpedTexts(dumpOf(view, {3760, 2099})).at(0).opacity, 0);
    // Shown again first, because a hidden location is transparent whatever the alpha.
    view.configuration.showsLocation = true;
    view.configuration.optionsByPreset[FramePreset::cinema].textAlpha = 0.25;
    EXPECT_NEAR(dumpedTexts(dumpOf(view, {3760, 2099})).at(0).opacity, 0.25, 1e-9);
}

TEST(CinemaTemplateTest, RenderHasBlackBarsAndAFilledBand)
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = templateComposition(FramePreset::cinema);
    // A square photo makes the difference visible: fitted into the 940 × 400 band it would be 400
    // wide and leave both sides uncovered.
    view.image = flatPhoto(300, 300);
    view.configuration.fitsPhoto = true; // ignored: the band is always filled
    view.configuration.optionsByPreset[FramePreset::cinema].backgroundColor = QStringLiteral("#ffffff");
    const QSizeF size(940, 524.75); // band 400, bars 62.375
    const QImage shown = view::renderImage(view.body(), size);
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 940, 62), Qt::black));
    // The band runs from 62.375 to 462.375, so rows 62 and 462 are part band, part bar, and are
    // left out of the areas.
    EXPECT_TRUE(isFlat(shown, QRect(0, 63, 940, 399), kFlatPhotoColour));
    const QRect lowerBar(0, 463, 940, 61);
    EXPECT_FALSE(isFlat(shown, lowerBar, Qt::black));

    view.configuration.showsLocation = false;
    EXPECT_TRUE(isFlat(view::renderImage(view.body(), size), lowerBar, Qt::black));
}

} // namespace
