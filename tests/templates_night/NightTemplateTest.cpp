/*
 * Checks what the three night presets, nightSky, lunarSilver and nocturne, have in common: the
 * photo slot left by the insets, the bands above and below it, the ground colour and the use of
 * stored options. Layout is read from dumps and the colours from rendered images, while
 * nightFrameGeometry is also called directly with chosen scales. The insets are given for a canvas
 * 4096 long and are multiplied by the scale. Text is centred on the middle of its band, so a
 * changed inset moves the photo and the text together.
 */
#include "NightTestSupport.h"

#include "framemodel/BundledFontRegistry.h"
#include "templates/night/NightTemplate.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

TEST(NightTemplateTest, NightSkyWorkedExampleOnALandscapeCanvas)
{
    const auto view = nightView(FramePreset::nightSky);
    const double W = 4096, H = 2731;
    const auto dump = dumpOf(view, {W, H});
    // The insets are 170 at the top and sides and 420 at the bottom, leaving a slot of 3756 by
    // 2141.
    EXPECT_EQ(photoSlotFrame(dump), QRectF(170, 170, W - 340, H - 590));

    const auto heading = findText(dump, QStringLiteral("NIGHT SKY"));
    ASSERT_TRUE(heading);
    EXPECT_NEAR(heading->centre.y(), 85, 0.01);
    EXPECT_NEAR(heading->centre.x() - heading->width / 2, 170, 0.01); // at the left of the 3756-wide row

    const auto exposure = findText(dump, view.exposureText(QStringLiteral("  \u00b7  ")));
    const auto date = findText(dump, view.takenAtText());
    // Both lookups may come back empty, so they are checked before being dereferenced below.
    ASSERT_TRUE(exposure && date);
    // The details block is centred on the bottom band's middle line, 2521.
    const double top = date->centre.y() - date->height / 2, bottom = exposure->centre.y() + exposure->height / 2;
    // The date stands for the first row and the exposure for the second. The middle line is 2731 -
    // 420 / 2 = 2521, and half a unit is allowed for the font's metrics.
    EXPECT_NEAR((top + bottom) / 2, 2521, 0.5);
    EXPECT_NEAR(date->centre.x() + date->width / 2, W - 170, 0.01);

    std::vector<double> ticks;
    for (const auto& rect : rectangles(dump)) {
        const QRectF frame = frameOf(rect);
        // A width of 2 singles out the tick marks; the rule between the rows is 2 high but as wide
        // as the content.
        if (frame.width() == 2) {
            ticks.push_back(frame.center().x());
            EXPECT_NEAR(frame.center().y(), H - 420 + 26, 0.01);
            EXPECT_NEAR(rect["opacity"].get<double>(), 0.62, 1e-9);
        }
    }
    // Five ticks divide the content width of 3756 into four steps of 939, starting at the left
    // inset and ending at the right one.
    const std::vector<double> expected{170, 1109, 2048, 2987, 3926};
    ASSERT_EQ(ticks.size(), expected.size());
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 0.01);
}

TEST(NightTemplateTest, EachPresetDrawsItsStyleOnItsDefaultGround)
{
    struct Case {
        FramePreset preset;
        QColor ground;
        double top, side, bottom;
        QString heading; // empty: no heading text
    };
    // Insets are given at full scale and halved in the loop. For nocturne, 80 and 240 become 40
    // and 120, so its slot on the 2048 by 1366 canvas is 1968 by 1206.
    const Case cases[] = {
        {FramePreset::nightSky, QColor(0x07, 0x11, 0x1f), 170, 170, 420, QStringLiteral("NIGHT SKY")},
        {FramePreset::lunarSilver, QColor(0xcd, 0xd2, 0xd9), 150, 150, 340, QStringLiteral("LUNAR SILVER")},
        {FramePreset::nocturne, QColor(0x05, 0x05, 0x06), 80, 80, 240, QString()},
    };
    // The fonts have to be ready before the loop, which renders an image for each preset.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(framemodel::englishTitle(c.preset).toStdString());
        auto view = nightView(c.preset);
        const double W = 2048, H = 1366, s = 0.5;
        const auto dump = dumpOf(view, {W, H});
        EXPECT_EQ(photoSlotFrame(dump), QRectF(c.side * s, c.top * s, W - 2 * c.side * s, H - (c.top + c.bottom) * s));
        const auto texts = dumpedTexts(dump);
        if (c.heading.isEmpty()) {
            // The nocturne's only text is its caption line, in the bottom band.
            ASSERT_EQ(texts.size(), 1u);
            // The expected centre is 1366 - 60 = 1306. The wide tolerance of 20 asks only that the
            // caption lies around the middle of the band.
            EXPECT_NEAR(texts[0].centre.y(), H - c.bottom * s / 2, 20);
        } else {
            const auto heading = findText(dump, c.heading);
            ASSERT_TRUE(heading);
            EXPECT_NEAR(heading->centre.y(), c.top * s / 2, 0.01);
        }
        view.image = flatPhoto(300, 200);
        const QImage image = view::renderImage(view.body(), {W, H});
        // Two pixels in from the corner is inside the smallest scaled inset, 40, so this shows the
        // ground and never the photo.
        EXPECT_TRUE(sameColour(pixelAt(image, 2, 2), c.ground));
        EXPECT_TRUE(sameColour(pixelAt(image, W / 2, H / 2), kFlatPhotoColour));
    }
}

TEST(NightTemplateTest, OnlyThePresetsOwnOptionsCount)
{
    auto view = nightView(FramePreset::nocturne);
    auto& others = view.configuration.optionsByPreset[FramePreset::nightSky];
    others = framemodel::FrameTemplateOptions::defaults(FramePreset::nightSky);
    // A striking value under another preset's key: if options leaked between presets, the photo
    // would start at 900 instead of 80.
    others.paddingTop = 900;
    EXPECT_EQ(photoSlotFrame(dumpOf(view, {4096, 2731})), QRectF(80, 80, 4096 - 160, 2731 - 320));

    auto& own = storedOptions(view);
    own.paddingTop = 300;
    own.paddingLeft = 100;
    own.paddingRight = 200;
    // Left and right are independent, giving a width of 4096 - 100 - 200. The height loses the new
    // top inset and the default bottom one, 300 + 240 = 540.
    EXPECT_EQ(photoSlotFrame(dumpOf(view, {4096, 2731})), QRectF(100, 300, 4096 - 300, 2731 - 540));
}

// The content width is the canvas minus both scaled insets, but at least 1: insets of 2100 would
// leave 4096 - 4200 = -104. The band centres lie half an inset from the canvas edges, so at scale
// 2 they are at 170 and 2731 - 420 = 2311.
TEST(NightTemplateTest, FrameGeometryFloorsTheContentWidthAndFollowsTheActualSize)
{
    struct Case {
        const char* name;
        double side, s, W, H;
        double contentWidth, top, bottom;
    };
    const Case cases[] = {
        {"defaults", 170, 1, 4096, 2731, 3756, 85, 2521},
        {"scaled by a larger reference", 170, 2, 4096, 2731, 4096 - 680, 170, 2731 - 420},
        {"insets wider than the canvas", 2100, 1, 4096, 2731, 1, 85, 2521},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = framemodel::FrameTemplateOptions::defaults(FramePreset::nightSky);
        o.paddingLeft = o.paddingRight = c.side;
        // The scale is passed in separately from the canvas size, which lets the second case use 2
        // on a canvas of ordinary size.
        const auto g = templates::night::nightFrameGeometry(o, c.s, c.W, c.H);
        EXPECT_DOUBLE_EQ(g.contentWidth, c.contentWidth);
        EXPECT_DOUBLE_EQ(g.topBandCentre, c.top);
        EXPECT_DOUBLE_EQ(g.bottomBandCentre, c.bottom);
    }

    // Through the whole composition: every row is framed one point wide.
    for (const FramePreset preset : {FramePreset::nightSky, FramePreset::lunarSilver, FramePreset::nocturne}) {
        auto view = nightView(preset);
        auto& o = storedOptions(view);
        // Two insets of 3000 exceed the canvas width of 4096, so the floor applies in the three
        // presets.
        o.paddingLeft = o.paddingRight = 3000;
        for (const auto& text : dumpedTexts(dumpOf(view, {4096, 2731})))
            EXPECT_LE(text.containerWidth, 1.0 + 1e-9) << text.text.toStdString();
    }
}

// The nocturne has no heading, so a stored top label must be ignored and not drawn in the band
// above the photo.
TEST(NightTemplateTest, NocturneTopBandStaysPlainWhateverTheTopLabel)
{
    auto view = nightView(FramePreset::nocturne);
    storedOptions(view).topLabel = QStringLiteral("SHOULD NOT SHOW");
    EXPECT_FALSE(findText(dumpOf(view, {4096, 2731}), QStringLiteral("SHOULD NOT SHOW")));
}

} // namespace
