/*
 * Checks the rows of the nightSky preset: the heading, the two detail rows with the rule between
 * them, and the small marks under the photo. Tests start from a view, alter its metadata or
 * options, and dump it again, because a dump is a snapshot that does not follow later changes. The
 * six texts keep fixed indices, with empty strings standing in for missing values. Rule and marks
 * are plain rectangles, told apart by their opacities of 0.7 and 0.62.
 */
#include "NightTestSupport.h"

#include "templates/night/NightTemplate.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using platform::json::Json;

namespace {

// Separator between values, with two spaces on either side of the dot. It must match the
// template's own exactly, since whole strings are compared.
const QString kDot = QStringLiteral("  \u00b7  ");

TEST(NightSkyRowsTest, HeadingShowsTheTopLabelLeftAndTheLabelRight)
{
    auto view = nightView(FramePreset::nightSky);
    const double W = 4096, H = 2731;
    auto dump = dumpOf(view, {W, H});
    auto heading = findText(dump, QStringLiteral("NIGHT SKY"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->colour, QStringLiteral("#dce8f5"));
    EXPECT_NEAR(heading->pointSize, 52, 0.01);

    // The right-hand label needs a text of its own here so that findText can locate it.
    storedOptions(view).label = QStringLiteral("ORION");
    dump = dumpOf(view, {W, H});
    const auto label = findText(dump, QStringLiteral("ORION"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->colour, QStringLiteral("#8294a8"));
    EXPECT_NEAR(label->pointSize, 46, 0.01);
    // The label ends at the right inset, 4096 - 170 = 3926, and is centred in the 170 deep top
    // band at 85.
    EXPECT_NEAR(label->centre.x() + label->width / 2, W - 170, 0.01);
    EXPECT_NEAR(label->centre.y(), 85, 0.01);
}

// The separator appears only when both parts exist. The placeholder for an unrecorded place counts
// as no location, and switching the location off drops the coordinates too, even though the photo
// has them.
TEST(NightSkyRowsTest, PlaceTextJoinsLocationAndCoordinates)
{
    const QString coordinates = QStringLiteral("38°43′N · 9°08′W");
    struct Case {
        const char* name;
        bool showsLocation;
        QString location;
        bool hasCoordinate;
        QString expected;
    };
    const Case cases[] = {
        {"both", true, QStringLiteral("Lisbon"), true, QStringLiteral("Lisbon") + kDot + coordinates},
        {"coordinates alone", true, QString(), true, coordinates},
        {"placeholder location", true, QStringLiteral("未记录地点"), true, coordinates},
        {"location alone", true, QStringLiteral("Lisbon"), false, QStringLiteral("Lisbon")},
        {"location switched off", false, QStringLiteral("Lisbon"), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = nightView(FramePreset::nightSky);
        view.configuration.showsLocation = c.showsLocation;
        view.photo.metadata.location = c.location;
        if (!c.hasCoordinate) view.photo.metadata.coordinate.reset();
        const auto texts = dumpedTexts(dumpOf(view, {4096, 2731}));
        // heading left, heading right, place, date, exposure, camera
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[2].text, c.expected);
        // The date keeps its place at the right whatever the place text holds.
        EXPECT_EQ(texts[3].text, view.takenAtText());
        EXPECT_NEAR(texts[3].centre.x() + texts[3].width / 2, 4096 - 170, 0.01);
        // Holds for an empty place text as well: it still starts at the left inset, which is what
        // keeps the date pushed to the right.
        EXPECT_NEAR(texts[2].centre.x() - texts[2].width / 2, 170, 0.01);
    }
}

TEST(NightSkyRowsTest, LocationRunTakesTheCaptionFontAndCoordinatesTheTemplateFont)
{
    auto view = nightView(FramePreset::nightSky);
    // A caption font different from the template's makes it visible which runs follow it.
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    const auto leaves = textLeaves(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(leaves.size(), 6u);
    const Json& runs = leaves[2]["runs"];
    // One text made of three runs: location, separator and coordinates. The separator shares the
    // coordinates' font, so the change of face falls directly after the place name.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]["text"], "Lisbon");
    EXPECT_EQ(runs[1]["text"], kDot.toStdString());
    EXPECT_EQ(runs[1]["fontFamily"], runs[2]["fontFamily"]);
    EXPECT_NE(runs[0]["fontFamily"], runs[2]["fontFamily"]);
    EXPECT_EQ(runs[2]["fontFamily"], leaves[3]["fontFamily"]); // the template's own face, like the date
    // The runs may differ in font alone; colour and weight stay common so that the line reads as
    // one.
    for (const auto& run : runs) {
        EXPECT_EQ(run["color"], "#dce8f5");
        EXPECT_EQ(run["weight"], 500);
    }
}

TEST(NightSkyRowsTest, SecondRowShowsExposureAndCamera)
{
    auto view = nightView(FramePreset::nightSky);
    auto texts = dumpedTexts(dumpOf(view, {4096, 2731}));
    ASSERT_EQ(texts.size(), 6u);
    // The values come in the order ISO, focal length, aperture, shutter.
    EXPECT_EQ(texts[4].text,
              QStringLiteral("ISO 3200") + kDot + QStringLiteral("23 mm") + kDot + QStringLiteral("F2") + kDot +
                  QStringLiteral("8s"));
    EXPECT_NEAR(texts[4].pointSize, 54, 0.01);
    EXPECT_EQ(texts[4].colour, QStringLiteral("#dce8f5"));
    EXPECT_EQ(texts[5].text, QStringLiteral("FUJIFILM X100V 23mm F2"));
    EXPECT_EQ(texts[5].colour, QStringLiteral("#8294a8"));
    EXPECT_NEAR(texts[5].pointSize, 40, 0.01);
    // The date of the first row is in the accent colour.
    EXPECT_EQ(texts[3].colour, QStringLiteral("#8294a8"));

    // The exposure switch empties its own text and leaves the camera line beside it untouched.
    view.configuration.showsExposure = false;
    texts = dumpedTexts(dumpOf(view, {4096, 2731}));
    EXPECT_TRUE(texts[4].text.isEmpty());
    EXPECT_EQ(texts[5].text, QStringLiteral("FUJIFILM X100V 23mm F2"));
}

TEST(NightSkyRowsTest, RuleSeparatesTheRowsAtPartialOpacity)
{
    for (const double W : {4096.0, 1024.0}) {
        SCOPED_TRACE(W);
        const auto view = nightView(FramePreset::nightSky);
        // Scale relative to the reference width of 4096: 1 for the first width and 0.25 for the
        // second.
        const double s = W / 4096;
        const auto dump = dumpOf(view, {W, W * 2 / 3});
        const auto texts = dumpedTexts(dump);
        ASSERT_EQ(texts.size(), 6u);
        std::optional<QRectF> rule;
        for (const auto& rect : rectangles(dump))
            if (std::abs(rect["opacity"].get<double>() - 0.7) < 1e-9) rule = frameOf(rect);
        ASSERT_TRUE(rule);
        // At 1024 the rule would be 2 × 0.25 = 0.5 high and is raised to 1. Its width still
        // scales: 1024 - 340 × 0.25 = 939.
        EXPECT_NEAR(rule->height(), std::max(2 * s, 1.0), 1e-9);
        EXPECT_NEAR(rule->width(), W - 340 * s, 0.01);
        // 28 × s between the first row, the rule and the second row.
        const double firstBottom = texts[3].centre.y() + texts[3].height / 2;
        EXPECT_NEAR(rule->top() - firstBottom, 28 * s, 0.5);
        // Measured at the exposure, whose larger type, 54 against 40 for the camera, reaches
        // highest in the second row.
        EXPECT_NEAR(texts[4].centre.y() - texts[4].height / 2 - rule->bottom(), 28 * s, 0.5);
    }
}

TEST(NightSkyRowsTest, MarksIgnoreMetadataAndScaleWithTheCanvas)
{
    struct Case {
        double W, H;
        double width, outer, inner, y;
    };
    // The marks are centred 26 × s below the photo's lower edge: 3072 - 420 + 26 = 2678. On the
    // small canvas the lengths scale to 10.5 and 6, but the width stops at 1 instead of 0.5.
    const Case cases[] = {
        {4096, 3072, 2, 42, 24, 2678},
        {1024, 768, 1, 10.5, 6, 768 - 105 + 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        auto view = templateComposition(FramePreset::nightSky); // no metadata at all
        view.photo.metadata = {};
        std::vector<QRectF> marks;
        for (const auto& rect : rectangles(dumpOf(view, {c.W, c.H})))
            if (std::abs(rect["opacity"].get<double>() - 0.62) < 1e-9) marks.push_back(frameOf(rect));
        ASSERT_EQ(marks.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(marks[i].width(), c.width, 1e-9);
            // The first and last marks are the long ones; the three between them are short.
            EXPECT_NEAR(marks[i].height(), (i == 0 || i == 4) ? c.outer : c.inner, 1e-9);
            EXPECT_NEAR(marks[i].center().y(), c.y, 1e-9);
        }
    }
}

TEST(NightSkyRowsTest, LongTextShrinksBeforeItIsCut)
{
    auto view = nightView(FramePreset::nightSky);
    // Three hundred wide letters overflow the row even at the smallest scale, so both stages are
    // reached: shrinking to 0.28, then cutting on a single line.
    storedOptions(view).topLabel = QString(300, QLatin1Char('W'));
    const auto leaves = textLeaves(dumpOf(view, {4096, 2731}));
    ASSERT_FALSE(leaves.empty());
    EXPECT_NEAR(leaves[0]["scale"].get<double>(), 0.28, 1e-6);
    EXPECT_TRUE(leaves[0]["truncated"].get<bool>());
    EXPECT_EQ(leaves[0]["lines"].get<int>(), 1);
}

} // namespace
