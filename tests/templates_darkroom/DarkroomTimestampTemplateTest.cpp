/*
 * Checks the finished darkroom timestamp template from view to layout dump, and in one test to
 * pixels. A sample photo with a capture date, shutter and aperture is adjusted through the
 * preset's options or the shared configuration, then dumped at a given canvas size. The dump is
 * searched for the block's frame, the texts and the photo slot. The numbers expected on the large
 * canvases are those of the layout arithmetic at scale 1, so a change there must be carried over
 * here.
 */
#include "DarkroomFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// The shutter carries a unit on purpose: tests that show it expect "1/125", so the clean-up of the
// text is covered too.
composition::FrameCompositionView stampedPhoto()
{
    auto view = templateComposition(FramePreset::darkroomTimestamp);
    view.photo.metadata.captureDate = localMoment(2024, 5, 17, 15, 7);
    view.photo.metadata.shutter = QStringLiteral("1/125s");
    view.photo.metadata.aperture = 2.8;
    return view;
}

// Returns a reference into the view, so a change made through it is seen by the next dump or
// render of that same view.
framemodel::FrameTemplateOptions& options(composition::FrameCompositionView& view)
{
    return view.configuration.optionsByPreset[FramePreset::darkroomTimestamp];
}

QStringList textsOf(const platform::json::Json& dump)
{
    QStringList texts;
    for (const auto& t : dumpedTexts(dump)) texts << t.text;
    return texts;
}

// Although the photo has a shutter and an aperture, the defaults show the time alone. The block
// runs from x = 2048 − 1863.68 = 184.32, the side margin, and the photo fills the whole canvas
// beneath it.
TEST(DarkroomTimestampTemplateTest, DefaultsPutTheTimeAloneHighUpOnALandscapeCanvas)
{
    const auto dump = dumpOf(stampedPhoto(), {4096, 3072});
    expectRect(identifiedFrame(dump, "darkroom-block"), QRectF(2048 - 1863.68, 522.24 - 76.16, 3727.36, 152.32));
    EXPECT_EQ(textsOf(dump), QStringList{QStringLiteral("3:07 PM")});
    const auto time = findText(dump, QStringLiteral("3:07 PM"));
    ASSERT_TRUE(time);
    EXPECT_NEAR(time->pointSize, 136, 1e-9);
    EXPECT_NEAR(time->centre.x(), 2048, 0.01);
    EXPECT_NEAR(time->centre.y(), 522.24, 0.01);
    EXPECT_NEAR(time->containerWidth, 3727.36, 0.01);
    EXPECT_EQ(time->colour, QStringLiteral("#ffaa18"));
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, 4096, 3072));
}

// The three switches are turned on while the shared ones are turned off, which shows that the
// latter have no say in this template.
TEST(DarkroomTimestampTemplateTest, ThreeRowsOnAPortraitCanvasStackInOrderWithTheirSpacing)
{
    auto view = stampedPhoto();
    auto& o = options(view);
    o.darkroomShowsShutter = true;
    o.darkroomShowsAperture = true;
    o.darkroomShowsLocation = true;
    view.configuration.showsLocation = false; // the template's own switches decide
    view.configuration.showsExposure = false;
    const auto dump = dumpOf(view, {3072, 4096});
    expectRect(identifiedFrame(dump, "darkroom-block"), QRectF(1536 - 1351.68, 696.32 - 310.716 / 2, 2703.36, 310.716));

    // Texts are compared by index, so the dump's order must match the rows from top to bottom. The
    // size check before it is an ASSERT because the indexing below would otherwise run past the
    // end.
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("3:07 PM"));
    EXPECT_EQ(texts[1].text, QStringLiteral("1/125 · F2.8"));
    EXPECT_EQ(texts[2].text, QStringLiteral("Lisbon"));
    const double sizes[] = {136, 68, 53.04};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].pointSize, sizes[i], 1e-9) << i;
        EXPECT_NEAR(texts[i].centre.x(), 1536, 0.01) << i;
    }
    // Measured from the bottom of one text to the top of the next, so the gap is 9.6 whatever line
    // height the font has.
    for (size_t i = 0; i + 1 < 3; ++i) {
        const double gap =
            (texts[i + 1].centre.y() - texts[i + 1].height / 2) - (texts[i].centre.y() + texts[i].height / 2);
        EXPECT_NEAR(gap, 9.6, 0.01) << i;
    }
    // The stack is centred in the block whatever the fonts' own line heights are.
    const double top = texts[0].centre.y() - texts[0].height / 2;
    const double bottom = texts[2].centre.y() + texts[2].height / 2;
    EXPECT_NEAR((top + bottom) / 2, 696.32, 0.01);
}

// The block exists exactly when at least one text remains, and the photo keeps the full canvas
// either way. Turning the time off also removes the date, and a placeholder location counts as no
// location.
TEST(DarkroomTimestampTemplateTest, RowsFollowTheTemplatesOwnSwitchesAndTheMetadata)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        QStringList texts;
    };
    const Case cases[] = {
        {"NoCaptureDateNoBlock", [](auto& v) { v.photo.metadata.captureDate.reset(); }, {}},
        {"TimeOffShowsTheExposureAlone",
         [](auto& v) {
             options(v).darkroomShowsTime = false;
             options(v).darkroomShowsShutter = true;
         },
         {QStringLiteral("1/125")}},
        {"TimeOffAndNothingElseIsEmpty", [](auto& v) { options(v).darkroomShowsTime = false; }, {}},
        {"DateFormatComesFirst",
         [](auto& v) { v.configuration.dateFormat = framemodel::FrameDateFormat::dotted; },
         {QStringLiteral("2024.05.17  3:07 PM")}},
        {"UnsetSwitchesHideTheExposure",
         [](auto& v) {
             options(v).darkroomShowsShutter.reset();
             options(v).darkroomShowsAperture.reset();
         },
         {QStringLiteral("3:07 PM")}},
        {"ApertureAloneAndNoPlaceWithoutOne",
         [](auto& v) {
             options(v).darkroomShowsAperture = true;
             options(v).darkroomShowsLocation = true;
             v.photo.metadata.location = QStringLiteral("未记录地点");
         },
         {QStringLiteral("3:07 PM"), QStringLiteral("F2.8")}},
        {"CorrectionsWin",
         [](auto& v) {
             options(v).darkroomShowsShutter = true;
             v.configuration.metadataOverrides.shutter = QStringLiteral("1/8000");
         },
         {QStringLiteral("3:07 PM"), QStringLiteral("1/8000")}},
    };
    for (const Case& c : cases) {
        // A fresh view for each case keeps one case's changes from reaching the next.
        auto view = stampedPhoto();
        c.change(view);
        const auto dump = dumpOf(view, {1200, 800});
        EXPECT_EQ(textsOf(dump), c.texts) << c.name;
        EXPECT_EQ(identifiedFrame(dump, "darkroom-block").has_value(), !c.texts.isEmpty()) << c.name;
        EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, 1200, 800)) << c.name;
    }
}

// At x = 0 the block is 655.36 wide, too narrow for the date and time at 136 points. The text
// shrinks, but to no less than a fifth, 27.2 points, and stays centred on 184.32 + 327.68 = 512.
TEST(DarkroomTimestampTemplateTest, ALineWiderThanTheBlockShrinksToFit)
{
    auto view = stampedPhoto();
    options(view).darkroomTimestampX = 0; // against the left margin: the block is w0 wide
    view.configuration.dateFormat = framemodel::FrameDateFormat::english;
    const auto dump = dumpOf(view, {4096, 3072});
    const auto stamp = findText(dump, QStringLiteral("17 May 2024  3:07 PM"));
    ASSERT_TRUE(stamp);
    EXPECT_LT(stamp->pointSize, 136);
    EXPECT_GE(stamp->pointSize, 0.2 * 136);
    EXPECT_LE(stamp->width, 655.36 + 0.01);
    EXPECT_NEAR(stamp->centre.x(), 184.32 + 327.68, 0.01);
}

// The glow tints the photo around the letters; a negative glow size leaves it untouched.
TEST(DarkroomTimestampTemplateTest, RenderGlowsAroundTheText)
{
    // The fonts have to be in place before the dump, since the pixels probed below are found from
    // the text box measured there.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = stampedPhoto();
    view.image = flatPhoto(120, 80);
    const QSizeF size(1200, 800); // s = 0.293, glow radius 7 points
    const auto dump = dumpOf(view, size);
    const auto time = findText(dump, QStringLiteral("3:07 PM"));
    ASSERT_TRUE(time);
    // Two points above the text box: outside the letters but well within the glow radius of 7.
    const double above = time->centre.y() - time->height / 2 - 2;

    // The text colour #ffaa18 is strong in red and weak in blue, so its glow raises red and lowers
    // blue. The strip from y = 700 down is far from the text, which is centred near 0.17 × 800 =
    // 136, and must keep the photo's colour.
    const QImage glowing = view::renderImage(view.body(), size);
    const QColor halo = pixelAt(glowing, time->centre.x(), above);
    EXPECT_GT(halo.red(), kFlatPhotoColour.red() + 20);
    EXPECT_LT(halo.blue(), kFlatPhotoColour.blue());
    EXPECT_TRUE(isFlat(glowing, QRect(0, 700, 1200, 100), kFlatPhotoColour));

    // Only the glow changes, so the position taken from the first dump still serves for this
    // render.
    options(view).glowSize = -5;
    const QImage plain = view::renderImage(view.body(), size);
    EXPECT_TRUE(sameColour(pixelAt(plain, time->centre.x(), above), kFlatPhotoColour));
    // A band ten points high through the middle of the text; it must not be flat, which shows that
    // the letters are still drawn once the glow is gone.
    const QRect letters(int(time->centre.x() - time->width / 2), int(time->centre.y() - 5), int(time->width), 10);
    EXPECT_FALSE(isFlat(plain, letters, kFlatPhotoColour));
}

} // namespace
