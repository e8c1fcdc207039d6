/*
 * Pins down the border and sequence presets, which share one table of layout checks: the bands
 * around the photo, the single location caption, and the options that must have no effect. Layout
 * tests read a dump at 4096 × 3000, where the scale is 1; render tests draw at a quarter of that
 * and examine areas of pixels. The configuration holds one options entry per preset, so a change
 * counts only when it is made under the preset being drawn.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <functional>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;

namespace {

// One preset with its expected geometry. A null change keeps the template's defaults. boxLeft is
// also where the drawn text starts, since the caption sits against the leading edge of its box.
struct BorderCase {
    const char* name;
    FramePreset preset;
    std::function<void(FrameTemplateOptions&)> change;
    QRectF photo;
    double boxLeft, boxWidth, captionY;
};

class BorderLayoutTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderLayoutTest, BandsPhotoAndCaptionBox)
{
    const BorderCase& c = GetParam();
    auto view = templateComposition(c.preset);
    // Calling an empty std::function throws std::bad_function_call, so the rows with nullptr have
    // to skip this.
    if (c.change) c.change(view.configuration.optionsByPreset[c.preset]);
    const auto dump = dumpOf(view, {4096, 3000});

    const QRectF slot = photoSlotFrame(dump);
    EXPECT_NEAR(slot.x(), c.photo.x(), 0.01);
    EXPECT_NEAR(slot.y(), c.photo.y(), 0.01);
    EXPECT_NEAR(slot.width(), c.photo.width(), 0.01);
    EXPECT_NEAR(slot.height(), c.photo.height(), 0.01);

    const auto caption = findText(dump, QStringLiteral("Lisbon"));
    // The result is dereferenced below, so a missing caption must end the test here.
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->containerWidth, c.boxWidth, 0.01);
    EXPECT_NEAR(caption->centre.x() - caption->width / 2, c.boxLeft, 0.01); // against the leading edge
    EXPECT_NEAR(caption->centre.y(), c.captionY, 0.01);
    EXPECT_NEAR(caption->pointSize, 42, 0.01);
    EXPECT_EQ(caption->colour, QStringLiteral("#000000"));
    EXPECT_EQ(caption->opacity, 1);
}

// captionY is 3000 less half the bottom band, but at least 44 above the edge: a band of 100 gives
// 2950 and 300 gives 2850, while 50 and 0 both give 2956. The row names become test names, so they
// have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Presets, BorderLayoutTest,
    ::testing::Values(
        BorderCase{"BorderDefaults", FramePreset::border, nullptr, {100, 100, 3896, 2800}, 100, 3896, 2950},
        BorderCase{"SequenceDefaults", FramePreset::sequence, nullptr, {50, 50, 3996, 2900}, 50, 3996, 2956},
        BorderCase{"UnequalSideBands",
                   FramePreset::border,
                   [](FrameTemplateOptions& o) {
                       // The caption box is as wide as the photo, 4096 - 300 - 100 = 3696, but
                       // centred on the canvas, so it starts at 200 and not at the photo's 300.
                       o.paddingLeft = 300;
                       o.paddingRight = 100;
                   },
                   {300, 100, 3696, 2800},
                   200,
                   3696,
                   2950},
        BorderCase{"NoBands",
                   FramePreset::border,
                   [](FrameTemplateOptions& o) { o.paddingTop = o.paddingBottom = o.paddingLeft = o.paddingRight = 0; },
                   {0, 0, 4096, 3000},
                   0,
                   4096,
                   2956},
        BorderCase{"SequenceEntryOwnsItsOptions",
                   FramePreset::sequence,
                   [](FrameTemplateOptions& o) { o.paddingBottom = 300; },
                   {50, 50, 3996, 2650},
                   50,
                   3996,
                   2850}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BorderTemplateTest, SequenceIgnoresTheBorderEntry)
{
    auto view = templateComposition(FramePreset::sequence);
    view.configuration.optionsByPreset[FramePreset::border].paddingBottom = 400;
    // 3000 - 50 - 50 = 2900; had the border entry's 400 been used, the height would be 2550.
    EXPECT_NEAR(photoSlotFrame(dumpOf(view, {4096, 3000})).height(), 2900, 0.01);
}

// The text node stays in the dump and only its opacity drops to 0, so the count remains 1.
// Whitespace alone and the placeholder 未记录地点 both count as no location.
TEST(BorderTemplateTest, MissingHiddenOrFadedLocationIsTransparent)
{
    const std::function<void(composition::FrameCompositionView&)> cases[] = {
        [](auto& v) { v.configuration.showsLocation = false; },
        [](auto& v) { v.photo.metadata.location = QStringLiteral("  \n "); },
        [](auto& v) { v.photo.metadata.location = QStringLiteral("未记录地点"); },
        [](auto& v) { v.configuration.optionsByPreset[FramePreset::border].textAlpha = 0; },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // A new view for every case, so that one change cannot mask the effect of the next.
        auto view = templateComposition(FramePreset::border);
        cases[i](view);
        const auto texts = dumpedTexts(dumpOf(view, {4096, 3000}));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].opacity, 0);
    }
}

TEST(BorderTemplateTest, FontSizeWeightAndInsidePaddingChangeNothing)
{
    auto view = templateComposition(FramePreset::border);
    const auto before = dumpOf(view, {4096, 3000});
    auto& o = view.configuration.optionsByPreset[FramePreset::border];
    o.fontSize = 300;
    o.fontWeight = 900;
    o.paddingInside = true;
    // Comparing whole dumps catches a difference in any dumped node, not just in the caption.
    EXPECT_EQ(dumpOf(view, {4096, 3000}), before);
}

TEST(BorderTemplateTest, LongLocationShrinksToFortyPercentThenTruncates)
{
    auto view = templateComposition(FramePreset::border);
    // 400 wide letters overflow the 3896-unit box even at the smallest size, 42 × 0.4 = 16.8, so
    // shrinking stops there and the text has to be cut to fit.
    view.photo.metadata.location = QString(400, QLatin1Char('W'));
    const auto texts = dumpedTexts(dumpOf(view, {4096, 3000}));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].pointSize, 42 * 0.4, 0.01);
    EXPECT_LE(texts[0].width, 3896.01);
}

class BorderRenderTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite, so the fonts are registered
    // and waited for before anything is drawn.
    static void SetUpTestSuite()
    {
        framemodel::bundledFontRegistration();
        framemodel::waitForBundledFonts();
    }
};

TEST_F(BorderRenderTest, BandsTakeTheBackgroundColourAndThePhotoTheRest)
{
    auto view = templateComposition(FramePreset::border);
    view.image = flatPhoto(390, 280);
    view.configuration.showsLocation = false;
    view.configuration.optionsByPreset[FramePreset::border].backgroundColor = QStringLiteral("#c02020");
    const QImage image = view::renderImage(view.body(), {1024, 750}); // s = 0.25: bands of 25
    const QColor band(0xc0, 0x20, 0x20);
    // The photo covers x 25 to 999 and y 25 to 725. The areas checked stop a pixel short of these
    // edges, so blending along them cannot upset the comparison.
    EXPECT_TRUE(isFlat(image, QRect(0, 0, 1024, 24), band));
    EXPECT_TRUE(isFlat(image, QRect(0, 726, 1024, 24), band));
    EXPECT_TRUE(isFlat(image, QRect(0, 0, 24, 750), band));
    EXPECT_TRUE(isFlat(image, QRect(1000, 0, 24, 750), band));
    EXPECT_TRUE(isFlat(image, QRect(26, 26, 972, 698), kFlatPhotoColour));
}

TEST_F(BorderRenderTest, ShownLocationDrawsInTheBottomBandAndHiddenDrawsNothing)
{
    auto view = templateComposition(FramePreset::border);
    view.image = flatPhoto(390, 280);
    view.configuration.optionsByPreset[FramePreset::border].paddingBottom = 400; // room for the text
    // The band is 400 × 0.25 = 100 pixels high and so starts at row 650.
    const QRect captionArea(0, 650, 1024, 100);
    const QImage shown = view::renderImage(view.body(), {1024, 750});
    // Shows that this area does catch the caption; without it the flat checks below could pass on
    // a spot where no text is ever drawn.
    EXPECT_FALSE(isFlat(shown, captionArea, Qt::white));

    for (const QString& location : {QString(), QStringLiteral("未记录地点")}) {
        view.photo.metadata.location = location;
        EXPECT_TRUE(isFlat(view::renderImage(view.body(), {1024, 750}), captionArea, Qt::white));
    }
}

} // namespace
