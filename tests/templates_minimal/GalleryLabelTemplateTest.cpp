/*
 * Builds a galleryLabel composition, dumps its laid-out nodes and compares the label texts in the
 * bottom margin with worked positions, sizes, colours and opacities. galleryView supplies a
 * filled-in view, which a test may alter before handing it to dumpOf. dumpedTexts then gives the
 * texts in a fixed order, and rows are addressed by index, so a row that leaves the dump shifts
 * the ones after it. Figures are for a canvas whose longer side is 4096, where the scale is 1. The
 * last test draws real pixels instead of reading a dump.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// Fills in the exposure values and the capture date and turns their switches on, so that the
// exposure and date rows have text. The signature is set here too; maker, model and location come
// from templateComposition.
composition::FrameCompositionView galleryView()
{
    auto view = templateComposition(FramePreset::galleryLabel);
    view.photo.metadata.iso = 200;
    view.photo.metadata.aperture = 2.0;
    view.photo.metadata.shutter = QStringLiteral("1/250");
    view.photo.metadata.focalLength = 23;
    view.photo.metadata.captureDate = platform::Date(700000000);
    view.configuration.showsExposure = true;
    view.configuration.showsDate = true;
    view.configuration.signature = QStringLiteral("Ana Sousa");
    return view;
}

// Expected look of one text: y is the vertical centre of the text in canvas units, not its top or
// baseline.
struct Row {
    QString text;
    double y, size;
    int weight;
    QString colour;
};

TEST(GalleryLabelTemplateTest, DefaultRowsInTheBottomMargin)
{
    const auto view = galleryView();
    const double W = 3277, H = 4096;
    const auto dump = dumpOf(view, {W, H});
    // The photo keeps 100 free at the top and sides and 400 at the bottom, hence a height of H -
    // 500 = 3596.
    EXPECT_EQ(photoSlotFrame(dump), QRectF(100, 100, W - 200, H - 500));

    const auto texts = dumpedTexts(dump);
    // signature, maker, model, exposure, date, location
    ASSERT_EQ(texts.size(), 6u);
    // With a bottom margin of 400 the centre line lies at H - 200 = 3896, where the exposure sits.
    // Camera, date and location are placed from that line at -100, +80 and +135, which gives H -
    // 300, H - 120 and H - 65. The signature is measured from the canvas edge instead, 60 above
    // it.
    const Row rows[] = {
        {QStringLiteral("Ana Sousa"), H - 60, 40, 300, QStringLiteral("#a0a0a0")},
        {QStringLiteral("FUJIFILM"), H - 300, 100, 700, QStringLiteral("#000000")},
        {QStringLiteral("X100V"), H - 300, 100, 300, QStringLiteral("#000000")},
        {view.exposureText(QStringLiteral(" \u00b7 ")), H - 200, 50, 300, QStringLiteral("#a0a0a0")},
        {view.takenAtText(), H - 120, 40, 300, QStringLiteral("#a0a0a0")},
        {QStringLiteral("Lisbon"), H - 65, 30, 400, QStringLiteral("#707070")},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text.toStdString());
        EXPECT_EQ(texts[i].text, rows[i].text);
        EXPECT_NEAR(texts[i].centre.y(), rows[i].y, 0.01);
        EXPECT_NEAR(texts[i].pointSize, rows[i].size, 0.01);
        EXPECT_EQ(texts[i].colour, rows[i].colour);
        // Maker and model share one line, so neither is centred by itself; the pair is checked
        // after the loop.
        if (i != 1 && i != 2) {
            EXPECT_NEAR(texts[i].centre.x(), W / 2, 0.01);
        }
    }
    // The expected exposure and date come from the same view as the actual ones, so two empty
    // strings would also match. These checks make sure there was real text to compare.
    EXPECT_FALSE(texts[3].text.isEmpty());
    EXPECT_FALSE(texts[4].text.isEmpty());
    // Maker and model side by side, 10 apart, centred together.
    const double makerRight = texts[1].centre.x() + texts[1].width / 2;
    const double modelLeft = texts[2].centre.x() - texts[2].width / 2;
    EXPECT_NEAR(modelLeft - makerRight, 10, 0.01);
    // The midpoint between the maker's left edge and the model's right edge must be the canvas
    // centre, 1638.5, however wide the two words are.
    EXPECT_NEAR((texts[1].centre.x() - texts[1].width / 2 + texts[2].centre.x() + texts[2].width / 2) / 2, W / 2, 0.01);
    EXPECT_NEAR(texts[5].containerWidth, W - 240, 0.01);
}

TEST(GalleryLabelTemplateTest, RowsFollowThePaddingBottomAndSignatureTheEdge)
{
    auto view = galleryView();
    auto& o = view.configuration.optionsByPreset[FramePreset::galleryLabel];
    o.paddingBottom = 600;
    // With the padding inside, the photo slot grows to the whole canvas, yet the rows are still
    // placed from paddingBottom.
    o.paddingInside = true;
    const auto dump = dumpOf(view, {4096, 4096});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, 4096, 4096));
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 6u);
    // Half of the 600 padding gives 3796, so the camera line is expected at 3696, the date at 3876
    // and the location at 3931. The signature stays at 4036 because it does not depend on the
    // padding.
    const double yc = 4096 - 300; // the label rows stay on the margin's centre line, over the photo
    EXPECT_NEAR(texts[0].centre.y(), 4096 - 60, 0.01);
    EXPECT_NEAR(texts[1].centre.y(), yc - 100, 0.01);
    EXPECT_NEAR(texts[3].centre.y(), yc, 0.01);
    EXPECT_NEAR(texts[4].centre.y(), yc + 80, 0.01);
    EXPECT_NEAR(texts[5].centre.y(), yc + 135, 0.01);
}

TEST(GalleryLabelTemplateTest, SwitchedOffRowsAndTheSignatureFallback)
{
    auto view = galleryView();
    auto& config = view.configuration;
    config.showsCameraMaker = config.showsCameraModel = config.showsExposure = config.showsDate = false;
    config.showsLocation = false;
    // A signature of white space counts as missing, so the preset's label takes its place, trimmed
    // from "  Studio " to "Studio".
    config.signature = QStringLiteral(" \n ");
    config.optionsByPreset[FramePreset::galleryLabel].label = QStringLiteral("  Studio ");
    auto texts = dumpedTexts(dumpOf(view, {3277, 4096}));
    // Exposure and date leave no text node when switched off, whereas maker, model and location
    // stay as empty texts. The location therefore moves from index 5 to index 3.
    ASSERT_EQ(texts.size(), 4u); // signature, maker, model, location
    EXPECT_EQ(texts[0].text, QStringLiteral("Studio"));
    EXPECT_TRUE(texts[1].text.isEmpty());
    EXPECT_TRUE(texts[2].text.isEmpty());
    EXPECT_TRUE(texts[3].text.isEmpty());
    EXPECT_EQ(texts[3].opacity, 0);
}

TEST(GalleryLabelTemplateTest, TextAlphaFadesOnlyTheLocation)
{
    auto view = galleryView();
    view.configuration.optionsByPreset[FramePreset::galleryLabel].textAlpha = 0.5;
    const auto texts = dumpedTexts(dumpOf(view, {3277, 4096}));
    ASSERT_EQ(texts.size(), 6u);
    // Indices 0 to 4 are the signature, maker, model, exposure and date, which must stay opaque.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(texts[i].opacity, 1);
    EXPECT_NEAR(texts[5].opacity, 0.5, 1e-9);
}

TEST(GalleryLabelTemplateTest, LongCameraLineShrinksInsideItsBox)
{
    auto view = galleryView();
    // Eighty wide letters cannot fit at the full size of 100, which forces the line to shrink.
    view.configuration.metadataOverrides.cameraModel = QString(80, QLatin1Char('M'));
    const auto texts = dumpedTexts(dumpOf(view, {3277, 4096}));
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_LT(texts[2].pointSize, 100);
    // Shrinking stops at 30, which is 0.3 of the full size; the 0.01 allows for rounding.
    EXPECT_GE(texts[2].pointSize, 30 - 0.01);
}

TEST(GalleryLabelTemplateTest, RenderDrawsWhiteCardAndNothingForEmptyRows)
{
    // Registration is started and then waited for before anything is drawn, so the picture does
    // not depend on how far font loading has come.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = galleryView();
    view.image = flatPhoto(300, 200);
    auto& config = view.configuration;
    config.showsCameraMaker = config.showsCameraModel = config.showsExposure = config.showsDate = false;
    config.showsLocation = false;
    // With no signature and the other rows off, the bottom margin must hold no ink at all.
    config.signature.reset();
    const QImage image = view::renderImage(view.body(), {1024, 1024}); // s = 0.25
    // At s = 0.25 the top margin is 25 pixels and the bottom one starts at 1024 - 100 = 924. The
    // checked bands, 24 high and from 926 down, stop just short of the photo's edges, where
    // colours may blend.
    EXPECT_TRUE(isFlat(image, QRect(0, 0, 1024, 24), Qt::white));
    EXPECT_TRUE(isFlat(image, QRect(0, 926, 1024, 98), Qt::white));
    EXPECT_TRUE(sameColour(pixelAt(image, 512, 400), kFlatPhotoColour));
}

} // namespace
