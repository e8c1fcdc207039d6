/*
 * Checks the layout of the single-row and two-row caption templates and, for the single row, the
 * rendered pixels. A test takes a ready-made composition, edits the options of its preset, dumps
 * it at a canvas size and compares positions, sizes and colours with worked numbers. In the dump
 * the rows come first and the location line last, and empty rows keep their entry, which the
 * index-based checks rely on.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using framemodel::PluginTextAlignment;

namespace {

// Defaults are stored first when the preset has no entry, since indexing the map alone would add a
// value-initialised one. The result refers into the view, so edits made through it show in the
// next dump.
framemodel::FrameTemplateOptions& optionsOf(composition::FrameCompositionView& view)
{
    auto& byPreset = view.configuration.optionsByPreset;
    if (!byPreset.contains(view.configuration.preset))
        byPreset[view.configuration.preset] = framemodel::FrameTemplateOptions::defaults(view.configuration.preset);
    return byPreset[view.configuration.preset];
}

// A missing text is reported with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The caller then goes on with an empty DumpedText instead of reading an empty optional.
DumpedText textOf(const platform::json::Json& dump, const QString& source)
{
    const auto text = findText(dump, source);
    EXPECT_TRUE(text.has_value()) << source.toStdString();
    return text.value_or(DumpedText{});
}

double top(const DumpedText& t)
{
    return t.centre.y() - t.height / 2;
}
double bottom(const DumpedText& t)
{
    return t.centre.y() + t.height / 2;
}
double left(const DumpedText& t)
{
    return t.centre.x() - t.width / 2;
}
double right(const DumpedText& t)
{
    return t.centre.x() + t.width / 2;
}
// Being clear on one axis is enough, and shared edges count as clear, so a line moved until it
// just touches a row still passes.
bool apart(const DumpedText& a, const DumpedText& b)
{
    return bottom(a) <= top(b) || bottom(b) <= top(a) || right(a) <= left(b) || right(b) <= left(a);
}

// The row's centre is half the bottom padding of 250 above the edge: 4096 - 125 = 3971. The row's
// box loses 100 on each side, 4096 - 200 = 3896, and the location's loses 120 on each side, 4096 -
// 240 = 3856.
TEST(CaptionTemplateTest, LineOnTheSquareCanvasWithTheDefaults)
{
    auto view = templateComposition(FramePreset::captionLine);
    const auto dump = dumpOf(view, {4096, 4096});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, 4096, 4096)); // the caption lies over the photo

    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 2u); // the empty row, then the location line
    EXPECT_TRUE(texts[0].text.isEmpty());
    EXPECT_NEAR(texts[0].centre.x(), 2048, 0.01);
    EXPECT_NEAR(texts[0].centre.y(), 3971, 0.01);
    EXPECT_NEAR(texts[0].containerWidth, 3896, 0.01);

    const DumpedText& location = texts[1];
    EXPECT_EQ(location.text, QStringLiteral("Lisbon"));
    EXPECT_NEAR(location.centre.y(), 3960.832, 0.01);
    EXPECT_NEAR(location.containerWidth, 3856, 0.01);
    EXPECT_NEAR(left(location), 120, 0.01);
    EXPECT_NEAR(location.pointSize, 38.5, 0.01);
    EXPECT_EQ(location.colour, QStringLiteral("#ffffff"));
}

// The row is found by its text with the tokens still unexpanded, and its weight is read from the
// first text node, as rows precede the location line.
TEST(CaptionTemplateTest, RowIsLightBlackAndCentredOnTheBandMiddle)
{
    auto view = templateComposition(FramePreset::captionLine);
    optionsOf(view).text = QStringLiteral("{MAKER} {BODY}");
    const auto row = textOf(dumpOf(view, {4096, 4096}), QStringLiteral("{MAKER} {BODY}"));
    EXPECT_NEAR(row.centre.x(), 2048, 0.01);
    EXPECT_NEAR(row.centre.y(), 3971, 0.01);
    EXPECT_NEAR(row.pointSize, 70, 0.01);
    EXPECT_EQ(row.colour, QStringLiteral("#000000"));
    const auto nodes = nodesOfKind(dumpOf(view, {4096, 4096}), "text");
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front().at("weight").get<int>(), 300);
}

struct AlignmentCase {
    PluginTextAlignment alignment;
    double expectedLeft, expectedRight, expectedCentre; // NaN: not checked
};

// Paddings of 300 and 100 take 400 off 4096, and the 3696 box stays centred: it runs from 200 to
// 3896 instead of starting at 300. Each alignment checks just the edge or centre it fixes, since
// the others depend on glyph widths.
TEST(CaptionTemplateTest, OnlyTheSumOfTheSidePaddingsNarrowsTheRowBox)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AlignmentCase cases[] = {
        {PluginTextAlignment::center, nan, nan, 2048},
        {PluginTextAlignment::left, 200, nan, nan},
        {PluginTextAlignment::right, nan, 3896, nan},
    };
    for (const FramePreset preset : {FramePreset::captionLine, FramePreset::captionStack}) {
        for (const AlignmentCase& c : cases) {
            SCOPED_TRACE(int(c.alignment));
            auto view = templateComposition(preset);
            auto& o = optionsOf(view);
            o.paddingLeft = 300;
            o.paddingRight = 100;
            o.textAlignment = c.alignment;
            // The single-row preset reads text and the two-row one text1, so setting both lets one
            // loop cover the two.
            o.text = o.text1 = QStringLiteral("Harbour");
            const auto dump = dumpOf(view, {4096, 4096});
            const auto row = textOf(dump, QStringLiteral("Harbour"));
            EXPECT_NEAR(row.containerWidth, 3696, 0.01);
            if (!std::isnan(c.expectedLeft)) {
                EXPECT_NEAR(left(row), c.expectedLeft, 0.01);
            }
            if (!std::isnan(c.expectedRight)) {
                EXPECT_NEAR(right(row), c.expectedRight, 0.01);
            }
            if (!std::isnan(c.expectedCentre)) {
                EXPECT_NEAR(row.centre.x(), c.expectedCentre, 0.01);
            }
            // The location line keeps its own left edge whatever the row does.
            EXPECT_NEAR(left(textOf(dump, QStringLiteral("Lisbon"))), 120, 0.01);
        }
    }
}

TEST(CaptionTemplateTest, StackRowsSitAboutTheBandMiddleWhateverTheOtherRowHolds)
{
    struct Case {
        QString text1, text2;
    };
    const Case cases[] = {{QStringLiteral("North"), QStringLiteral("South")},
                          {QStringLiteral("North"), QString()},
                          {QString(), QStringLiteral("South")}};
    const double W = 4096, H = 2731;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text1 + u'|' + c.text2).toStdString());
        auto view = templateComposition(FramePreset::captionStack);
        auto& o = optionsOf(view);
        o.text1 = c.text1;
        o.text2 = c.text2;
        const auto texts = dumpedTexts(dumpOf(view, {W, H}));
        ASSERT_EQ(texts.size(), 3u); // row 1, row 2, location line
        EXPECT_EQ(texts[0].text, c.text1);
        EXPECT_EQ(texts[1].text, c.text2);
        EXPECT_NEAR(texts[0].centre.y(), H - 221.667, 0.01);
        EXPECT_NEAR(texts[1].centre.y(), H - 128.333, 0.01);
        EXPECT_NEAR(texts[0].containerWidth, W - 200, 0.01);
        EXPECT_NEAR(texts[1].containerWidth, W - 200, 0.01);
    }
}

// The rows' offset from the band's middle follows the font size, 140 / 1.5 = 93.333, and the
// location's size becomes 0.55 × 140 = 77, but its centre depends on neither the font size nor the
// bottom padding.
TEST(CaptionTemplateTest, DoubledFontSizeGrowsRowsAndLocationAboutTheSamePlaces)
{
    for (const FramePreset preset : {FramePreset::captionLine, FramePreset::captionStack}) {
        auto view = templateComposition(preset);
        auto& o = optionsOf(view);
        o.fontSize = 140;
        o.paddingBottom = 1200; // keeps the rows away from the location line
        o.text = o.text1 = o.text2 = QStringLiteral("Tide");
        const auto texts = dumpedTexts(dumpOf(view, {4096, 4096}));
        ASSERT_FALSE(texts.empty());
        EXPECT_NEAR(texts[0].pointSize, 140, 0.01);
        if (preset == FramePreset::captionLine) {
            EXPECT_NEAR(texts[0].centre.y(), 4096 - 600, 0.01);
        } else {
            EXPECT_NEAR(texts[0].centre.y(), 4096 - 600 - 140 / 1.5, 0.01);
            EXPECT_NEAR(texts[1].centre.y(), 4096 - 600 + 140 / 1.5, 0.01);
        }
        const auto location = textOf(dumpOf(view, {4096, 4096}), QStringLiteral("Lisbon"));
        EXPECT_NEAR(location.pointSize, 77, 0.01);
        EXPECT_NEAR(location.centre.y(), 0.967 * 4096, 0.01);
    }
}

// The name "red" is not taken as a colour here, so the rows are drawn black. Alpha applies to the
// location line too, whose colour is left out of this check.
TEST(CaptionTemplateTest, ColourOpacityAndFontOfTheRows)
{
    auto view = templateComposition(FramePreset::captionStack);
    auto& o = optionsOf(view);
    o.text1 = QStringLiteral("One");
    o.text2 = QStringLiteral("Two");
    o.textColor = QStringLiteral("red");
    o.textAlpha = 0.5;
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    const auto dump = dumpOf(view, {4096, 4096});
    for (const QString& name : {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Lisbon")}) {
        SCOPED_TRACE(name.toStdString());
        const auto t = textOf(dump, name);
        EXPECT_NEAR(t.opacity, 0.5, 1e-9);
        if (name != QStringLiteral("Lisbon")) {
            EXPECT_EQ(t.colour, QStringLiteral("#000000"));
        }
    }
    // The caption font replaces the template's face in the rows and the location line alike.
    const auto plain = templateComposition(FramePreset::captionStack);
    // The face is read from the location line of an untouched view, the last text node, and each
    // node of the styled dump must differ from it.
    const std::string templateFace = nodesOfKind(dumpOf(plain, {4096, 4096}), "text").back().at("fontFamily");
    for (const auto& node : nodesOfKind(dump, "text"))
        EXPECT_NE(node.at("fontFamily").get<std::string>(), templateFace);

    // Zero alpha must count as a real value and not as unset; the nodes stay in the dump at
    // opacity 0.
    o.textAlpha = 0;
    for (const auto& t : dumpedTexts(dumpOf(view, {4096, 4096}))) EXPECT_EQ(t.opacity, 0);
}

// Shrinking stops at 70 × 0.25 = 17.5 points, and the row is then cut instead of wrapped.
TEST(CaptionTemplateTest, LongRowShrinksToAQuarterOnOneLineAndNarrowBoxesStayOnePointWide)
{
    auto view = templateComposition(FramePreset::captionLine);
    auto& o = optionsOf(view);
    o.text = QString(400, QLatin1Char('W'));
    auto nodes = nodesOfKind(dumpOf(view, {4096, 4096}), "text");
    ASSERT_FALSE(nodes.empty());
    EXPECT_NEAR(nodes.front().at("pointSize").get<double>(), 70 * 0.25, 0.01);
    EXPECT_EQ(nodes.front().at("lines").get<int>(), 1);
    EXPECT_TRUE(nodes.front().at("truncated").get<bool>());

    // 3000 + 1096 uses up the whole 4096, so the box would be 0 wide and is held at 1.
    o.paddingLeft = 3000;
    o.paddingRight = 1096;
    EXPECT_NEAR(dumpedTexts(dumpOf(view, {4096, 4096})).front().containerWidth, 1, 1e-9);
}

// The inset photo keeps 100 at the left, right and top and 250 at the bottom, so its height is
// 3000 - 350 = 2650. The row sits in the middle of the 250 band, at 3000 - 125.
TEST(CaptionTemplateTest, InsetPhotoLeavesTheBandUnderIt)
{
    auto view = templateComposition(FramePreset::captionLine);
    auto& o = optionsOf(view);
    o.paddingInside = false;
    o.text = QStringLiteral("Quay");
    const auto dump = dumpOf(view, {4096, 3000});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(100, 100, 3896, 3000 - 350));
    EXPECT_NEAR(textOf(dump, QStringLiteral("Quay")).centre.y(), 3000 - 125, 0.01);
}

// Where a row's text would lie on the location line, the line moves the shortest way clear of the
// rows; where the rows leave it room, beside or above them, it keeps its place.
TEST(CaptionTemplateTest, LocationLineStaysClearOfDrawnRows)
{
    struct Case {
        const char* name;
        FramePreset preset;
        QSizeF size;
        QString text1, text2;
        PluginTextAlignment alignment;
        double paddingBottom;
        bool keepsItsPlace;
    };
    const QString harbour = QStringLiteral("Harbour"), north = QStringLiteral("North"), south = QStringLiteral("South");
    const auto leading = PluginTextAlignment::left, centre = PluginTextAlignment::center;
    const QSizeF square{4096, 4096}, portrait{2731, 4096}, landscape{4096, 2731};
    // With the defaults on the square, the row is centred at 3971 and the line at 3960.832, so a
    // left-aligned row collides with it. Centring the row frees the left side, and a padding of
    // 1000 lifts the row to 4096 - 500 = 3596.
    const Case cases[] = {
        {"line, defaults, square", FramePreset::captionLine, square, harbour, {}, leading, 250, false},
        {"line, short caption beside it", FramePreset::captionLine, square, harbour, {}, centre, 250, true},
        {"line, deep band", FramePreset::captionLine, square, harbour, {}, leading, 1000, true},
        {"line, empty row", FramePreset::captionLine, square, QString(), {}, leading, 250, true},
        {"stack, portrait", FramePreset::captionStack, portrait, north, south, leading, 350, false},
        {"stack, portrait, row 1 only", FramePreset::captionStack, portrait, north, QString(), leading, 350, true},
        {"stack, landscape", FramePreset::captionStack, landscape, north, south, leading, 350, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = templateComposition(c.preset);
        auto& o = optionsOf(view);
        o.text = o.text1 = c.text1;
        o.text2 = c.text2;
        o.textAlignment = c.alignment;
        o.paddingBottom = c.paddingBottom;
        const auto texts = dumpedTexts(dumpOf(view, c.size));
        const DumpedText& location = texts.back();
        ASSERT_EQ(location.text, QStringLiteral("Lisbon"));
        const double preferred = 0.967 * c.size.height();
        if (c.keepsItsPlace)
            EXPECT_NEAR(location.centre.y(), preferred, 0.01);
        else
            EXPECT_GT(std::abs(location.centre.y() - preferred), 1);
        // The limits start at opposite ends of the canvas so that the first drawn row replaces
        // both. Empty rows are skipped: they have an entry but no glyphs to avoid.
        double rowsTop = c.size.height(), rowsBottom = 0;
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (texts[i].text.isEmpty()) continue;
            EXPECT_TRUE(apart(texts[i], location)) << texts[i].text.toStdString();
            rowsTop = std::min(rowsTop, top(texts[i]));
            rowsBottom = std::max(rowsBottom, bottom(texts[i]));
        }
        if (!c.keepsItsPlace) {
            // Moved just clear: it touches the rows' block from above or below.
            const bool touches =
                std::abs(bottom(location) - rowsTop) < 0.01 || std::abs(top(location) - rowsBottom) < 0.01;
            EXPECT_TRUE(touches) << location.centre.y();
            EXPECT_GE(top(location), 0);
            EXPECT_LE(bottom(location), c.size.height());
        }
    }
}

// White would vanish on a light band under an inset photo: there the location takes the caption's
// colour; over the photo it stays white.
TEST(CaptionTemplateTest, LocationLineTakesTheTextColourOnThePlainBand)
{
    struct Case {
        const char* name;
        bool paddingInside;
        double paddingBottom;
        QString expected;
    };
    // At 4096 × 3000 the line is centred at 0.967 × 3000 = 2901. A bottom padding of 250 starts
    // the band at 2750, above the line, but 40 starts it at 2960, below it, so the line still lies
    // on the photo and stays white.
    const Case cases[] = {
        {"over the photo", true, 250, QStringLiteral("#ffffff")},
        {"on the band", false, 250, QStringLiteral("#336699")},
        {"band too shallow to hold it", false, 40, QStringLiteral("#ffffff")},
    };
    for (const FramePreset preset : {FramePreset::captionLine, FramePreset::captionStack}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto view = templateComposition(preset);
            auto& o = optionsOf(view);
            o.paddingInside = c.paddingInside;
            o.paddingBottom = c.paddingBottom;
            o.textColor = QStringLiteral("#336699");
            const auto location = textOf(dumpOf(view, {4096, 3000}), QStringLiteral("Lisbon"));
            EXPECT_EQ(location.colour, c.expected);
        }
    }
}

// A photo fitted into a canvas of another shape leaves ground around it; a location line that
// lies there, off the photo, is drawn as on the plain band: the caption's colour, no shadow.
TEST(CaptionTemplateTest, LocationLineOffAFittedPhotoTakesTheTextColour)
{
    struct Case {
        const char* name;
        QSize photo;
        bool fitsPhoto;
        std::optional<framemodel::FramePhotoPosition> position;
        QString expected;
    };
    // On the 2048 canvas the line is centred at about 1980 and starts at x = 60. A fitted 3:2
    // photo is 1365 high and, centred, ends at about 1707, above the line; a 2:3 photo is 1365
    // wide and starts at about 341, right of the short text. Moved to the bottom, the 3:2 photo
    // reaches 2048 and lies under the line.
    const Case cases[] = {
        {"3:2 photo fitted on a square canvas", {300, 200}, true, {}, QStringLiteral("#336699")},
        {"2:3 photo fitted on a square canvas", {200, 300}, true, {}, QStringLiteral("#336699")},
        {"3:2 photo filling the square canvas", {300, 200}, false, {}, QStringLiteral("#ffffff")},
        {"square photo on a square canvas", {200, 200}, true, {}, QStringLiteral("#ffffff")},
        {"3:2 photo fitted and moved to the bottom",
         {300, 200},
         true,
         framemodel::FramePhotoPosition{0, 1},
         QStringLiteral("#ffffff")},
    };
    for (const FramePreset preset : {FramePreset::captionLine, FramePreset::captionStack}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto view = templateComposition(preset);
            view.image = flatPhoto(c.photo.width(), c.photo.height());
            view.configuration.fitsPhoto = c.fitsPhoto;
            view.configuration.photoPosition = c.position;
            optionsOf(view).textColor = QStringLiteral("#336699");
            const auto dump = dumpOf(view, {2048, 2048});
            EXPECT_EQ(textOf(dump, QStringLiteral("Lisbon")).colour, c.expected);
            // The search covers the whole dump, so a shadow on any other node would also fail the
            // cases that expect the text colour.
            const bool shadowed = dump.dump().find("shadow") != std::string::npos;
            EXPECT_EQ(shadowed, c.expected == QStringLiteral("#ffffff"));
        }
    }
}

TEST(CaptionTemplateTest, RenderShowsRowAndLocationOnTheBand)
{
    // Bundled fonts have to be ready before the picture and the dump are made, because the glyph
    // sizes in the dump decide which pixels are looked at.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = templateComposition(FramePreset::captionLine);
    view.image = flatPhoto(300, 200);
    auto& o = optionsOf(view);
    o.paddingInside = false;
    o.text = QStringLiteral("HHHH");
    const QImage image = view::renderImage(view.body(), {1024, 768}); // s = 0.25
    const auto dump = dumpOf(view, {1024, 768});
    // Dump and image share the size 1024 × 768, so dumped coordinates are pixel positions. The box
    // is clipped to the image, and one dark pixel is enough, so the exact glyph shapes do not
    // matter.
    const auto darkIn = [&](const DumpedText& t) {
        const QRect box = QRectF(left(t), top(t), t.width, t.height).toAlignedRect() & image.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 80) return true;
        return false;
    };
    EXPECT_TRUE(sameColour(pixelAt(image, 512, 300), kFlatPhotoColour));
    EXPECT_TRUE(darkIn(textOf(dump, QStringLiteral("HHHH"))));
    EXPECT_TRUE(darkIn(textOf(dump, QStringLiteral("Lisbon"))));
    // At a scale of 0.25 the side margin is 25 wide and the band 62.5 high, so this corner of 20 ×
    // 60 holds neither photo nor text.
    EXPECT_TRUE(isFlat(image, QRect(0, 768 - 60, 20, 60), Qt::white));
    // Dark text on the light band casts no smudge of a shadow below or beside it.
    const auto location = textOf(dump, QStringLiteral("Lisbon"));
    EXPECT_TRUE(isFlat(image,
                       QRectF(left(location), bottom(location), location.width, 768 - bottom(location)).toAlignedRect(),
                       Qt::white));
    // Starting 1 to the right leaves out the text's own edge, as toAlignedRect rounds outward.
    EXPECT_TRUE(
        isFlat(image, QRectF(right(location) + 1, top(location), 4, location.height).toAlignedRect(), Qt::white));
}

} // namespace
