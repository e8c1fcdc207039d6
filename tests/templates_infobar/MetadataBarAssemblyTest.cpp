/*
 * Checks where the metadata bar's four texts land, how large they are and how the options style
 * them. The tests build a composition, change its configuration or stored options, dump the
 * laid-out tree at a given size and compare the dumped texts with worked-out geometry. Figures are
 * in design units when the long side is 4096, since the scale is then 1. The texts dump in a fixed
 * order, exposure, camera, date, location, and the tests that read them by index depend on it.
 */
#include "templates/infobar/MetadataBar.h"

#include "InfoBarFixtures.h"

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class MetadataBarAssemblyTest : public InfoBarTest {};

// These double as lookup keys for textNamed and textNode, so the four-space separators have to
// match the dumped text exactly.
const QString kExposure = QStringLiteral("ISO 200    35 mm    F2.8    1/250");
const QString kCamera = QStringLiteral("Acme    Model X    Lens 35mm F1.4");

// Measures from the drawn width, not containerWidth: a text narrower than its column reports its
// own edge, which is what reveals the alignment inside the column.
double leftOf(const DumpedText& t)
{
    return t.centre.x() - t.width / 2;
}
double rightOf(const DumpedText& t)
{
    return t.centre.x() + t.width / 2;
}
double topOf(const DumpedText& t)
{
    return t.centre.y() - t.height / 2;
}
double bottomOf(const DumpedText& t)
{
    return t.centre.y() + t.height / 2;
}

TEST_F(MetadataBarAssemblyTest, WideRowAndLocationLine)
{
    struct Case {
        const char* name;
        QSizeF size;
        double paddingLeft, paddingRight, paddingBottom, fontSize;
        // Written out rather than computed in the loop: 0.62 × fontSize with a floor of 24. So 50
        // gives 31 and 100 gives 62, while 30 would give 18.6 and is raised to 24.
        double locationSize;
    };
    const Case cases[] = {
        {"defaults", {4096, 2731}, 50, 50, 150, 50, 31},
        {"uneven side paddings", {4096, 2731}, 20, 80, 150, 50, 31},
        {"small text keeps the location floor", {4096, 4096}, 50, 50, 150, 30, 24},
        {"large text", {4096, 2731}, 50, 50, 200, 100, 62},
        {"no band", {4096, 2731}, 50, 50, 0, 50, 31},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::metadataBar);
        auto& o = storedOptions(view);
        o.paddingLeft = c.paddingLeft;
        o.paddingRight = c.paddingRight;
        o.paddingBottom = c.paddingBottom;
        o.fontSize = c.fontSize;
        const double W = c.size.width(), H = c.size.height();
        const auto texts = textsOf(view, c.size);
        const DumpedText exposure = textNamed(texts, kExposure);
        const DumpedText camera = textNamed(texts, kCamera);
        const DumpedText date = textNamed(texts, view.takenAtText());
        const DumpedText location = textNamed(texts, QStringLiteral("Lisbon"));
        // The row is centred in the bottom band, by default at 2731 - 150 / 2 = 2656. With no band
        // this is the bottom edge itself, 2731.
        const double rowCentre = H - c.paddingBottom / 2;
        // paddingLeft counts on both sides, so uneven paddings still give three equal columns:
        // (4096 - 2 × 20) / 3 = 1352.
        const double third = (W - 2 * c.paddingLeft) / 3;
        for (const DumpedText& column : {exposure, camera, date}) {
            EXPECT_NEAR(column.centre.y(), rowCentre, 0.5) << c.name;
            EXPECT_NEAR(column.containerWidth, third, 0.01) << c.name;
            EXPECT_NEAR(column.pointSize, c.fontSize, 0.01) << c.name;
        }
        EXPECT_NEAR(leftOf(exposure), c.paddingLeft, 0.5) << c.name;
        EXPECT_NEAR(camera.centre.x(), W / 2, 0.5) << c.name;
        // The right end of the row uses paddingLeft as well: in the uneven case the date ends at
        // 4096 - 20 = 4076, but the location at 4096 - 80 = 4016.
        EXPECT_NEAR(rightOf(date), W - c.paddingLeft, 0.5) << c.name;
        // The location ends paddingRight from the edge and hangs 0.75 × fontSize below the row.
        EXPECT_NEAR(location.pointSize, c.locationSize, 0.01) << c.name;
        EXPECT_NEAR(location.centre.y(), rowCentre + 0.75 * c.fontSize, 0.5) << c.name;
        EXPECT_NEAR(rightOf(location), W - c.paddingRight, 0.5) << c.name;
        // The location's box is a third of the full width less paddingRight, by default 1365.33 -
        // 50 = 1315.33, and so differs from the columns' 1332.
        EXPECT_NEAR(location.containerWidth, W / 3 - c.paddingRight, 0.01) << c.name;
    }
}

TEST_F(MetadataBarAssemblyTest, WideColumnsKeepTheirThirdsWhenTextsAreEmptyOrLong)
{
    auto view = infoBarComposition(FramePreset::metadataBar);
    view.configuration.showsExposure = false;
    view.photo.metadata.captureDate.reset();
    view.configuration.metadataOverrides.lens =
        QStringLiteral("An Extraordinarily Long Lens Name That Goes On And On 24-70mm");
    // Texts and raw nodes come from one dump, because the line count is read from the node that
    // the dumped camera text leads to.
    const auto dump = dumpOf(view, {4096, 2731});
    const auto texts = dumpedTexts(dump);
    // Three columns and the location line, the two empty columns still in place.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[0].text.isEmpty());
    EXPECT_TRUE(texts[2].text.isEmpty());
    const DumpedText camera = texts[1];
    EXPECT_NEAR(camera.containerWidth, 3996.0 / 3, 0.01);
    EXPECT_NEAR(camera.centre.x(), 2048, 0.5);
    EXPECT_LE(camera.width, 3996.0 / 3 + 0.01);
    // A long line may shrink to 0.28 of its size, here 50 × 0.28 = 14, to fit the column's 3996 /
    // 3 = 1332 units, but it must not wrap.
    EXPECT_GE(camera.pointSize, 50 * 0.28 - 0.01);
    EXPECT_EQ(textNode(dump, camera.text)["lines"], 1);
}

// Weight and caption font reach the three columns, while textAlpha reaches the location alone,
// which keeps weight 400 and a font family of its own.
TEST_F(MetadataBarAssemblyTest, OptionsStyleEveryColumnAlikeButAlphaOnlyTheLocation)
{
    auto view = infoBarComposition(FramePreset::metadataBar);
    auto& o = storedOptions(view);
    o.textAlpha = 0.5;
    o.fontWeight = 700;
    o.textColor = QStringLiteral("#ff8800");
    view.configuration.captionFont = framemodel::TextFontFamily::pretendard;
    const auto dump = dumpOf(view, {1024, 683}); // scale 0.25
    for (const QString& column : {kExposure, kCamera, view.takenAtText()}) {
        const auto node = textNode(dump, column);
        EXPECT_EQ(node["weight"], 700) << column.toStdString();
        // Compares just the leading "#rrggbb", so an alpha part after it would make no difference.
        EXPECT_EQ(node["color"].get<std::string>().substr(0, 7), "#ff8800");
        EXPECT_DOUBLE_EQ(node["opacity"].get<double>(), 1);
        // The default 50 at scale 0.25.
        EXPECT_NEAR(node["pointSize"].get<double>(), 12.5, 0.01);
        EXPECT_EQ(node["fontFamily"], textNode(dump, kExposure)["fontFamily"]);
    }
    const auto location = textNode(dump, QStringLiteral("Lisbon"));
    EXPECT_DOUBLE_EQ(location["opacity"].get<double>(), 0.5);
    EXPECT_EQ(location["weight"], 400);
    EXPECT_NE(location["fontFamily"], textNode(dump, kExposure)["fontFamily"]);

    view.configuration.showsLocation = false;
    const auto hidden = dumpedTexts(dumpOf(view, {1024, 683}));
    EXPECT_TRUE(hidden.back().text.isEmpty());
    // Hiding wins over the 0.5 still stored in textAlpha, and the node stays last in the dump.
    EXPECT_DOUBLE_EQ(hidden.back().opacity, 0);
}

// At 2731 wide the bar is compact: exposure and camera take a full row each, date and location
// share the third. With side margins of 70 a full row is 2731 - 140 = 2591 wide; the shared row
// also loses a gap of 40, which leaves each half 1275.5.
TEST_F(MetadataBarAssemblyTest, CompactStackCentresThreeRowsInTheBand)
{
    constexpr double W = 2731, H = 4096; // 2:3 at scale 1
    auto view = infoBarComposition(FramePreset::metadataBar);
    storedOptions(view).textAlpha = 0.5;
    const auto texts = textsOf(view, {W, H});
    const DumpedText exposure = textNamed(texts, kExposure);
    const DumpedText camera = textNamed(texts, kCamera);
    const DumpedText date = textNamed(texts, view.takenAtText());
    const DumpedText location = textNamed(texts, QStringLiteral("Lisbon"));

    EXPECT_NEAR(exposure.containerWidth, W - 140, 0.01);
    EXPECT_NEAR(camera.containerWidth, W - 140, 0.01);
    EXPECT_NEAR(date.containerWidth, (W - 140 - 40) / 2, 0.01);
    EXPECT_NEAR(location.containerWidth, (W - 140 - 40) / 2, 0.01);
    EXPECT_NEAR(leftOf(exposure), 70, 0.5);
    EXPECT_NEAR(leftOf(camera), 70, 0.5);
    EXPECT_NEAR(leftOf(date), 70, 0.5);
    EXPECT_NEAR(rightOf(location), W - 70, 0.5);
    EXPECT_NEAR(topOf(camera) - bottomOf(exposure), 16, 0.5);
    EXPECT_NEAR(date.centre.y(), location.centre.y(), 0.5);
    // Centred in the 340-unit band.
    const double bottom = std::max(bottomOf(date), bottomOf(location));
    EXPECT_NEAR((topOf(exposure) + bottom) / 2, H - 170, 0.5);

    EXPECT_NEAR(exposure.pointSize, 50, 0.01);
    // The date is 0.72 × fontSize, again with a floor of 24.
    EXPECT_NEAR(date.pointSize, 36, 0.01);
    EXPECT_NEAR(location.pointSize, 31, 0.01);
    EXPECT_DOUBLE_EQ(location.opacity, 0.5);
    EXPECT_DOUBLE_EQ(date.opacity, 1);
}

TEST_F(MetadataBarAssemblyTest, CompactEntriesStayWhenEmpty)
{
    struct Case {
        const char* name;
        bool showsExposure, showsDate, showsLocation;
        // At fontSize 30 the date would be 21.6 and the location 18.6, so both floors of 24 apply.
        double dateSize, locationSize;
        double fontSize;
    };
    const Case cases[] = {
        {"exposure hidden", false, true, true, 36, 31, 50},
        {"date hidden", true, false, true, 36, 31, 50},
        {"small text keeps both floors", true, true, false, 24, 24, 30},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::metadataBar);
        view.configuration.showsExposure = c.showsExposure;
        view.configuration.showsDate = c.showsDate;
        view.configuration.showsLocation = c.showsLocation;
        storedOptions(view).fontSize = c.fontSize;
        const auto texts = textsOf(view, {2048, 4096});
        // Ends the test if an entry has dropped out, before the indexes below could run past the
        // end or name the wrong text.
        ASSERT_EQ(texts.size(), 4u) << c.name;
        EXPECT_EQ(texts[0].text.isEmpty(), !c.showsExposure) << c.name;
        EXPECT_NEAR(texts[0].pointSize, c.fontSize, 0.01) << c.name;
        EXPECT_NEAR(texts[2].pointSize, c.dateSize, 0.01) << c.name;
        EXPECT_NEAR(texts[3].pointSize, c.locationSize, 0.01) << c.name;
        EXPECT_DOUBLE_EQ(texts[3].opacity, c.showsLocation ? 1 : 0) << c.name;
        // The location keeps the right share whether or not the date is there.
        if (c.showsLocation) {
            EXPECT_NEAR(rightOf(texts[3]), 2048 - 70, 0.5) << c.name;
        }
    }
}

} // namespace
