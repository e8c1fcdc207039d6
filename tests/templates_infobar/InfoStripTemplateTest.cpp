/*
 * Checks the info strip below the photo: the choice between its compact and wide arrangement, the
 * widths and sizes of its texts, their wording, colours and vertical position. Nearly every test
 * builds a composition with a maker that has no logo, so the maker mark appears as text and can be
 * found in the dump. Canvas sizes choose the arrangement: those at least 2800 units wide give the
 * wide columns, the narrower portraits the compact rows. Most have a long side of 4096, which
 * makes design units equal to points.
 */
#include "templates/infobar/InfoStrip.h"

#include "InfoBarFixtures.h"

using namespace borealith;
using namespace borealith::testing;
using composition::FrameCompositionView;
using framemodel::FramePreset;

namespace {

class InfoStripTemplateTest : public InfoBarTest {
protected:
    // A photo whose maker has no logo, so the mark is the maker's name.
    static FrameCompositionView composition(const QString& camera = QStringLiteral("Acme Model X"))
    {
        FrameCompositionView view;
        view.photo.filename = QStringLiteral("IMG_0001.JPG");
        view.photo.metadata.camera = camera;
        // Everything after the first space, so "Acme Model X" gives the code "Model X" and leaves
        // Acme as the maker.
        view.photo.metadata.cameraCode = camera.section(QLatin1Char(' '), 1);
        view.photo.metadata.lens = QStringLiteral("Lens 35mm F1.4");
        view.photo.metadata.iso = 200;
        view.photo.metadata.aperture = 2.8;
        view.photo.metadata.shutter = QStringLiteral("1/250");
        view.photo.metadata.focalLength = 35;
        view.photo.metadata.location = QStringLiteral("Lisbon");
        view.configuration.preset = FramePreset::info;
        // With no date and no signature the caption starts out empty; the caption test fills it
        // through its options.
        view.configuration.showsDate = false;
        view.configuration.showsLocation = true;
        return view;
    }
};

TEST_F(InfoStripTemplateTest, CompactRuleFollowsProportionAndWidth)
{
    struct Case {
        double width, height;
        bool compact;
    };
    // The limit is 2800 units and is exclusive: 2800 is still wide, 2799.9 is compact.
    const Case cases[] = {
        {2731, 4096, true},  {3072, 4096, false},  {4096, 4096, false}, {4096, 2731, false},
        {2800, 4096, false}, {2799.9, 4096, true}, {2048, 4096, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(templates::infobar::isCompactInfoStrip(1, c.width, c.height), c.compact)
            << c.width << "×" << c.height;
    // The rule is in design units: a 700-point-wide portrait at scale 0.25 is 2800 units wide.
    EXPECT_FALSE(templates::infobar::isCompactInfoStrip(0.25, 700, 1024));
    // 699 / 0.25 = 2796 units, just under the limit.
    EXPECT_TRUE(templates::infobar::isCompactInfoStrip(0.25, 699, 1024));
}

TEST_F(InfoStripTemplateTest, CompactRowsShareTheWidthBesideTheMark)
{
    struct Case {
        std::optional<bool> showsMakerLogo;
        double exposureWidth;
    };
    // Leaving the logo switch unset counts as showing the mark. The mark stands in the exposure
    // row only: hiding it frees 198 units, 99 of them for the exposure text (831 + 99 = 930),
    // while the lens row keeps 930 either way.
    for (const Case c : {Case{std::nullopt, 831}, Case{false, 930}}) {
        FrameCompositionView view = composition();
        view.configuration.showsMakerLogo = c.showsMakerLogo;
        const auto all = textsOf(view, {2048, 4096});
        EXPECT_NEAR(textNamed(all, QStringLiteral("ISO 200 · 35 mm · F2.8 · 1/250")).containerWidth, c.exposureWidth,
                    0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lens 35mm F1.4")).containerWidth, 930, 0.01);
        // Compact type sizes are a set of their own and not a scaled copy of the wide ones: at the
        // same scale the lens line is 56 here and 70 in the wide columns, while the location is
        // larger here, 42 against 38.
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lens 35mm F1.4")).pointSize, 56, 0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("ISO 200 · 35 mm · F2.8 · 1/250")).pointSize, 68, 0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lisbon")).pointSize, 42, 0.01);
    }
}

TEST_F(InfoStripTemplateTest, WideColumnsShareTheWidthBesideTheLogoSlot)
{
    struct Case {
        std::optional<bool> showsMakerLogo;
        double columnWidth;
    };
    // The logo slot stands beside both columns, so hiding it widens both alike, by 171 units: 1752
    // + 171 = 1923.
    for (const Case c : {Case{true, 1752}, Case{false, 1923}}) {
        FrameCompositionView view = composition();
        view.configuration.showsMakerLogo = c.showsMakerLogo;
        const auto all = textsOf(view, {4096, 2048});
        EXPECT_NEAR(textNamed(all, QStringLiteral("ISO 200 · 35 mm · F2.8 · 1/250")).containerWidth, c.columnWidth,
                    0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lens 35mm F1.4")).containerWidth, c.columnWidth, 0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lens 35mm F1.4")).pointSize, 70, 0.01);
        EXPECT_NEAR(textNamed(all, QStringLiteral("Lisbon")).pointSize, 38, 0.01);
    }
}

TEST_F(InfoStripTemplateTest, CameraLineLeavesTheMakerToTheMarkOnlyWithTheBuiltInLine)
{
    struct Case {
        std::optional<bool> showsMakerLogo;
        QString template2;
        QString cameraLine;
        bool makerText;
    };
    // With the mark shown, the built-in template drops the maker so that it is not printed twice.
    // A reordered template is the user's own choice and is printed in full, even beside the mark.
    // With the mark hidden, the built-in line names the maker again.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("{MAKER} {BODY}"), QStringLiteral("Model X"), true},
        {false, QStringLiteral("{MAKER} {BODY}"), QStringLiteral("Acme Model X"), false},
        {std::nullopt, QStringLiteral("{BODY} {MAKER}"), QStringLiteral("Model X Acme"), true},
    };
    for (const Case& c : cases) {
        FrameCompositionView view = composition();
        view.configuration.showsMakerLogo = c.showsMakerLogo;
        storedOptions(view).template2 = c.template2;
        EXPECT_TRUE(findText(dumpOf(view, {4096, 2731}), c.cameraLine)) << c.template2.toStdString();
        // Acme has no logo, so the mark is its name in bold at size 70.
        const auto maker = findText(dumpOf(view, {4096, 2731}), QStringLiteral("Acme"));
        EXPECT_EQ(bool(maker), c.makerText);
        if (maker) {
            EXPECT_NEAR(maker->pointSize, 70, 0.01);
        }
    }
}

TEST_F(InfoStripTemplateTest, CaptionJoinsDateAndSignature)
{
    struct Case {
        QString template3;
        std::optional<QString> signature;
        QString artist;
        QString caption; // empty: no caption text at all
    };
    // The parts are joined by a spaced dot only when both are present. The signature is trimmed
    // and gets the © sign; when it is unset the artist option takes its place, trimmed the same
    // way. The date comes from the template text here, since the composition switches its own date
    // off.
    const Case cases[] = {
        {QStringLiteral("2024.05.01"), QStringLiteral("  Ann  "), {}, QStringLiteral("2024.05.01  ·  © Ann")},
        {{}, QStringLiteral("Ann"), {}, QStringLiteral("© Ann")},
        {QStringLiteral("2024.05.01"), std::nullopt, {}, QStringLiteral("2024.05.01")},
        {{}, std::nullopt, QStringLiteral(" Bo "), QStringLiteral("© Bo")},
        // A signature that looks like a format pattern is printed as typed.
        {{}, QStringLiteral("%1 {ISO} %n"), {}, QStringLiteral("© %1 {ISO} %n")},
    };
    for (const Case& c : cases) {
        FrameCompositionView view = composition();
        view.configuration.signature = c.signature;
        storedOptions(view).template3 = c.template3;
        storedOptions(view).artist = c.artist;
        const auto dump = dumpOf(view, {4096, 2731});
        EXPECT_TRUE(findText(dump, c.caption)) << c.caption.toStdString();
    }
}

TEST_F(InfoStripTemplateTest, ColoursFollowDarkModeAndLocationOpacityFollowsTextAlpha)
{
    // Exposure, camera line and mark share the primary colour, and the lens line takes the
    // secondary one. Text alpha reaches the location but not the camera line, which stays at 1.
    for (const bool dark : {false, true}) {
        FrameCompositionView view = composition();
        storedOptions(view).darkMode = dark;
        storedOptions(view).textAlpha = 0.5;
        const auto all = textsOf(view, {4096, 2731});
        const QString primary = dark ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
        const QString secondary = dark ? QStringLiteral("#888888") : QStringLiteral("#333333");
        EXPECT_EQ(textNamed(all, QStringLiteral("ISO 200 · 35 mm · F2.8 · 1/250")).colour.toLower().left(7), primary);
        EXPECT_EQ(textNamed(all, QStringLiteral("Model X")).colour.toLower().left(7), primary);
        EXPECT_EQ(textNamed(all, QStringLiteral("Lens 35mm F1.4")).colour.toLower().left(7), secondary);
        EXPECT_EQ(textNamed(all, QStringLiteral("Acme")).colour.toLower().left(7), primary);
        EXPECT_DOUBLE_EQ(textNamed(all, QStringLiteral("Lisbon")).opacity, 0.5);
        EXPECT_DOUBLE_EQ(textNamed(all, QStringLiteral("Model X")).opacity, 1);
    }
    FrameCompositionView hidden = composition();
    hidden.configuration.showsLocation = false;
    const auto all = textsOf(hidden, {4096, 2731});
    // The caption is empty too (no date, no signature) but stays opaque; the location follows it.
    std::vector<DumpedText> empty;
    for (const auto& t : all)
        if (t.text.isEmpty()) empty.push_back(t);
    // Two empty texts are required before indexing. They come in dump order, the caption first and
    // the location second, which is what tells them apart.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0].opacity, 1);
    EXPECT_EQ(empty[1].opacity, 0);
}

TEST_F(InfoStripTemplateTest, StripCentresOnTheBottomBand)
{
    struct Case {
        QSizeF size;
        double paddingBottom;
        double stripHeight; // points
    };
    // Wide at scale 1 with 100 extra units; wide at scale 0.25; compact at scale 1.
    const Case cases[] = {{{4096, 2731}, 100, 400}, {{1024, 683}, 0, 75}, {{2731, 4096}, 0, 520}};
    for (const Case& c : cases) {
        FrameCompositionView view = composition();
        storedOptions(view).paddingBottom = c.paddingBottom;
        const auto all = textsOf(view, c.size);
        // The exposure line tops and the location line ends the left column (wide) or the rows
        // (compact), so their span is centred on the band.
        const auto exposure = textNamed(all, QStringLiteral("ISO 200 · 35 mm · F2.8 · 1/250"));
        const auto location = textNamed(all, QStringLiteral("Lisbon"));
        const double top = exposure.centre.y() - exposure.height / 2;
        const double bottom = location.centre.y() + location.height / 2;
        // For the first row the middle of the text span must lie at 2731 - 400 / 2 = 2531. Using
        // the span's two ends keeps the check independent of the spacing between the lines.
        EXPECT_NEAR((top + bottom) / 2, c.size.height() - c.stripHeight / 2, 0.5);
        // The left margin is 70 units, which scales with the long side: 17.5 points on the
        // 1024-point canvas.
        EXPECT_NEAR(exposure.centre.x() - exposure.width / 2, 70 * std::max(c.size.width(), c.size.height()) / 4096,
                    0.5);
    }
}

// The canvas is compact at scale 1, where the mark's frame is 150 × 54 units. The hyphenated maker
// holds no space, so the whole of it is the mark, and it has to fit both limits without running
// into the exposure text beside it.
TEST_F(InfoStripTemplateTest, LongMakerNameStaysOnOneLineInsideItsFrame)
{
    FrameCompositionView view = composition(QStringLiteral("Acme-Very-Long-Imaginary-Camera-Works Model X"));
    view.photo.metadata.cameraCode = QStringLiteral("Model X");
    const auto all = textsOf(view, {2048, 4096});
    const auto maker = textNamed(all, QStringLiteral("Acme-Very-Long-Imaginary-Camera-Works"));
    EXPECT_LE(maker.width, 150.01);
    EXPECT_LE(maker.height, 54.01);
}

} // namespace
