/*
 * Checks the film border preset, which puts three metadata lines and a location in a band under
 * the photo, either as a row of three columns or as a centred stack. The layout tests start from
 * borderView, change options through optionsOf, dump the result and read the texts by index: 0 to
 * 2 are the template lines, 3 is the location. Two others call the compactness rule and the band
 * calculation directly. The last test feeds the canvas ratio computed for a photo back into the
 * layout, so both have to agree on the band's height.
 */
#include "templates/film/FilmBorderBand.h"
#include "templates/film/FilmTemplateBuilders.h"

#include "framemodel/CanvasAspectRatio.h"
#include "support/TemplateFixtures.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

constexpr double kW = 4096, kH = 2731;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Maker, body and location are not set here; the expected FUJIFILM, X100V and Lisbon come with
// templateComposition, and tests that compare whole lines depend on them.
composition::FrameCompositionView borderView()
{
    auto view = templateComposition(FramePreset::filmBorder);
    auto& m = view.photo.metadata;
    m.iso = 400;
    m.aperture = 2.8;
    m.shutter = QStringLiteral("1/125 sec");
    m.focalLength = 35;
    m.lens = QStringLiteral("XF23mmF2 R WR");
    view.configuration.showsExposure = true;
    view.configuration.showsLensModel = true;
    return view;
}

framemodel::FrameTemplateOptions& optionsOf(composition::FrameCompositionView& view)
{
    auto& stored = view.configuration.optionsByPreset;
    // The preset's defaults are stored before the first write, because the subscript alone would
    // create a default-constructed entry. A test can then change one option and leave the rest as
    // the preset has them.
    if (!stored.contains(FramePreset::filmBorder))
        stored[FramePreset::filmBorder] = framemodel::FrameTemplateOptions::defaults(FramePreset::filmBorder);
    return stored[FramePreset::filmBorder];
}

// Edge of the drawn text, not of its box: the centre less half the drawn width. containerWidth,
// the room the line was given, is checked apart.
double left(const DumpedText& t)
{
    return t.centre.x() - t.width / 2;
}
double right(const DumpedText& t)
{
    return t.centre.x() + t.width / 2;
}

const QString kLine1 = QStringLiteral("ISO 400    1/125    F2.8    35MM");

TEST(FilmBorderTemplateTest, WideLayoutOfALandscapeFrame)
{
    const auto view = borderView();
    const auto dump = dumpOf(view, {kW, kH});
    // The band takes 120 for the row and 51.84 for the location, 171.84 in total. QRectF compares
    // approximately, so rounding in the subtraction does not matter.
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, kW, kH - 171.84));
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, kLine1);
    EXPECT_EQ(texts[1].text, QStringLiteral("FUJIFILM    X100V"));
    EXPECT_EQ(texts[2].text, QStringLiteral("XF23mmF2 R WR"));
    // A margin of 80 on either side and two gaps of 8 leave 3920, or 1306.67 a column.
    const double column = (4096 - 160 - 16) / 3.0; // three columns, the stack's spacing between them
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The row is centred in the whole band, location part included: 2731 − 171.84 / 2 =
        // 2645.08.
        EXPECT_NEAR(texts[i].centre.y(), 2645.08, 1e-6);
        EXPECT_NEAR(texts[i].pointSize, 72, 1e-9);
        EXPECT_NEAR(texts[i].containerWidth, column, 1e-6);
        EXPECT_EQ(texts[i].colour, QStringLiteral("#ffa500"));
        EXPECT_EQ(texts[i].opacity, 1);
    }
    EXPECT_NEAR(left(texts[0]), 80, 1e-6);
    EXPECT_NEAR(texts[1].centre.x(), 2048, 1e-6);
    EXPECT_NEAR(right(texts[2]), 4016, 1e-6);

    EXPECT_EQ(texts[3].text, QStringLiteral("Lisbon"));
    EXPECT_NEAR(texts[3].pointSize, 39.6, 1e-9);
    EXPECT_NEAR(texts[3].containerWidth, 3936, 1e-6);
    EXPECT_NEAR(texts[3].centre.x(), 2048, 1e-6);
    EXPECT_NEAR(texts[3].centre.y(), 2705.224, 1e-6);
}

TEST(FilmBorderTemplateTest, WideLayoutWithoutALocation)
{
    // Switching the location off and storing the placeholder for an unrecorded place must give the
    // same layout.
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff);
        auto view = borderView();
        if (switchedOff)
            view.configuration.showsLocation = false;
        else
            view.photo.metadata.location = QStringLiteral("未记录地点");
        const auto dump = dumpOf(view, {kW, kH});
        EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, kW, kH - 120));
        const auto texts = dumpedTexts(dump);
        // The hidden location stays in the dump as an empty text of opacity 0, so index 3 is valid
        // here too. The band shrinks to 120 and the row's centre drops to 2731 − 60 = 2671.
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_NEAR(texts[0].centre.y(), 2671, 1e-6);
        EXPECT_TRUE(texts[3].text.isEmpty());
        EXPECT_EQ(texts[3].opacity, 0);
        EXPECT_NEAR(texts[3].centre.y(), 2707, 1e-6);
    }
}

TEST(FilmBorderTemplateTest, CompactLayoutOfATallFrame)
{
    const double W = 2731, H = 4096;
    const auto view = borderView();
    const auto dump = dumpOf(view, {W, H});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, W, H - 411.84));
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, kLine1);
    const double sizes[] = {72, 72, 72, 39.6};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(texts[i].pointSize, sizes[i], 1e-9);
        EXPECT_NEAR(texts[i].centre.x(), W / 2, 1e-6);
        if (i > 0) {
            // Measured from the bottom of one text to the top of the next: the location is smaller
            // than the lines, so distances between centres would not be equal.
            const double gap =
                (texts[i].centre.y() - texts[i].height / 2) - (texts[i - 1].centre.y() + texts[i - 1].height / 2);
            EXPECT_NEAR(gap, 8, 1e-6);
        }
    }
    // The column is centred on the band's midline.
    const double columnTop = texts[0].centre.y() - texts[0].height / 2;
    const double columnBottom = texts[3].centre.y() + texts[3].height / 2;
    EXPECT_NEAR((columnTop + columnBottom) / 2, H - 411.84 / 2, 1e-6);
    EXPECT_NEAR(texts[3].opacity, 1, 1e-9);
}

// Portrait frames narrower than 2800 units set the compact column: 2:3 does, 3:4 does not.
TEST(FilmBorderTemplateTest, CompactRule)
{
    struct Case {
        double s, W, H;
        bool compact;
    };
    // Widths are measured in units of s and the limit is strict: 682.75 / 0.25 = 2731 is under
    // 2800, while 2800 itself is not. With s raised to 0.0001, 100 / 0.0001 is a million units and
    // so not compact, but 0.2 / 0.0001 = 2000 is.
    const Case cases[] = {
        {1, 2731, 4096, true}, // 2:3
        {1, 3072, 4096, false}, // 3:4
        {1, 2799, 4096, true},      {1, 2800, 4096, false}, {1, 4096, 4096, false}, // square
        {1, 4096, 2731, false}, // landscape
        {0.25, 682.75, 1024, true}, // 2:3 at a quarter of the size
        {0, 100, 200, false}, // a scale of 0 measures in 0.0001 units
        {0.0001, 0.2, 0.4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.s << " " << c.W << "x" << c.H);
        EXPECT_EQ(templates::isFilmBorderCompact(c.s, c.W, c.H), c.compact);
    }
}

TEST(FilmBorderTemplateTest, BandHeightAndInsetFromStoredOptions)
{
    struct Case {
        const char* name;
        std::function<void(framemodel::FrameTemplateOptions&)> change;
        double compactH0, wideH0, t;
    };
    // The band height is kept within 70 to 900 in the wide layout and is at least 360 in the
    // compact one; the margin is kept within 0 to 600. So 1000 gives 1000 compact but 900 wide,
    // and 10 gives 360 and 70. A value that is not a number ends at the lower bound.
    const Case cases[] = {
        {"Defaults", [](auto&) {}, 360, 120, 80},
        {"ShortBand", [](auto& o) { o.paddingBottom = 10; }, 360, 70, 80},
        {"TallBand", [](auto& o) { o.paddingBottom = 1000; }, 1000, 900, 80},
        {"VeryTallBand", [](auto& o) { o.paddingBottom = 5000; }, 5000, 900, 80},
        {"BandNotANumber", [](auto& o) { o.paddingBottom = nan; }, 360, 70, 80},
        {"NegativeMargin", [](auto& o) { o.textMargin = -20; }, 360, 120, 0},
        {"WideMargin", [](auto& o) { o.textMargin = 700; }, 360, 120, 600},
        {"MarginNotANumber", [](auto& o) { o.textMargin = nan; }, 360, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = borderView();
        // Without a location nothing is added to the base height, so hB must equal h0.
        view.configuration.showsLocation = false;
        auto options = framemodel::FrameTemplateOptions::defaults(FramePreset::filmBorder);
        c.change(options);
        // Straight to the band: the composition itself already replaces stored non-numbers.
        const auto compact = templates::filmBorderBand({view, 1, 2731, 4096, options});
        const auto wide = templates::filmBorderBand({view, 1, kW, kH, options});
        EXPECT_TRUE(compact.compact);
        EXPECT_FALSE(wide.compact);
        EXPECT_EQ(compact.h0, c.compactH0);
        EXPECT_EQ(compact.hB, c.compactH0);
        EXPECT_EQ(wide.h0, c.wideH0);
        EXPECT_EQ(wide.t, c.t);
    }
}

TEST(FilmBorderTemplateTest, TextMarginSetsTheBoxes)
{
    struct Case {
        double textMargin;
        double compactBox, wideLocationBox, wideFirstLeft;
    };
    // The margin is clamped to 0 to 600 first. The wide layout uses it as it is, the compact one
    // takes at least 40 a side: at 0 its box is 2731 − 80, at 100 it is 2731 − 200.
    const Case cases[] = {
        {-20, 2731 - 80, 4096, 0},
        {0, 2731 - 80, 4096, 0},
        {100, 2731 - 200, 4096 - 200, 100},
        {700, 2731 - 1200, 4096 - 1200, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textMargin);
        auto view = borderView();
        optionsOf(view).textMargin = c.textMargin;
        const auto compact = dumpedTexts(dumpOf(view, {2731, 4096}));
        ASSERT_EQ(compact.size(), 4u);
        EXPECT_NEAR(compact[0].containerWidth, c.compactBox, 1e-6);
        const auto wide = dumpedTexts(dumpOf(view, {kW, kH}));
        ASSERT_EQ(wide.size(), 4u);
        EXPECT_NEAR(wide[3].containerWidth, c.wideLocationBox, 1e-6);
        EXPECT_NEAR(left(wide[0]), c.wideFirstLeft, 1e-6);
        EXPECT_NEAR(right(wide[2]), kW - c.wideFirstLeft, 1e-6);
    }
}

TEST(FilmBorderTemplateTest, FontSizeSetsTheLinesAndTheLocationAllowance)
{
    struct Case {
        double fontSize;
        double lineSize, locationSize, allowance;
    };
    // The location is 0.55 of the line size but at least 24, and its allowance 0.72 of it but at
    // least 48: 100 gives 55 and 72, while 30 would give 16.5 and 21.6 and is raised to 24 and 48.
    const Case cases[] = {{72, 72, 39.6, 51.84}, {50, 50, 27.5, 48}, {30, 30, 24, 48}, {100, 100, 55, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        auto view = borderView();
        optionsOf(view).fontSize = c.fontSize;
        const auto dump = dumpOf(view, {kW, kH});
        EXPECT_NEAR(photoSlotFrame(dump).height(), kH - 120 - c.allowance, 1e-6);
        const auto texts = dumpedTexts(dump);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_NEAR(texts[1].pointSize, c.lineSize, 1e-9);
        EXPECT_NEAR(texts[3].pointSize, c.locationSize, 1e-9);
    }
}

TEST(FilmBorderTemplateTest, TokenLinesFollowTheSwitchesAndTemplates)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        QString line1, line2, line3;
    };
    const Case cases[] = {
        {"ExposureOff", [](auto& v) { v.configuration.showsExposure = false; }, QString(),
         QStringLiteral("FUJIFILM    X100V"), QStringLiteral("XF23mmF2 R WR")},
        {"ExposureTokensOffElsewhereToo",
         [](auto& v) {
             v.configuration.showsExposure = false;
             optionsOf(v).template2 = QStringLiteral("{BODY}{ISO}{F}");
             optionsOf(v).template1 = QStringLiteral("{LENS}");
         },
         QString(), QStringLiteral("X100V"), QStringLiteral("XF23mmF2 R WR")},
        {"UnknownTokenStaysAsWritten", [](auto& v) { optionsOf(v).template3 = QStringLiteral("{LENS} {FILM}"); },
         kLine1, QStringLiteral("FUJIFILM    X100V"), QStringLiteral("XF23mmF2 R WR    {FILM}")},
        {"Divider", [](auto& v) { optionsOf(v).divider = QStringLiteral(" / "); },
         QStringLiteral("ISO 400 / 1/125 / F2.8 / 35MM"), QStringLiteral("FUJIFILM / X100V"),
         QStringLiteral("XF23mmF2 R WR")},
        {"MissingIso", [](auto& v) { v.photo.metadata.iso.reset(); }, QStringLiteral("1/125    F2.8    35MM"),
         QStringLiteral("FUJIFILM    X100V"), QStringLiteral("XF23mmF2 R WR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = borderView();
        c.change(view);
        const auto texts = dumpedTexts(dumpOf(view, {kW, kH}));
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0].text, c.line1);
        EXPECT_EQ(texts[1].text, c.line2);
        EXPECT_EQ(texts[2].text, c.line3);
    }
}

// A line far longer than its third of the row tightens, shrinks to 0.28 and is cut inside its
// column; its neighbours keep their places.
TEST(FilmBorderTemplateTest, LongLineStaysInItsColumn)
{
    auto view = borderView();
    view.configuration.metadataOverrides.lens = QString(200, QLatin1Char('L'));
    const auto dump = dumpOf(view, {kW, kH});
    const auto nodes = nodesOfKind(dump, "text");
    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NEAR(nodes[2].at("scale").get<double>(), 0.28, 1e-9);
    EXPECT_TRUE(nodes[2].at("truncated").get<bool>());
    EXPECT_LE(texts[2].width, texts[2].containerWidth + 1e-6);
    EXPECT_NEAR(right(texts[2]), 4016, 1e-6);
    EXPECT_NEAR(texts[1].centre.x(), 2048, 1e-6);
}

TEST(FilmBorderTemplateTest, CaptionFontChangesOnlyTheLocation)
{
    auto view = borderView();
    const auto before = nodesOfKind(dumpOf(view, {kW, kH}), "text");
    view.configuration.captionFont = framemodel::TextFontFamily::barlow;
    const auto after = nodesOfKind(dumpOf(view, {kW, kH}), "text");
    ASSERT_EQ(after.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].at("fontFamily"), before[i].at("fontFamily"));
    EXPECT_NE(after[3].at("fontFamily"), before[3].at("fontFamily"));
}

TEST(FilmBorderTemplateTest, TextAlphaAndColourReachEveryText)
{
    for (const QSizeF size : {QSizeF(kW, kH), QSizeF(2731, 4096)}) {
        auto view = borderView();
        optionsOf(view).textAlpha = 0.5;
        // A colour name is not accepted here: the texts turn black, not orange, while the alpha
        // still applies.
        optionsOf(view).textColor = QStringLiteral("orange");
        for (const auto& text : dumpedTexts(dumpOf(view, size))) {
            SCOPED_TRACE(text.text.toStdString());
            EXPECT_NEAR(text.opacity, 0.5, 1e-9);
            EXPECT_EQ(text.colour, QStringLiteral("#000000"));
        }
    }
}

// A canvas that follows the photo leaves, above the caption band the template draws, an area of
// the photo's own proportion: no side bars, no crop, with or without a location, wide or compact.
TEST(FilmBorderTemplateTest, CanvasFollowingThePhotoKeepsItsProportionAboveTheBand)
{
    for (const double padding : {120.0, 0.0, 1200.0, nan}) {
        for (const double photo : {3.0 / 2.0, 2.0 / 3.0, 1.0, 9.0 / 16.0}) {
            for (const bool location : {true, false}) {
                auto view = borderView();
                // The image stays 3:2 in each round; the proportion under test reaches the code as
                // the number passed to canvasAspectRatio.
                view.image = flatPhoto(60, 40);
                view.configuration.showsLocation = location;
                auto& o = optionsOf(view);
                o.paddingBottom = padding;
                const double ratio =
                    framemodel::canvasAspectRatio(0, true, &o, FramePreset::filmBorder, photo,
                                                  framemodel::canvasPhotoFacts(view.configuration, view.photo));
                // The longer side is 4096 either way. For a 3:2 photo, a band of 120 and a
                // location, the canvas has to be about 2902.5 high: 4096 / 1.5 = 2730.67 for the
                // photo and 171.84 for the band.
                const QSizeF canvas = ratio >= 1 ? QSizeF(4096, 4096 / ratio) : QSizeF(4096 * ratio, 4096);
                const QRectF slot = photoSlotFrame(dumpOf(view, canvas));
                EXPECT_NEAR(slot.width() / slot.height(), photo, 1e-9)
                    << "padding " << padding << ", photo " << photo << (location ? ", location" : "");
            }
        }
    }
}

} // namespace
