/*
 * Checks the shotLine template, which puts a white bar with the caption under the photo and has
 * two layouts: a compact block of stacked rows for narrow portraits and a wide row for other
 * areas. isCompactShotLine makes the choice, and the tests check it both directly and through the
 * bar height and text sizes in the layout dump. Expected positions are in units, which equal
 * points where the area's long side is 4096. Further tests cover the label, hidden fields, fonts
 * and colours, a very small area and the rendered bar.
 */
#include "ShotOnFixtures.h"

#include "templates/shoton/ShotOnTemplateBuilders.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using templates::shoton::isCompactShotLine;

namespace {

const QString kHeading = QStringLiteral("FUJIFILM X100V 23mm F2");
const QString kExposure = QStringLiteral("ISO 160  23 mm  F2  1/250");

class ShotLineTemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerFontsOnce(); }

    // Finds a text by its source string. A miss is recorded as a failure but does not stop the
    // test, because the fatal gtest assertions cannot be used in a function that returns a value.
    // The caller then gets an empty DumpedText, and its own checks go on without dereferencing
    // nothing.
    static DumpedText text(const platform::json::Json& dump, const QString& source)
    {
        const auto found = findText(dump, source);
        if (!found) ADD_FAILURE() << "no text " << source.toStdString();
        return found.value_or(DumpedText{});
    }
};

struct AreaCase {
    const char* name;
    QSizeF size; // the area is its own reference, so its long side is 4096 units
    bool compact;
};

class ShotLineAreaTest : public ShotLineTemplateTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ShotLineAreaTest, CompactOnNarrowPortraitsWithATallerBar)
{
    const AreaCase& c = GetParam();
    // The rule is asked directly with scale 1 and then confirmed by the layout, so the two cannot
    // drift apart.
    EXPECT_EQ(isCompactShotLine(1, c.size.width(), c.size.height()), c.compact);
    const auto dump = dumpOf(shotOnComposition(FramePreset::shotLine), c.size);
    // The bar is 340 units high in the compact layout and 200 in the wide one; the photo slot
    // takes the full width and the height that is left.
    const double bar = c.compact ? 340 : 200;
    const QRectF photo = photoSlotFrame(dump);
    EXPECT_NEAR(photo.top(), 0, 0.01);
    EXPECT_NEAR(photo.left(), 0, 0.01);
    EXPECT_NEAR(photo.right(), c.size.width(), 0.01);
    EXPECT_NEAR(photo.bottom(), c.size.height() - bar, 0.01);
    // The compact heading is set at 64 units, the wide row's camera item at 70 on the bar's middle.
    EXPECT_NEAR(text(dump, kHeading).pointSize, c.compact ? 64 : 70, 0.01);
    // In the compact layout the heading is the top row of a centred block and lies above the
    // middle line, so this holds for the wide row only.
    if (!c.compact) {
        EXPECT_NEAR(text(dump, kHeading).centre.y(), c.size.height() - bar / 2, 0.01);
    }
}

// The limit is a width of 2800 units. Two by three gives 2730.67 and is compact; three by four
// gives 3072 and is not, although it is a portrait as well. A width of exactly 2800 belongs to the
// wide layout.
INSTANTIATE_TEST_SUITE_P(
    Proportions, ShotLineAreaTest,
    ::testing::Values(AreaCase{"TwoByThree", {4096 * 2 / 3.0, 4096}, true},
                      AreaCase{"NineBySixteen", {2304, 4096}, true}, AreaCase{"ThreeByFour", {3072, 4096}, false},
                      AreaCase{"FourByFive", {3276.8, 4096}, false}, AreaCase{"Square", {4096, 4096}, false},
                      AreaCase{"Exactly2800Wide", {2800, 4096}, false}, AreaCase{"Landscape", {4096, 2731}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotLineTemplateTest, CompactRuleIsInUnitsAndStrict)
{
    // The width is divided by the scale before the comparison: 700 / 0.25 = 2800 is not below the
    // limit, while 699 / 0.25 = 2796 is.
    EXPECT_FALSE(isCompactShotLine(0.25, 700, 1024)); // 2800 units
    EXPECT_TRUE(isCompactShotLine(0.25, 699, 1024));
    // A width of 1000 units is far below the limit, but a square is no portrait, so both
    // conditions are needed.
    EXPECT_FALSE(isCompactShotLine(1, 1000, 1000));
    EXPECT_TRUE(isCompactShotLine(0, 0.1, 1)); // a zero scale does not divide by zero
}

TEST_F(ShotLineTemplateTest, CompactBlockStacksRowsBetweenSideMargins)
{
    auto view = shotOnComposition(FramePreset::shotLine);
    // A value other than 1 shows which rows follow textAlpha: only the location, the third row,
    // does.
    presetOptions(view).textAlpha = 0.5;
    const QSizeF size(2304, 4096);
    const auto dump = dumpOf(view, size);
    const auto texts = dumpedTexts(dump);
    // The rows are read by index below, so their number has to be certain first.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, kHeading);
    EXPECT_EQ(texts[1].text, kExposure);
    EXPECT_EQ(texts[2].text, QStringLiteral("Lisbon"));
    const double pointSizes[] = {64, 54, 36};
    const double opacities[] = {1, 1, 0.5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].pointSize, pointSizes[i], 0.01);
        EXPECT_NEAR(texts[i].opacity, opacities[i], 1e-9);
        // Each row starts at the left margin.
        EXPECT_NEAR(texts[i].centre.x() - texts[i].width / 2, 70, 0.01);
        // The rows share one width, the area less 70 units on either side: 2304 - 140 = 2164.
        EXPECT_NEAR(texts[i].containerWidth, size.width() - 140, 0.01);
    }
    // 14 units between rows; the block is centred on the bar's middle line.
    const double top = texts[0].centre.y() - texts[0].height / 2;
    const double bottom = texts[2].centre.y() + texts[2].height / 2;
    EXPECT_NEAR((texts[1].centre.y() - texts[1].height / 2) - (texts[0].centre.y() + texts[0].height / 2), 14, 0.01);
    // The bar is 340 high, so its middle lies 170 above the bottom edge, at 3926. The block is
    // centred as a whole, from the top of the first row to the bottom of the third.
    EXPECT_NEAR((top + bottom) / 2, 4096 - 170, 0.01);
}

TEST_F(ShotLineTemplateTest, WideRowPutsCameraLeftExposureRightAndLocationUnderIt)
{
    auto view = shotOnComposition(FramePreset::shotLine);
    presetOptions(view).paddingBottom = 100;
    const QSizeF size(4096, 2731);
    const auto dump = dumpOf(view, size);
    // A paddingBottom of 100 raises the bar from 200 to 300, and the row stays on the middle of
    // the whole bar, 150 above the bottom edge: 2581.
    const double yc = 2731 - 150;
    const DumpedText camera = text(dump, kHeading);
    const DumpedText exposure = text(dump, kExposure);
    const DumpedText location = text(dump, QStringLiteral("Lisbon"));
    EXPECT_NEAR(camera.centre.x() - camera.width / 2, 70, 0.01);
    EXPECT_NEAR(camera.centre.y(), yc, 0.01);
    // The exposure is aligned by its right edge, so its centre depends on the text's width and
    // only the edge can be compared.
    EXPECT_NEAR(exposure.centre.x() + exposure.width / 2, 4096 - 70, 0.01);
    EXPECT_NEAR(exposure.centre.y(), yc, 0.01);
    EXPECT_NEAR(exposure.pointSize, 70, 0.01);
    EXPECT_NEAR(location.centre.x() + location.width / 2, 4096 - 70, 0.01);
    // The location hangs 55 units below the row's centre line and does not push the row upwards.
    EXPECT_NEAR(location.centre.y(), yc + 55, 0.01);
    EXPECT_NEAR(location.containerWidth, 4096 - 140, 0.01);
    EXPECT_NEAR(photoSlotFrame(dump).bottom(), 2731 - 300, 0.01);
}

// The compact layout joins the label to the heading as one text, while the wide one draws it as a
// text of its own. In both, two spaces follow the label, so a label of one space puts three spaces
// before the compact heading. An empty or absent label adds nothing.
TEST_F(ShotLineTemplateTest, LabelSwitchesAndOptionsInBothLayouts)
{
    struct Case {
        const char* name;
        QSizeF size;
        std::function<void(composition::FrameCompositionView&)> change;
        // A text node that is kept but has nothing to show appears here as an empty string, which
        // is not the same as a node that is absent.
        std::vector<QString> texts; // in drawing order
        std::vector<double> opacities;
    };
    const QSizeF compact(2304, 4096), wide(4096, 2731);
    const Case cases[] = {
        {"CompactLabel",
         compact,
         [](auto& v) { presetOptions(v).shotOnLabel = QStringLiteral("Shot on"); },
         {QStringLiteral("Shot on  ") + kHeading, kExposure, QStringLiteral("Lisbon")},
         {1, 1, 1}},
        {"WideLabel",
         wide,
         [](auto& v) { presetOptions(v).shotOnLabel = QStringLiteral("Shot on"); },
         {QStringLiteral("Shot on  "), kHeading, kExposure, QStringLiteral("Lisbon")},
         {1, 1, 1, 1}},
        {"AbsentLabelIsEmpty",
         wide,
         [](auto& v) { presetOptions(v).shotOnLabel.reset(); },
         {kHeading, kExposure, QStringLiteral("Lisbon")},
         {1, 1, 1}},
        {"SpaceLabelIsNotEmpty",
         compact,
         [](auto& v) { presetOptions(v).shotOnLabel = QStringLiteral(" "); },
         {QStringLiteral("   ") + kHeading, kExposure, QStringLiteral("Lisbon")},
         {1, 1, 1}},
        {"LabelWithoutCamera",
         compact,
         [](auto& v) {
             // The label does not depend on the camera: with maker, model and lens hidden it
             // remains as the heading, with its two trailing spaces.
             presetOptions(v).shotOnLabel = QStringLiteral("Shot on");
             v.configuration.showsCameraMaker = v.configuration.showsCameraModel = v.configuration.showsLensModel =
                 false;
         },
         {QStringLiteral("Shot on  "), kExposure, QStringLiteral("Lisbon")},
         {1, 1, 1}},
        {"CompactWithoutExposure",
         compact,
         [](auto& v) { v.configuration.showsExposure = false; },
         {kHeading, QStringLiteral("Lisbon")},
         {1, 1}},
        {"WideWithoutExposure",
         wide,
         [](auto& v) { v.configuration.showsExposure = false; },
         {kHeading, QStringLiteral("Lisbon")},
         {1, 1}},
        {"CompactHiddenLocationStaysInPlace",
         compact,
         [](auto& v) { v.configuration.showsLocation = false; },
         {kHeading, kExposure, QString()},
         {1, 1, 0}},
        {"WideHalfAlphaDimsTheLocationOnly",
         wide,
         [](auto& v) { presetOptions(v).textAlpha = 0.5; },
         {kHeading, kExposure, QStringLiteral("Lisbon")},
         {1, 1, 0.5}},
        {"ExposureWithoutValues",
         wide,
         [](auto& v) {
             // Missing values differ from the switch: with showsExposure on, the exposure text
             // stays in the row with an empty string, whereas switching it off removes the node.
             auto& m = v.photo.metadata;
             m.iso.reset(), m.aperture.reset(), m.shutter.reset(), m.focalLength.reset();
         },
         {kHeading, QString(), QStringLiteral("Lisbon")},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto view = shotOnComposition(FramePreset::shotLine);
        c.change(view);
        const auto texts = dumpedTexts(dumpOf(view, c.size));
        // The loop indexes the expected texts and opacities by the number of dumped texts, so a
        // different count must stop the test.
        ASSERT_EQ(texts.size(), c.texts.size()) << c.name;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i]) << c.name << " #" << i;
            EXPECT_NEAR(texts[i].opacity, c.opacities[i], 1e-9) << c.name << " #" << i;
        }
    }
}

TEST_F(ShotLineTemplateTest, ColoursAndTheCaptionFont)
{
    for (const QSizeF size : {QSizeF(2304, 4096), QSizeF(4096, 2731)}) {
        auto view = shotOnComposition(FramePreset::shotLine);
        presetOptions(view).textColor = QStringLiteral("#12ab34");
        // A caption font other than Barlow shows which texts follow the option: the heading and
        // the exposure must stay in Barlow regardless.
        view.configuration.captionFont = framemodel::TextFontFamily::digital7;
        const auto dump = dumpOf(view, size);
        std::map<std::string, std::string> families;
        for (const auto& node : nodesOfKind(dump, "text")) {
            EXPECT_EQ(node.value("color", std::string()), "#12ab34");
            // Keyed by source text, so that the family of a particular row can be looked up after
            // the loop.
            families[node.value("sourceText", std::string())] = node.value("fontFamily", std::string());
        }
        // Faces are named with their weight ("Barlow Thin"): compare the family's first word.
        const auto family = [&families](const QString& text) {
            return QString::fromStdString(families[text.toStdString()]).section(QLatin1Char(' '), 0, 0);
        };
        EXPECT_EQ(family(kHeading), QStringLiteral("Barlow"));
        EXPECT_EQ(family(kExposure), QStringLiteral("Barlow"));
        EXPECT_NE(family(QStringLiteral("Lisbon")), QStringLiteral("Barlow"));

        // A colour name is not accepted, even one that Qt knows; the texts turn black instead of
        // keeping an earlier colour.
        presetOptions(view).textColor = QStringLiteral("teal");
        for (const auto& node : nodesOfKind(dumpOf(view, size), "text"))
            EXPECT_EQ(node.value("color", std::string()), "#000000");
    }
}

TEST_F(ShotLineTemplateTest, NarrowAreaGivesTheLocationAPointWideFrame)
{
    auto view = shotOnComposition(FramePreset::shotLine);
    // The reference keeps the scale at 1, so the two margins of 70 exceed the width of 120. The
    // location's width would be 120 - 140 = -20 and is held at 1 instead.
    view.layoutReferenceSize = QSizeF(4096, 4096);
    const auto location = findText(dumpOf(view, {120, 100}), QStringLiteral("Lisbon"));
    ASSERT_TRUE(location);
    EXPECT_NEAR(location->containerWidth, 1, 0.01);
}

TEST_F(ShotLineTemplateTest, RenderHasAWhiteBarUnderThePhoto)
{
    auto view = shotOnComposition(FramePreset::shotLine);
    view.image = flatPhoto(300, 200);
    view.configuration.fitsPhoto = false;
    const QImage shown = view::renderImage(view.body(), {1024, 683}); // scale 0.25: a 50-point bar
    // The bar begins at 683 - 50 = 633. The check stops at row 630 and the next one starts at 634,
    // which leaves the boundary rows out.
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 1024, 630), kFlatPhotoColour));
    EXPECT_TRUE(isFlat(shown, QRect(0, 634, 1024, 3), Qt::white));
    // The row of text is centred at 658, so this strip crosses the letters and cannot be plain
    // white.
    EXPECT_FALSE(isFlat(shown, QRect(0, 645, 1024, 20), Qt::white));
}

} // namespace
