/*
 * Checks where the data bar puts its exposure readouts and its location label, and how the options
 * change their size, colour and opacity. Compositions come from the shared fixture, get their
 * options changed, and are dumped on a canvas mostly 4096 units wide, so that design units equal
 * points. Readouts are centred in the bar at the bottom; the label hangs in a row above it.
 */
#include "templates/infobar/DataBar.h"

#include "InfoBarFixtures.h"

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class DataBarReadoutsTest : public InfoBarTest {};

constexpr double W = 4096, H = 3072;

// With n items, item i (from 1) is centred at i / (n + 1) of the readout width. Compact mode uses
// the middle half of the canvas, so the first of four stands at 0.25 + 0.5 × 1/5 = 0.35. The
// centre line is half the bar height, and the bar is at least 100 units: a padding of 40 gives 50,
// one of 300 gives 150.
TEST_F(DataBarReadoutsTest, ReadoutsStandOnEvenStepsOfTheReadoutWidth)
{
    struct Case {
        const char* name;
        bool compact;
        bool onlyIso;
        double paddingBottom;
        std::vector<double> fractions; // of W, in item order
        double dropFromBottom; // centre line above the bottom edge
    };
    const Case cases[] = {
        {"four across the width", false, false, 100, {0.2, 0.4, 0.6, 0.8}, 50},
        {"four in the middle half", true, false, 100, {0.35, 0.45, 0.55, 0.65}, 50},
        {"one in the middle", false, true, 100, {0.5}, 50},
        {"floor of the bar", false, false, 40, {0.2, 0.4, 0.6, 0.8}, 50},
        {"tall bar", false, false, 300, {0.2, 0.4, 0.6, 0.8}, 150},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::dataBar);
        // An exposure value without content produces no item, so clearing three of the four leaves
        // ISO alone, in the middle.
        if (c.onlyIso) {
            view.photo.metadata.aperture.reset();
            view.photo.metadata.shutter.reset();
            view.photo.metadata.focalLength.reset();
        }
        storedOptions(view).compact = c.compact;
        storedOptions(view).paddingBottom = c.paddingBottom;
        const QStringList items = view.exposureParts();
        // Must stop the test on a mismatch, since the loop below indexes the fractions by item.
        ASSERT_EQ(size_t(items.size()), c.fractions.size()) << c.name;
        const auto texts = textsOf(view, {W, H});
        for (int i = 0; i < items.size(); ++i) {
            const DumpedText readout = textNamed(texts, items[i]);
            EXPECT_NEAR(readout.centre.x(), W * c.fractions[size_t(i)], 0.01) << c.name << " " << i;
            EXPECT_NEAR(readout.centre.y(), H - c.dropFromBottom, 0.5) << c.name << " " << i;
            EXPECT_NEAR(readout.pointSize, 70, 0.01);
        }
    }
}

TEST_F(DataBarReadoutsTest, ItemsReadInApertureShutterIsoFocalOrder)
{
    auto view = infoBarComposition(FramePreset::dataBar);
    view.photo.metadata.aperture = 2.0;
    view.photo.metadata.shutter = QStringLiteral("1/125");
    // A whole aperture loses its decimals: 2.0 reads F2.
    EXPECT_EQ(view.exposureParts(), QStringList({"F2", "1/125", "ISO 200", "35 mm"}));
    // Three items in the compact middle half: 0.375, 0.5 and 0.625 of the width.
    view.photo.metadata.focalLength.reset();
    storedOptions(view).compact = true;
    const auto texts = textsOf(view, {W, H});
    EXPECT_NEAR(textNamed(texts, QStringLiteral("F2")).centre.x(), 0.375 * W, 0.01);
    EXPECT_NEAR(textNamed(texts, QStringLiteral("1/125")).centre.x(), 0.5 * W, 0.01);
    EXPECT_NEAR(textNamed(texts, QStringLiteral("ISO 200")).centre.x(), 0.625 * W, 0.01);
}

TEST_F(DataBarReadoutsTest, LocationLabelHangsBelowTheTopOfTheBand)
{
    struct Case {
        const char* name;
        double fontSize;
        bool compact;
        double labelSize;
        double centreAboveBottom;
        double frameWidth;
    };
    // The label is 0.55 of the readout size, 0.55 × 70 = 38.5, but never under 24: size 30 would
    // give 16.5. Its centre is measured from the band top, 172 - 28 = 144 by default and 196 -
    // 40.8 at size 120, where the row is taller. The frame is the readout width less 80, and stays
    // centred when compact.
    const Case cases[] = {
        {"defaults", 70, false, 38.5, 144, W - 80},
        {"small text keeps the floors", 30, false, 24, 172 - 28, W - 80},
        {"large text", 120, false, 66, 196 - 40.8, W - 80},
        {"compact narrows the frame", 70, true, 38.5, 144, W / 2 - 80},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::dataBar);
        storedOptions(view).fontSize = c.fontSize;
        storedOptions(view).compact = c.compact;
        const DumpedText label = textNamed(textsOf(view, {W, H}), QStringLiteral("Lisbon"));
        EXPECT_NEAR(label.pointSize, c.labelSize, 0.01) << c.name;
        EXPECT_NEAR(label.centre.y(), H - c.centreAboveBottom, 0.5) << c.name;
        EXPECT_NEAR(label.centre.x(), W / 2, 0.5) << c.name;
        EXPECT_NEAR(label.containerWidth, c.frameWidth, 0.01) << c.name;
        // Keeps # and six digits, so an alpha suffix on the dumped colour does not matter.
        EXPECT_EQ(label.colour.toLower().left(7), "#ffffff");
    }
}

TEST_F(DataBarReadoutsTest, SwitchesAndOpacity)
{
    auto view = infoBarComposition(FramePreset::dataBar);
    storedOptions(view).textAlpha = 0.5;
    view.configuration.captionFont = framemodel::TextFontFamily::pretendard;
    auto dump = dumpOf(view, {W, H});
    auto texts = dumpedTexts(dump);
    EXPECT_DOUBLE_EQ(textNamed(texts, QStringLiteral("ISO 200")).opacity, 0.5);
    EXPECT_DOUBLE_EQ(textNamed(texts, QStringLiteral("Lisbon")).opacity, 0.5);
    // The caption font reaches the label only; the readouts keep weight 500, the label 400.
    EXPECT_NE(textNode(dump, QStringLiteral("Lisbon"))["fontFamily"],
              textNode(dump, QStringLiteral("ISO 200"))["fontFamily"]);
    EXPECT_EQ(textNode(dump, QStringLiteral("ISO 200"))["weight"], textNode(dump, QStringLiteral("F2.8"))["weight"]);

    // No exposure: only the label stands in the band; no location: the label is transparent.
    view.configuration.showsExposure = false;
    view.configuration.showsLocation = false;
    texts = textsOf(view, {W, H});
    // The label's text node remains even without a location; its emptiness and zero opacity are
    // what hide it.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.isEmpty());
    EXPECT_DOUBLE_EQ(texts[0].opacity, 0);
}

TEST_F(DataBarReadoutsTest, LongReadoutKeepsItsNaturalSize)
{
    auto view = infoBarComposition(FramePreset::dataBar);
    view.photo.metadata.shutter = QStringLiteral("1/8000 second exposure with a very long description");
    const DumpedText readout = textNamed(textsOf(view, {1024, 768}), *view.photo.metadata.shutter);
    // The canvas is a quarter of 4096, so size 70 becomes 17.5 points, and one of four steps is
    // 1024 / 5 = 204.8 points.
    EXPECT_NEAR(readout.pointSize, 70.0 / 4, 0.01);
    EXPECT_GT(readout.width, 1024 / 5.0); // wider than its step: overlaps rather than shrinks
}

} // namespace
