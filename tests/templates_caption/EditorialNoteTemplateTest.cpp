/*
 * Checks the layout of the editorial note template: four note lines, up to four exposure values
 * and the location line, in that order in the dump. Tests start from a view with the preset's
 * defaults and all four exposure values, change options, and compare dumped positions, sizes,
 * colours and opacity with worked numbers. Switched-off note lines and exposure values leave the
 * dump, but the location line stays as a transparent last entry. Two tests also render the view
 * and look at pixels.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// Stored options are erased so that the template has to work from the preset's defaults; a test
// that calls optionsOf puts those defaults back as an entry it can edit.
composition::FrameCompositionView noteView()
{
    auto view = templateComposition(FramePreset::editorialNote);
    view.configuration.optionsByPreset.erase(FramePreset::editorialNote); // the preset's defaults
    view.configuration.showsExposure = true;
    view.photo.metadata.aperture = 2.0;
    view.photo.metadata.shutter = QStringLiteral("1/250");
    view.photo.metadata.iso = 200;
    view.photo.metadata.focalLength = 23;
    return view;
}

framemodel::FrameTemplateOptions& optionsOf(composition::FrameCompositionView& view)
{
    auto& byPreset = view.configuration.optionsByPreset;
    if (!byPreset.contains(FramePreset::editorialNote))
        byPreset[FramePreset::editorialNote] = framemodel::FrameTemplateOptions::defaults(FramePreset::editorialNote);
    return byPreset[FramePreset::editorialNote];
}

// An x of 0 leaves the centre unchecked, as for the location line, whose centre depends on its
// glyph widths. The size is compared just for non-empty text.
struct Expected {
    QString text;
    double x, y, size, containerWidth; // containerWidth 0: unframed
};

TEST(EditorialNoteTemplateTest, DefaultsOnALandscapeCanvas)
{
    auto view = noteView();
    const double W = 4096, H = 2731;
    const auto dump = dumpOf(view, {W, H});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, W, H));
    const auto texts = dumpedTexts(dump);
    // Four values split the middle half of the width into five parts: 2048 / 5 = 409.6, so the
    // first sits at 1024 + 409.6 = 1433.6.
    const double slot = 0.5 * W / 5;
    // From the top, the title is at 250 + 140 + 120 / 2 = 450. From the bottom, the second
    // description is at 125 + 60 + 95 = 280 and the first is 1.2 × 95 = 114 higher, at 394. The
    // location's size is 0.78 × 60 = 46.8.
    const Expected expected[] = {
        {QStringLiteral("NOTE"), W / 2, 250, 140, W - 240},
        {QString(), W / 2, 450, 120, W - 240},
        {QString(), W / 2, H - 394, 95, W - 240},
        {QString(), W / 2, H - 280, 95, W - 240},
        {QStringLiteral("F2"), W / 4 + slot, H - 125, 60, 0},
        {QStringLiteral("1/250"), W / 4 + 2 * slot, H - 125, 60, 0},
        {QStringLiteral("ISO 200"), W / 4 + 3 * slot, H - 125, 60, 0},
        {QStringLiteral("23 mm"), W / 4 + 4 * slot, H - 125, 60, 0},
        {QStringLiteral("Lisbon"), 0, H - 215, 46.8, W},
    };
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, e.text);
        if (e.x > 0) {
            EXPECT_NEAR(texts[i].centre.x(), e.x, 0.01);
        }
        EXPECT_NEAR(texts[i].centre.y(), e.y, 0.01);
        if (!e.text.isEmpty()) {
            EXPECT_NEAR(texts[i].pointSize, e.size, 0.01);
        }
        if (e.containerWidth > 0) {
            EXPECT_NEAR(texts[i].containerWidth, e.containerWidth, 0.01);
        }
        EXPECT_EQ(texts[i].colour, QStringLiteral("#ffffff"));
    }
    EXPECT_NEAR(texts.back().centre.x() - texts.back().width / 2, 0, 0.01); // against the leading edge
    const auto nodes = nodesOfKind(dump, "text");
    EXPECT_EQ(nodes.front().at("weight").get<double>(), 700);
    EXPECT_EQ(nodes.back().at("weight").get<double>(), 500);
}

// With n values, value i (from 1) sits at 1/4 + i / (2(n + 1)) of the width: the first of two is
// at 1/4 + 1/6 = 5/12. Values are removed from the last to the first, so a count of 1 leaves just
// the aperture.
TEST(EditorialNoteTemplateTest, ExposureValuesShareTheMiddleHalf)
{
    struct Case {
        int count;
        std::vector<double> fractions;
    };
    const Case cases[] = {
        {0, {}}, {1, {0.5}}, {2, {5.0 / 12, 7.0 / 12}}, {3, {3.0 / 8, 0.5, 5.0 / 8}}, {4, {0.35, 0.45, 0.55, 0.65}},
    };
    const double W = 3000, H = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto view = noteView();
        auto& m = view.photo.metadata;
        if (c.count < 4) m.focalLength.reset();
        if (c.count < 3) m.iso.reset();
        if (c.count < 2) m.shutter.reset();
        if (c.count < 1) m.aperture.reset();
        optionsOf(view).hideText = true;
        view.configuration.showsLocation = false;
        const auto texts = dumpedTexts(dumpOf(view, {W, H}));
        ASSERT_EQ(texts.size(), c.fractions.size() + 1); // the values, then the location line
        for (size_t i = 0; i < c.fractions.size(); ++i) {
            EXPECT_NEAR(texts[i].centre.x(), c.fractions[i] * W, 0.01);
            EXPECT_NEAR(texts[i].centre.y(), H - 125 * W / 4096, 0.01);
        }
    }
}

// Both halves expect five texts, so the count alone would not tell them apart; the first text
// shows which layer is left.
TEST(EditorialNoteTemplateTest, SwitchesRemoveWholeLayers)
{
    auto view = noteView();
    auto& o = optionsOf(view);
    o.hideText = true;
    auto texts = dumpedTexts(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(texts.size(), 5u); // four exposure values and the location line
    EXPECT_EQ(texts[0].text, QStringLiteral("F2"));

    o.hideText = false;
    view.configuration.showsExposure = false;
    view.configuration.showsLocation = false;
    texts = dumpedTexts(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(texts.size(), 5u); // four note lines and the transparent location line
    EXPECT_EQ(texts[0].text, QStringLiteral("NOTE"));
    EXPECT_TRUE(texts[4].text.isEmpty());
    EXPECT_EQ(texts[4].opacity, 0);
}

// With tag, exposure and location gone no glyph is drawn, so the whole picture must show the fill,
// while the empty lines still carry a colour to check in the dump.
TEST(EditorialNoteTemplateTest, DarkModeTurnsTextBlackOnAWhiteFill)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        auto view = noteView();
        auto& o = optionsOf(view);
        o.darkMode = dark;
        o.textColor = QStringLiteral("#ff0000"); // plays no part
        o.tag = QString();
        view.configuration.showsExposure = false;
        view.configuration.showsLocation = false;
        const QString text = dark ? QStringLiteral("#000000") : QStringLiteral("#ffffff");
        for (const auto& t : dumpedTexts(dumpOf(view, {1024, 683}))) EXPECT_EQ(t.colour, text);
        const QImage image = view::renderImage(view.body(), {1024, 683}); // no photo: the fill shows
        EXPECT_TRUE(isFlat(image, QRect(0, 0, 1024, 683), dark ? QColor(Qt::white) : QColor(Qt::black)));
    }
}

// Sizes enter the places even when nothing is drawn. With a description size of 0 and an exposure
// size of 30, both descriptions fall on H - (125 + 30) = H - 155, and the type is held at 1 point.
// The location would be 0.78 × 30 = 23.4 and is held at 32.
TEST(EditorialNoteTemplateTest, FixedPlacesIgnoreOtherLinesAndSizes)
{
    auto view = noteView();
    auto& o = optionsOf(view);
    o.tag = QString();
    o.title = QStringLiteral("Title");
    o.description1 = QStringLiteral(" {ISO} ");
    o.description2 = QStringLiteral("Second");
    o.descriptionSize = 0;
    o.exifSize = 30;
    const double H = 2731;
    const auto dump = dumpOf(view, {4096, H});
    // An empty tag still counts a full tag size for the title.
    EXPECT_NEAR(findText(dump, QStringLiteral("Title"))->centre.y(), 250 + 140 + 60, 0.01);
    const auto d1 = findText(dump, QStringLiteral(" {ISO} "));
    const auto d2 = findText(dump, QStringLiteral("Second"));
    ASSERT_TRUE(d1 && d2);
    EXPECT_NEAR(d1->centre.y(), H - 155, 0.01);
    EXPECT_NEAR(d2->centre.y(), H - 155, 0.01);
    EXPECT_NEAR(d1->pointSize, 1, 0.01);
    // The location keeps its floor while the exposure values follow the smaller size.
    EXPECT_NEAR(findText(dump, QStringLiteral("Lisbon"))->pointSize, 32, 0.01);
    EXPECT_NEAR(findText(dump, QStringLiteral("F2"))->pointSize, 30, 0.01);
}

// The left padding is taken off both sides, 4096 - 2 × 300 = 3496, and the alpha reaches the
// location but not the tag.
TEST(EditorialNoteTemplateTest, LocationLineFramesOpacityAndFont)
{
    auto view = noteView();
    auto& o = optionsOf(view);
    o.paddingLeft = 300;
    o.paddingRight = 900; // not read
    o.textAlpha = 0.4;
    view.configuration.captionFont = framemodel::TextFontFamily::systemMono;
    auto dump = dumpOf(view, {4096, 2731});
    const auto location = findText(dump, QStringLiteral("Lisbon"));
    ASSERT_TRUE(location);
    EXPECT_NEAR(location->containerWidth, 4096 - 600, 0.01);
    EXPECT_NEAR(location->centre.x() - location->width / 2, 300, 0.01);
    EXPECT_NEAR(location->opacity, 0.4, 1e-9);
    EXPECT_NEAR(findText(dump, QStringLiteral("NOTE"))->opacity, 1, 1e-9);
    const auto nodes = nodesOfKind(dump, "text");
    EXPECT_NE(nodes.front().at("fontFamily"), nodes.back().at("fontFamily")); // only the location changes face

    o.paddingLeft = 3000; // wider than half the canvas: a frame one point wide
    EXPECT_NEAR(findText(dumpOf(view, {4096, 2731}), QStringLiteral("Lisbon"))->containerWidth, 1, 1e-9);
}

// The scale is 1 here because of the 4096 height, so the side margins still take 240 in all; 200 -
// 240 is negative, and the width is held at 1.
TEST(EditorialNoteTemplateTest, NarrowCanvasGivesOnePointNoteFrames)
{
    auto view = noteView();
    const auto tag = findText(dumpOf(view, {200, 4096}), QStringLiteral("NOTE")); // 200 < 240 × s
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->containerWidth, 1, 1e-9);
}

TEST(EditorialNoteTemplateTest, RenderWritesWhiteTextOverThePhoto)
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = noteView();
    view.image = flatPhoto(300, 200);
    const QImage image = view::renderImage(view.body(), {1024, 683}); // s = 0.25
    EXPECT_TRUE(sameColour(pixelAt(image, 512, 340), kFlatPhotoColour));
    const auto tag = findText(dumpOf(view, {1024, 683}), QStringLiteral("NOTE"));
    ASSERT_TRUE(tag);
    // One pixel row through the tag's middle is scanned, near y = 250 × 0.25 = 62.5. Asking for
    // more than 3 light pixels keeps a stray one from passing as text.
    int light = 0;
    for (int x = int(tag->centre.x() - tag->width / 2); x < int(tag->centre.x() + tag->width / 2); ++x)
        if (image.pixelColor(x, int(tag->centre.y())).lightness() > 230) ++light;
    EXPECT_GT(light, 3);
}

} // namespace
