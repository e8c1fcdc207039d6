/*
 * Checks the film preset and its glow variant, which write over a photo that fills the frame: four
 * lines at the lower left and up to three exposure rows at the lower right. Tests take a view from
 * filmView, adjust metadata or options and read the dumped texts, where 0 to 3 are the lines and
 * each later pair is a label and its value. One test goes straight to the builder with options the
 * composition would have replaced, one walks the layout boxes for baselines, and one renders
 * pixels to see the glow.
 */
#include "templates/film/FilmTemplateBuilders.h"

#include "support/TemplateFixtures.h"
#include "view/TextBlock.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

constexpr double kW = 4096, kH = 2731;

composition::FrameCompositionView filmView(FramePreset preset = FramePreset::film)
{
    auto view = templateComposition(preset);
    auto& m = view.photo.metadata;
    m.iso = 400;
    m.aperture = 2.8;
    m.shutter = QStringLiteral("1/250 sec");
    m.lens = QStringLiteral("XF23mmF2 R WR");
    view.configuration.signature = QStringLiteral("Ana Sousa");
    view.configuration.showsExposure = true;
    view.configuration.showsLensModel = true;
    return view;
}

framemodel::FrameTemplateOptions& optionsOf(composition::FrameCompositionView& view)
{
    // Options are kept per preset, so this follows the preset the view has now. The defaults go in
    // first so that a test changes one option and leaves the rest alone.
    const FramePreset preset = view.configuration.preset;
    auto& stored = view.configuration.optionsByPreset;
    if (!stored.contains(preset)) stored[preset] = framemodel::FrameTemplateOptions::defaults(preset);
    return stored[preset];
}

// The row of an exposure item: label and value texts.
struct DumpedRow {
    DumpedText label, value;
};

std::optional<DumpedRow> rowOf(const std::vector<DumpedText>& texts, const QString& label)
{
    // The value is the text that follows its label in the dump. Writing the bound as i + 1 keeps
    // that neighbour in range and also holds for an empty list, where size() − 1 would wrap round.
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text == label) return DumpedRow{texts[i], texts[i + 1]};
    return std::nullopt;
}

double left(const DumpedText& t)
{
    return t.centre.x() - t.width / 2;
}
double right(const DumpedText& t)
{
    return t.centre.x() + t.width / 2;
}
double top(const DumpedText& t)
{
    return t.centre.y() - t.height / 2;
}
double bottom(const DumpedText& t)
{
    return t.centre.y() + t.height / 2;
}
double rowCentreY(const DumpedRow& r)
{
    // Centre of the box around both texts. On a shared baseline the smaller label and the larger
    // value have different centres, so neither alone gives the row's position.
    return (std::min(top(r.label), top(r.value)) + std::max(bottom(r.label), bottom(r.value))) / 2;
}

TEST(FilmTemplateTest, DefaultLayoutOfALandscapeFrame)
{
    const auto view = filmView();
    const auto dump = dumpOf(view, {kW, kH});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, kW, kH));
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 10u); // four lines, three rows of two

    struct Line {
        QString text;
        double x0, boxWidth, y, size;
    };
    const Line lines[] = {
        {QStringLiteral("Ana Sousa"), 120, 3236, 2411, 50.4},
        {view.cameraText(), 120, 3236, 2511, 70},
        {QStringLiteral("XF23mmF2 R WR"), 120, 3236, 2611, 70},
        {QStringLiteral("Lisbon"), 204.8, 3066.4, 2635.415, 46.2},
    };
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].text.toStdString());
        EXPECT_EQ(texts[i].text, lines[i].text);
        EXPECT_NEAR(left(texts[i]), lines[i].x0, 1e-6);
        EXPECT_NEAR(texts[i].containerWidth, lines[i].boxWidth, 1e-6);
        EXPECT_NEAR(texts[i].centre.y(), lines[i].y, 1e-6);
        EXPECT_NEAR(texts[i].pointSize, lines[i].size, 1e-9);
        EXPECT_EQ(texts[i].colour, QStringLiteral("#ffa500"));
    }
    // The expected camera text comes from the same view, so an empty one would match itself
    // unnoticed.
    EXPECT_FALSE(texts[1].text.isEmpty());

    struct Row {
        const char* label;
        const char* value;
        double y;
    };
    // Rows stack upwards from the margin line in steps of the value size, 100: 2611, 2511, 2411.
    for (const Row& expected : {Row{"ISO", "400", 2611}, Row{"SEC", "1/250", 2511}, Row{"F", "2.8", 2411}}) {
        SCOPED_TRACE(expected.label);
        const auto row = rowOf(texts, QString::fromLatin1(expected.label));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value.text, QString::fromLatin1(expected.value));
        EXPECT_NEAR(row->label.pointSize, 60, 1e-9);
        EXPECT_NEAR(row->value.pointSize, 100, 1e-9);
        EXPECT_NEAR(right(row->value), 3976, 1e-6);
        EXPECT_NEAR(left(row->value) - right(row->label), 20, 1e-6);
        EXPECT_NEAR(rowCentreY(*row), expected.y, 1e-6);
        EXPECT_EQ(row->value.colour, QStringLiteral("#ffa500"));
    }
}

// Label and value stand on one baseline: the smaller label sits low beside the value, its bottom
// (the baseline plus its smaller descent) above the value's bottom.
TEST(FilmTemplateTest, ExposureLabelSharesTheValuesBaseline)
{
    const auto view = filmView();
    // Kept in a variable because the collected pointers lead into its boxes and must not outlive
    // it.
    const view::LayoutResult result = view::layout(view.body(), {kW, kH});
    std::vector<const view::LayoutBox*> texts;
    std::function<void(const view::LayoutBox&)> walk = [&](const view::LayoutBox& box) {
        if (box.text) texts.push_back(&box);
        for (const auto& child : box.children) walk(child);
    };
    walk(result.root);
    const auto baselineOf = [&](const QString& text) {
        for (const auto* box : texts)
            if (box->text->displayText() == text) return box->frame.y() + box->text->lastBaseline();
        // NaN makes the near check fail when the text is not found, whatever it is compared with.
        return std::nan("");
    };
    EXPECT_NEAR(baselineOf(QStringLiteral("ISO")), baselineOf(QStringLiteral("400")), 1e-9);
    EXPECT_NEAR(baselineOf(QStringLiteral("F")), baselineOf(QStringLiteral("2.8")), 1e-9);
}

TEST(FilmTemplateTest, ExposureColumnRowsAndTheSpaceKeptForIt)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        std::vector<std::pair<const char*, double>> rows; // label, centre y
        double boxWidth; // of lines 1 to 3
    };
    // With the exposure switched off the lines get 4096 − 240 = 3856. Switched on, the column's
    // space is kept even when there are no values to show, so missing metadata does not widen the
    // lines. The space is 620 by default and 4.6 × 200 = 920 at a value size of 200. A missing row
    // leaves no hole: the rows above it move down.
    const Case cases[] = {
        {"ExposureOff", [](auto& v) { v.configuration.showsExposure = false; }, {}, 3856},
        {"NothingToShow",
         [](auto& v) {
             v.photo.metadata.iso.reset();
             v.photo.metadata.shutter.reset();
             v.photo.metadata.aperture.reset();
         },
         {},
         3236},
        {"NoIsoMovesTheShutterDown", [](auto& v) { v.photo.metadata.iso.reset(); }, {{"SEC", 2611}, {"F", 2511}}, 3236},
        {"ShutterOfUnitAloneGivesNoRow",
         [](auto& v) { v.photo.metadata.shutter = QStringLiteral("s"); },
         {{"ISO", 2611}, {"F", 2511}},
         3236},
        {"LargeValuesWidenTheColumn",
         [](auto& v) { optionsOf(v).fontSize = 200; },
         {{"ISO", 2611}, {"SEC", 2411}, {"F", 2211}},
         4096 - 240 - 920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = filmView();
        c.change(view);
        const auto texts = dumpedTexts(dumpOf(view, {kW, kH}));
        // The four lines come first, so row i has its label at 4 + 2i and its value right after.
        ASSERT_EQ(texts.size(), 4 + 2 * c.rows.size());
        EXPECT_NEAR(texts[1].containerWidth, c.boxWidth, 1e-6);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(texts[4 + 2 * i].text, QString::fromLatin1(c.rows[i].first));
            EXPECT_NEAR(rowCentreY({texts[4 + 2 * i], texts[5 + 2 * i]}), c.rows[i].second, 1e-6);
        }
    }
}

TEST(FilmTemplateTest, ShutterRowDropsTheUnitWordOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1/250 sec", "1/250"}, {"1/250s", "1/250"}, {"1/250", "1/250"}, {"30s", "30"},
        {"0.5 Seconds", "0.5"}, {"2 sec.", "2"},     {"30\u79d2", "30"},
    };
    for (const auto& [shutter, shown] : cases) {
        SCOPED_TRACE(shutter);
        auto view = filmView();
        view.photo.metadata.shutter = QString::fromUtf8(shutter);
        const auto row = rowOf(dumpedTexts(dumpOf(view, {kW, kH})), QStringLiteral("SEC"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value.text, QString::fromUtf8(shown));
    }
}

// Stored options outside their ranges are clamped, and a value that is not a number takes the
// lower end of its range.
TEST(FilmTemplateTest, OptionsAreClampedToTheirRanges)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(framemodel::FrameTemplateOptions&)> change;
        double line3Y, line1Size, line2Size, valueSize;
    };
    const Case cases[] = {
        {"SmallFontSize", [](auto& o) { o.fontSize = 10; }, 2611, 50.4, 70, 20},
        {"LargeFontSize", [](auto& o) { o.fontSize = 1000; }, 2611, 50.4, 70, 300},
        {"NoMargin", [](auto& o) { o.margin = 0; }, kH - 20, 50.4, 70, 100},
        {"LargeDetailSize", [](auto& o) { o.detailSize = 500; }, 2611, 172.8, 240, 100},
        {"SmallDetailSize", [](auto& o) { o.detailSize = 1; }, 2611, 12, 12, 100},
        {"MarginNotANumber", [](auto& o) { o.margin = nan; }, kH - 20, 50.4, 70, 100},
        {"SizesNotANumber",
         [](auto& o) {
             o.fontSize = nan;
             o.detailSize = nan;
         },
         2611, 12, 12, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = filmView();
        auto options = framemodel::FrameTemplateOptions::defaults(FramePreset::film);
        c.change(options);
        // Straight to the builder: the composition itself already replaces stored non-numbers.
        const composition::TemplateContext context{view, 1, kW, kH, options};
        const auto texts = dumpedTexts(view::layoutDump(view::layout(templates::filmTemplate(context), {kW, kH})));
        ASSERT_GE(texts.size(), 6u);
        EXPECT_NEAR(texts[2].centre.y(), c.line3Y, 1e-6);
        EXPECT_NEAR(texts[0].pointSize, c.line1Size, 1e-9);
        EXPECT_NEAR(texts[2].pointSize, c.line2Size, 1e-9);
        EXPECT_NEAR(texts[5].pointSize, c.valueSize, 1e-9);
    }
}

// margin 900 and fontSize 300 ask for 3180 units: a narrower frame leaves boxes of 1 point, whose
// texts shrink to 0.3 and are cut.
TEST(FilmTemplateTest, OversizedMarginsLeaveOnePointBoxes)
{
    auto view = filmView();
    auto& o = optionsOf(view);
    // The margins take 2 × 900 and the exposure column 4.6 × 300 = 1380. On a frame 3000 wide that
    // would leave −180 for the lines, so their width is held at 1.
    o.margin = 900;
    o.fontSize = 300;
    const auto dump = dumpOf(view, {3000, 4096});
    const auto texts = nodesOfKind(dump, "text");
    ASSERT_GE(texts.size(), 4u);
    const auto lines = dumpedTexts(dump);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].containerWidth, 1, 1e-9);
        EXPECT_NEAR(texts[i].at("scale").get<double>(), 0.3, 1e-9);
        EXPECT_TRUE(texts[i].at("truncated").get<bool>());
    }
}

TEST(FilmTemplateTest, LineOneFallsBackFromSignatureToArtistToDate)
{
    struct Case {
        const char* name;
        std::optional<QString> signature;
        QString artist;
        bool showsDate;
        QString expected; // empty: the capture-date text
        bool inSignatureFont;
    };
    // A signature of spaces counts as blank and passes the line on to the artist, whose own
    // surrounding spaces are trimmed off. The artist is set in the signature font as well; the
    // date is not.
    const Case cases[] = {
        {"Signature", QStringLiteral("Ana Sousa"), QStringLiteral("Studio"), true, QStringLiteral("Ana Sousa"), true},
        {"Artist", QStringLiteral("  "), QStringLiteral(" Studio "), true, QStringLiteral("Studio"), true},
        {"Date", std::nullopt, QString(), true, QString(), false},
        {"NothingWithoutDates", std::nullopt, QString(), false, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = filmView();
        view.photo.metadata.captureDate = platform::Date(700000000);
        view.configuration.signature = c.signature;
        view.configuration.showsDate = c.showsDate;
        view.configuration.signatureFont = framemodel::TextFontFamily::barlow;
        optionsOf(view).artist = c.artist;
        const auto dump = dumpOf(view, {kW, kH});
        const auto line1 = nodesOfKind(dump, "text").front();
        // An empty expectation stands for the view's own date text. That text is checked below to
        // hold something when dates are shown, so that two empty strings cannot pass for a date.
        const QString expected = c.expected.isEmpty() ? view.takenAtText() : c.expected;
        EXPECT_EQ(QString::fromStdString(line1.at("sourceText").get<std::string>()), expected);
        if (c.showsDate) {
            EXPECT_FALSE(expected.isEmpty());
        }
        const auto camera = nodesOfKind(dump, "text")[1];
        const bool sameFaceAsCamera = line1.at("fontFamily") == camera.at("fontFamily");
        EXPECT_EQ(sameFaceAsCamera, !c.inSignatureFont);
    }
}

TEST(FilmTemplateTest, TextAlphaAndColourReachEveryText)
{
    auto view = filmView();
    auto& o = optionsOf(view);
    o.textAlpha = 0.5;
    // Not recognised as a colour, the name gives black. The ten texts include the labels and
    // values of the exposure rows.
    o.textColor = QStringLiteral("orange");
    const auto texts = dumpedTexts(dumpOf(view, {kW, kH}));
    ASSERT_EQ(texts.size(), 10u);
    for (const auto& text : texts) {
        SCOPED_TRACE(text.text.toStdString());
        EXPECT_NEAR(text.opacity, 0.5, 1e-9);
        EXPECT_EQ(text.colour, QStringLiteral("#000000"));
    }
}

// The glow only shows in film glow with a radius: the halo lights pixels around the lower-left
// lines that stay background without it.
TEST(FilmTemplateTest, GlowLightsTheLowerLeftLinesOnlyInFilmGlow)
{
    // A quarter of 4096 × 2731, rounded up: the camera line's centre, 2511, falls at about y 628
    // and its left edge, 120, at x 30, inside the area counted below.
    const QSizeF size(1024, 683);
    const auto render = [&](FramePreset preset, double glowSize) {
        auto view = filmView(preset);
        optionsOf(view).glowSize = glowSize;
        optionsOf(view).textColor = QStringLiteral("#FFA500"); // the glow's own text colour aside
        return view::renderImage(view.body(), size);
    };
    // Pixels away from the text colour and not black, around line 2 (the camera).
    const auto haloPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 610; y < 650; ++y)
            for (int x = 20; x < 400; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Antialiased letter edges can pass this test too, even without a glow. That is
                // why the counts of two renders are compared, with 500 pixels to spare, and no
                // count is expected to be zero.
                if (c.red() > 24 && !sameColour(c, QColor(0xff, 0xa5, 0x00), 40)) ++count;
            }
        return count;
    };
    const QImage film = render(FramePreset::film, 18);
    const QImage filmWithWideGlowSize = render(FramePreset::film, 100);
    const QImage glow = render(FramePreset::filmGlow, 18);
    const QImage glowOfNoSize = render(FramePreset::filmGlow, 0);
    // Whole images are compared: film ignores the glow size, and film glow with a size of 0 draws
    // exactly what film does.
    EXPECT_EQ(film, filmWithWideGlowSize);
    EXPECT_EQ(glowOfNoSize, film);
    EXPECT_GT(haloPixels(glow), haloPixels(film) + 500);
}

// The glow switch changes nothing but the glow: with one text colour, every text of film glow
// stands where, and as large as, it does in film.
TEST(FilmTemplateTest, GlowChangesNothingElse)
{
    const auto textsOf = [](FramePreset preset) {
        auto view = filmView(preset);
        optionsOf(view).textColor = QStringLiteral("#FFA500");
        return dumpedTexts(dumpOf(view, {kW, kH}));
    };
    const auto film = textsOf(FramePreset::film);
    const auto glow = textsOf(FramePreset::filmGlow);
    // The sizes are asserted first because the loop indexes both lists.
    ASSERT_EQ(film.size(), glow.size());
    for (size_t i = 0; i < film.size(); ++i) {
        SCOPED_TRACE(film[i].text.toStdString());
        EXPECT_EQ(glow[i].text, film[i].text);
        EXPECT_EQ(glow[i].centre, film[i].centre);
        EXPECT_EQ(glow[i].width, film[i].width);
        EXPECT_EQ(glow[i].pointSize, film[i].pointSize);
        EXPECT_EQ(glow[i].colour, film[i].colour);
    }
}

} // namespace
