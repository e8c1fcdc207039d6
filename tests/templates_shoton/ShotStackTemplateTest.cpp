/*
 * Checks the shot-stack preset: a photo slot with one text line above it and up to three below.
 * Each test starts from a composition with full metadata, alters the configuration or metadata
 * where needed, and reads the laid-out photo and text nodes from a dump; the last one renders
 * pixels instead. Positions are stated for a layout 4096 wide, where one unit is one canvas unit,
 * and shrink in proportion to the reference width. The bundled fonts are registered once, before
 * any layout is made.
 */
#include "ShotOnFixtures.h"

#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class ShotStackTemplateTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test. It waits for the fonts, so the
    // checks on family names see the bundled faces.
    static void SetUpTestSuite() { registerFontsOnce(); }
};

TEST_F(ShotStackTemplateTest, DefaultsOnALandscapeCanvas)
{
    const auto dump = dumpOf(shotOnComposition(FramePreset::shotStack), {4096, 3072});
    const QRectF photo = photoSlotFrame(dump);
    // The default paddings give the slot: 50 at each side, 200 on top and 300 below, so its bottom
    // edge is 3072 - 300 = 2772.
    EXPECT_NEAR(photo.left(), 50, 0.01);
    EXPECT_NEAR(photo.top(), 200, 0.01);
    EXPECT_NEAR(photo.right(), 4046, 0.01);
    EXPECT_NEAR(photo.bottom(), 2772, 0.01);

    struct Line {
        QString text;
        double y, pointSize, opacity;
    };
    // The centres hang from the slot's edges: the label 75 above its top (200 - 75 = 125), the
    // others 100, 200 and 265 below its bottom (2772 + 265 = 3037).
    const Line lines[] = {
        {QStringLiteral("SHOT ON"), 125, 50, 1},
        {QStringLiteral("Shot on FUJIFILM X100V"), 2872, 80, 1},
        {QStringLiteral("ISO 160    23 mm    F2    1/250"), 2972, 50, 1},
        {QStringLiteral("Lisbon"), 3037, 36, 1},
    };
    for (const Line& line : lines) {
        const auto text = findText(dump, line.text);
        // A missing line ends the test here, because the checks below dereference the result.
        ASSERT_TRUE(text) << line.text.toStdString();
        // The box is the canvas width less 160, 4096 - 160 = 3936, whatever the length of the
        // text, and is centred on the canvas.
        EXPECT_NEAR(text->containerWidth, 3936, 0.01) << line.text.toStdString();
        EXPECT_NEAR(text->centre.x(), 2048, 0.01) << line.text.toStdString();
        EXPECT_NEAR(text->centre.y(), line.y, 0.01) << line.text.toStdString();
        EXPECT_NEAR(text->pointSize, line.pointSize, 0.01) << line.text.toStdString();
        EXPECT_EQ(text->colour, QStringLiteral("#000000"));
        EXPECT_EQ(text->opacity, line.opacity);
    }
}

TEST_F(ShotStackTemplateTest, SwitchesAndOptionsChangeOnlyTheirLine)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        QString camera; // the camera line as drawn
        bool exposure; // the exposure line present
        double locationOpacity; // of the location line, always laid out
    };
    // Turning the exposure off removes its node, while turning the location off keeps the node and
    // sets its opacity to 0. So NoExposure expects three texts and NoLocation still four.
    const Case cases[] = {
        {"Defaults", [](auto&) {}, QStringLiteral("Shot on FUJIFILM X100V"), true, 1},
        {"NoExposure", [](auto& v) { v.configuration.showsExposure = false; }, QStringLiteral("Shot on FUJIFILM X100V"),
         false, 1},
        {"NoLocation", [](auto& v) { v.configuration.showsLocation = false; }, QStringLiteral("Shot on FUJIFILM X100V"),
         true, 0},
        {"HalfAlpha", [](auto& v) { presetOptions(v).textAlpha = 0.5; }, QStringLiteral("Shot on FUJIFILM X100V"), true,
         0.5},
        {"PlaceholderLocationStaysHidden",
         [](auto& v) {
             // The text means "location not recorded". It counts as a placeholder even with spaces
             // around it, and its opacity must be 0 rather than the 0.5 that the text alpha would
             // give.
             v.photo.metadata.location = QStringLiteral(" 未记录地点 ");
             presetOptions(v).textAlpha = 0.5;
         },
         QStringLiteral("Shot on FUJIFILM X100V"), true, 0},
        {"NoCamera",
         [](auto& v) {
             // With both camera parts off the line is still drawn, holding just its prefix with
             // the trailing space.
             v.configuration.showsCameraMaker = false;
             v.configuration.showsCameraModel = false;
         },
         QStringLiteral("Shot on "), true, 1},
        {"ModelOnly", [](auto& v) { v.configuration.showsCameraMaker = false; }, QStringLiteral("Shot on X100V"), true,
         1},
    };
    for (const Case& c : cases) {
        // A new composition for each case keeps one case's switches out of the next.
        auto view = shotOnComposition(FramePreset::shotStack);
        c.change(view);
        const auto texts = dumpedTexts(dumpOf(view, {4096, 3072}));
        // The texts are read by position below, label first, camera second and location last, so a
        // wrong count has to stop the test.
        ASSERT_EQ(texts.size(), c.exposure ? 4u : 3u) << c.name;
        EXPECT_EQ(texts[0].text, QStringLiteral("SHOT ON")) << c.name;
        EXPECT_EQ(texts[1].text, c.camera) << c.name;
        EXPECT_NEAR(texts[1].centre.y(), 2872, 0.01) << c.name;
        // The text alpha reaches the location alone: in HalfAlpha the camera line stays at 1 while
        // the location drops to 0.5.
        EXPECT_EQ(texts[1].opacity, 1) << c.name;
        const DumpedText& location = texts.back();
        // The location keeps its place when the exposure line is gone; the lines below the photo
        // do not close up.
        EXPECT_NEAR(location.centre.y(), 3037, 0.01) << c.name;
        EXPECT_NEAR(location.opacity, c.locationOpacity, 1e-9) << c.name;
    }
}

TEST_F(ShotStackTemplateTest, CaptionFontChangesOnlyTheLocation)
{
    auto view = shotOnComposition(FramePreset::shotStack);
    const auto plain = dumpedTexts(dumpOf(view, {4096, 3072}));
    // The caption font applies to the location line; the other three must keep the preset's own
    // face.
    view.configuration.captionFont = framemodel::TextFontFamily::digital7;
    const auto dump = dumpOf(view, {4096, 3072});
    const auto changed = dumpedTexts(dump);
    ASSERT_EQ(plain.size(), changed.size());
    // Faces are named with their weight ("Barlow Thin"): compare the family's first word.
    const auto family = [&dump](const QString& source) {
        for (const auto& node : nodesOfKind(dump, "text"))
            if (node.value("sourceText", std::string()) == source.toStdString())
                return QString::fromStdString(node.value("fontFamily", std::string())).section(QLatin1Char(' '), 0, 0);
        return QString();
    };
    EXPECT_EQ(family(QStringLiteral("SHOT ON")), QStringLiteral("Barlow"));
    EXPECT_EQ(family(QStringLiteral("Shot on FUJIFILM X100V")), QStringLiteral("Barlow"));
    EXPECT_EQ(family(QStringLiteral("ISO 160    23 mm    F2    1/250")), QStringLiteral("Barlow"));
    EXPECT_NE(family(QStringLiteral("Lisbon")), QStringLiteral("Barlow"));
}

TEST_F(ShotStackTemplateTest, PositionsFollowThePaddingsUnclampedAndScale)
{
    struct Case {
        double paddingTop, paddingBottom, scale;
        QSizeF size;
        double labelY, cameraY, locationY, lineWidth;
    };
    // The label sits at top padding - 75, so 40 gives -35. The camera sits at height - bottom
    // padding + 100, so 200 gives 3072 - 200 + 100 = 2972, and the location 165 further down at
    // 3137, past the canvas edge of 3072. Nothing pulls either back inside.
    const Case cases[] = {
        // Small paddings put the label above and the location below the area.
        {40, 200, 1, {4096, 3072}, -35, 2972, 3137, 3936},
        // Half scale: every unit halves.
        {200, 300, 0.5, {2048, 1536}, 62.5, 1436, 1518.5, 1968},
        // Narrower than 160 units plus a point: the lines are a point wide.
        {200, 300, 1, {150, 3072}, 125, 2872, 3037, 1},
    };
    for (const Case& c : cases) {
        auto view = shotOnComposition(FramePreset::shotStack);
        // The first call stores the preset's defaults and the second returns that same entry, so
        // both paddings land in one set of options.
        presetOptions(view).paddingTop = c.paddingTop;
        presetOptions(view).paddingBottom = c.paddingBottom;
        // The width of the reference sets the scale, not the canvas: the 150 wide canvas keeps
        // scale 1 because its reference is still 4096 wide.
        view.layoutReferenceSize = QSizeF(4096 * c.scale, 1);
        const auto dump = dumpOf(view, c.size);
        const auto label = findText(dump, QStringLiteral("SHOT ON"));
        const auto camera = findText(dump, QStringLiteral("Shot on FUJIFILM X100V"));
        const auto location = findText(dump, QStringLiteral("Lisbon"));
        ASSERT_TRUE(label && camera && location);
        EXPECT_NEAR(label->centre.y(), c.labelY, 0.01);
        EXPECT_NEAR(camera->centre.y(), c.cameraY, 0.01);
        EXPECT_NEAR(location->centre.y(), c.locationY, 0.01);
        EXPECT_NEAR(camera->containerWidth, c.lineWidth, 0.01);
    }
}

TEST_F(ShotStackTemplateTest, RenderShowsPaperAroundThePhoto)
{
    auto view = shotOnComposition(FramePreset::shotStack);
    view.image = flatPhoto(300, 200);
    // Fitted whole, a 3:2 photo would be about 964 wide in the 999 by 643 slot and start near x
    // 30, leaving paper inside the area checked from x 20. Without fitting it covers the slot.
    view.configuration.fitsPhoto = false;
    presetOptions(view).backgroundColor = QStringLiteral("#f0e0d0");
    const QImage shown = view::renderImage(view.body(), {1024, 768}); // scale 0.25
    const QColor paper(0xf0, 0xe0, 0xd0);
    // At a quarter scale the slot runs from (12.5, 50) to (1011.5, 693) and the label is centred
    // at y 31. The two strips checked for paper stay clear of both, and the photo area lies well
    // inside the slot.
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 1024, 15), paper));
    EXPECT_TRUE(isFlat(shown, QRect(0, 60, 10, 600), paper));
    EXPECT_TRUE(isFlat(shown, QRect(20, 60, 980, 600), kFlatPhotoColour));
    // The camera line is centred at 2872 * 0.25 = 718, inside rows 705 to 729, so its glyphs must
    // break the flat paper there.
    EXPECT_FALSE(isFlat(shown, QRect(0, 705, 1024, 25), paper)); // the camera line
}

} // namespace
