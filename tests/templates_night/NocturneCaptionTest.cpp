/*
 * Checks the caption of the nocturne preset by reading the layout dump instead of pixels. The
 * tests start from nightView, change its configuration, lay it out and pick nodes out of the dump:
 * the caption is the single text leaf, and the hairline is the rectangle with opacity 0.46.
 * Lengths are expected to follow s = width / 4096.
 */
#include "NightTestSupport.h"

#include "templates/night/NightTemplate.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using platform::json::Json;

namespace {

const QString kGap = QStringLiteral("     ");

TEST(NocturneCaptionTest, LineStringsThePresentPiecesWithOneGapBetween)
{
    struct Case {
        const char* name;
        bool date, exposure, location;
    };
    const Case cases[] = {
        {"all three", true, true, true},       {"date and location", true, false, true},
        {"exposure only", false, true, false}, {"location only", false, false, true},
        {"none", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = nightView(FramePreset::nocturne);
        auto& config = view.configuration;
        config.showsDate = c.date, config.showsExposure = c.exposure, config.showsLocation = c.location;
        // Built in the order date, exposure, location, which is the order the caption must show.
        // With no pieces the join is an empty string, and the dump must still hold one text leaf
        // carrying it.
        QStringList pieces;
        if (c.date) pieces << view.takenAtText();
        if (c.exposure) pieces << view.exposureText(QStringLiteral("  \u00b7  "));
        if (c.location) pieces << QStringLiteral("Lisbon");
        const auto dump = dumpOf(view, {4096, 2731});
        const auto texts = dumpedTexts(dump);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, pieces.join(kGap));
        EXPECT_EQ(texts[0].colour, QStringLiteral("#f3f3f0"));
        // The hairline is drawn whatever the line holds.
        int hairlines = 0;
        for (const auto& rect : rectangles(dump))
            if (std::abs(rect["opacity"].get<double>() - 0.46) < 1e-9) ++hairlines;
        EXPECT_EQ(hairlines, 1);
    }
}

TEST(NocturneCaptionTest, CaptionFontChangesOnlyTheLocationPiece)
{
    auto view = nightView(FramePreset::nocturne);
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    const auto leaves = textLeaves(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(leaves.size(), 1u);
    const Json& runs = leaves[0]["runs"];
    ASSERT_EQ(runs.size(), 5u); // date, gap, exposure, gap, location
    // The gap before the location, run 3, keeps the font of the runs before it; the change of
    // family starts exactly at the location text.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(runs[i]["fontFamily"], runs[0]["fontFamily"]) << i;
    EXPECT_NE(runs[4]["fontFamily"], runs[0]["fontFamily"]);
    EXPECT_EQ(runs[3]["text"], kGap.toStdString());
}

TEST(NocturneCaptionTest, GeometryAtTwoScales)
{
    struct Case {
        double W, H;
        double hairline, pointSize;
    };
    // s is 1, 0.5 and 2. The point size follows it, 48 × 0.5 = 24, while the hairline stays at 1
    // on the half-size canvas and grows to 2 on the large one.
    for (const Case& c : {Case{4096, 2731, 1, 48}, Case{2048, 1366, 1, 24}, Case{8192, 5462, 2, 96}}) {
        SCOPED_TRACE(c.W);
        auto view = nightView(FramePreset::nocturne);
        view.configuration.showsExposure = false; // short enough to stay at full size
        const double s = c.W / 4096;
        const auto dump = dumpOf(view, {c.W, c.H});
        const auto texts = dumpedTexts(dump);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].pointSize, c.pointSize, 0.01);
        EXPECT_NEAR(texts[0].centre.x(), c.W / 2, 0.01);
        EXPECT_NEAR(texts[0].containerWidth, c.W - 160 * s, 0.01);
        std::optional<QRectF> hairline;
        for (const auto& rect : rectangles(dump))
            if (std::abs(rect["opacity"].get<double>() - 0.46) < 1e-9) hairline = frameOf(rect);
        ASSERT_TRUE(hairline);
        EXPECT_NEAR(hairline->height(), c.hairline, 1e-9);
        EXPECT_NEAR(hairline->width(), c.W - 160 * s, 0.01);
        // Hairline and line, 22 × s apart, centred together on the bottom band's middle.
        const double lineTop = texts[0].centre.y() - texts[0].height / 2;
        EXPECT_NEAR(lineTop - hairline->bottom(), 22 * s, 0.01);
        // At 4096 × 2731 the middle of the pair must lie at 2731 - 120 = 2611.
        EXPECT_NEAR((hairline->top() + texts[0].centre.y() + texts[0].height / 2) / 2, c.H - 120 * s, 0.01);
    }
}

TEST(NocturneCaptionTest, LongLineShrinksToAFifthBeforeItIsCut)
{
    auto view = nightView(FramePreset::nocturne);
    view.configuration.metadataOverrides.location = QString(1000, QLatin1Char('W'));
    const auto leaves = textLeaves(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(leaves.size(), 1u);
    // Shrinking stops at a factor of 0.22, which takes 48 points down to 10.56. A thousand letters
    // still don't fit at that size, so the rest is cut.
    EXPECT_NEAR(leaves[0]["scale"].get<double>(), 0.22, 1e-6);
    EXPECT_TRUE(leaves[0]["truncated"].get<bool>());
}

} // namespace
