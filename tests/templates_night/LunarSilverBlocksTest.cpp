/*
 * Checks the heading and the details row of the lunarSilver preset: crescent and top label at the
 * left, a second label at the right, then location over date facing the exposure. Most tests read
 * a dump and address its five texts by index, an order that holds because switched-off values stay
 * as empty texts. The thin rule has no name in the dump and is recognised by its opacity of 0.55.
 * The crescent is made of two circles, and its shape is checked on rendered pixels.
 */
#include "NightTestSupport.h"

#include "framemodel/BundledFontRegistry.h"
#include "templates/night/NightTemplate.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using platform::json::Json;

namespace {

// Returns the crescent's circles in dump order. The first is the ring, at the place where the
// heading row begins.
std::vector<QRectF> circles(const Json& dump)
{
    return framesOfKind(dump, "circle");
}

TEST(LunarSilverBlocksTest, DefaultHeadingAndDetails)
{
    const auto view = nightView(FramePreset::lunarSilver);
    const double W = 4096, H = 2731;
    const auto dump = dumpOf(view, {W, H});
    const auto texts = dumpedTexts(dump);
    // top label, label, location, date, exposure
    ASSERT_EQ(texts.size(), 5u);
    struct Row {
        QString text;
        double size;
        QString colour;
    };
    // The second entry is the right label, empty by default; its node still exists and keeps its
    // size and colour.
    const Row rows[] = {
        {QStringLiteral("LUNAR SILVER"), 48, QStringLiteral("#202833")},
        {QString(), 42, QStringLiteral("#66717f")},
        {QStringLiteral("Lisbon"), 42, QStringLiteral("#202833")},
        {view.takenAtText(), 36, QStringLiteral("#66717f")},
        {view.exposureText(QStringLiteral("  \u00b7  ")), 52, QStringLiteral("#202833")},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, rows[i].text);
        EXPECT_NEAR(texts[i].pointSize, rows[i].size, 0.01);
        EXPECT_EQ(texts[i].colour, rows[i].colour);
    }
    // The crescent box opens the 3796-wide heading row, centred on the top band; the label
    // sits 34 to its right.
    const auto moon = circles(dump);
    ASSERT_EQ(moon.size(), 2u);
    // The box is 54 wide and centred on the middle of the 150 deep top band, so it spans 48 to
    // 102.
    EXPECT_EQ(moon[0], QRectF(150, 75 - 27, 54, 54));
    // The label's left edge is expected at 150 + 54 + 34 = 238.
    EXPECT_NEAR(texts[0].centre.x() - texts[0].width / 2, 150 + 54 + 34, 0.01);
    EXPECT_NEAR(texts[0].centre.y(), 75, 0.01);
    // The right label is pushed to the row's right end even though it is empty.
    EXPECT_NEAR(texts[1].centre.x() + texts[1].width / 2, W - 150, 0.01);

    // Location over date at the left, 8 apart; exposure at the right.
    EXPECT_NEAR(texts[2].centre.x() - texts[2].width / 2, 150, 0.01);
    EXPECT_NEAR(texts[3].centre.x() - texts[3].width / 2, 150, 0.01);
    // The gap runs from the bottom of the location's box to the top of the date's box, not between
    // their centres.
    EXPECT_NEAR((texts[3].centre.y() - texts[3].height / 2) - (texts[2].centre.y() + texts[2].height / 2), 8, 0.01);
    EXPECT_NEAR(texts[4].centre.x() + texts[4].width / 2, W - 150, 0.01);
    // Each half of the row is (3796 − 44) ÷ 2 wide.
    EXPECT_NEAR(texts[4].containerWidth, (W - 300 - 44) / 2, 0.01);
    (void)H;
}

TEST(LunarSilverBlocksTest, SwitchedOffValuesLeaveEmptyTextsAndTheRule)
{
    auto view = nightView(FramePreset::lunarSilver);
    auto& config = view.configuration;
    // Switching off the values must not remove nodes: the count stays at five and indices 2 to 4
    // turn empty.
    config.showsLocation = config.showsDate = config.showsExposure = false;
    const auto dump = dumpOf(view, {4096, 2731});
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 5u);
    for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(texts[i].text.isEmpty()) << i;
    int rules = 0;
    // The opacity is compared with a tolerance because it is a floating-point value; exactly one
    // rectangle may match, since the rule stays even when the details are empty.
    for (const auto& rect : rectangles(dump))
        if (std::abs(rect["opacity"].get<double>() - 0.55) < 1e-9) ++rules;
    EXPECT_EQ(rules, 1);

    // A photo without exposure values gives an empty line even with the switch on.
    auto bare = nightView(FramePreset::lunarSilver);
    auto& m = bare.photo.metadata;
    m.iso.reset(), m.aperture.reset(), m.shutter.reset(), m.focalLength.reset();
    m.location = QStringLiteral("  \n ");
    const auto bareTexts = dumpedTexts(dumpOf(bare, {4096, 2731}));
    ASSERT_EQ(bareTexts.size(), 5u);
    EXPECT_TRUE(bareTexts[4].text.isEmpty());
    EXPECT_TRUE(bareTexts[2].text.isEmpty()); // white space only
}

TEST(LunarSilverBlocksTest, CaptionFontChangesOnlyTheLocation)
{
    auto view = nightView(FramePreset::lunarSilver);
    // The baseline has to be taken before captionFont is set, as the same view is changed and
    // dumped again.
    const auto before = textLeaves(dumpOf(view, {4096, 2731}));
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    const auto after = textLeaves(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(before.size(), 5u);
    ASSERT_EQ(after.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Index 2 is the location, the one text that follows the caption font. The others must
        // keep the template's face.
        if (i == 2)
            EXPECT_NE(before[i]["fontFamily"], after[i]["fontFamily"]);
        else
            EXPECT_EQ(before[i]["fontFamily"], after[i]["fontFamily"]) << i;
    }
}

TEST(LunarSilverBlocksTest, CrescentAndRuleScaleWithAFloorOnTheRule)
{
    struct Case {
        double W;
        double box, rule;
    };
    // At a width of 1024 the scale is 0.25, so the crescent shrinks to 54 × 0.25 = 13.5. The rule
    // would become 2 × 0.25 = 0.5 and is held at 1 so that it stays visible.
    for (const Case& c : {Case{1024, 13.5, 1}, Case{4096, 54, 2}}) {
        SCOPED_TRACE(c.W);
        const auto dump = dumpOf(nightView(FramePreset::lunarSilver), {c.W, c.W * 2 / 3});
        const auto moon = circles(dump);
        ASSERT_EQ(moon.size(), 2u);
        EXPECT_NEAR(moon[0].width(), c.box, 1e-9);
        EXPECT_NEAR(moon[1].width(), c.box, 1e-9);
        for (const auto& rect : rectangles(dump))
            if (std::abs(rect["opacity"].get<double>() - 0.55) < 1e-9) {
                EXPECT_NEAR(frameOf(rect).height(), c.rule, 1e-9);
            }
    }
}

TEST(LunarSilverBlocksTest, CrescentOpensTowardsTheUpperRight)
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = nightView(FramePreset::lunarSilver);
    view.image = flatPhoto(300, 200);
    // A full-size canvas makes the scale 1, so dump coordinates can be used directly as pixel
    // positions.
    const QImage image = view::renderImage(view.body(), {4096, 2731});
    const QColor ring(0x20, 0x28, 0x33), ground(0xcd, 0xd2, 0xd9);
    // The ring's box is (150, 48) … (204, 102); its left and bottom edges show, the upper right is covered.
    EXPECT_TRUE(sameColour(pixelAt(image, 150, 75), ring, 40));
    EXPECT_TRUE(sameColour(pixelAt(image, 177, 101), ring, 40));
    EXPECT_TRUE(sameColour(pixelAt(image, 203, 70), ground, 4));
    EXPECT_TRUE(sameColour(pixelAt(image, 190, 49), ground, 4));
}

} // namespace
