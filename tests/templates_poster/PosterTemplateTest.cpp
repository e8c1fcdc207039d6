/*
 * Checks the poster preset, five lines of text over a photo that fills the composition, in three
 * ways. Layout dumps give the texts, fonts and frames; posterLinePlaces is called directly for the
 * spacing arithmetic; and rendered images are compared pixel by pixel for the glow. Most cases
 * start from posterView and edit the stored options through posterOptions before the view is laid
 * out or rendered. The five text leaves come out in line order even when a line is empty, so an
 * index into them is the line number minus one.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "templates/poster/PosterTemplate.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using platform::json::Json;

namespace {

composition::FrameCompositionView posterView()
{
    auto view = templateComposition(FramePreset::poster);
    view.photo.metadata.iso = 400;
    view.photo.metadata.captureDate = platform::Date(700000000);
    view.configuration.showsDate = true;
    view.configuration.showsExposure = true;
    return view;
}

// Gives a reference into the view's own map, so a later edit shows up in the next layout or render
// of the same view. The entry is seeded first because operator[] on a missing key would insert
// default-constructed options instead of the preset's defaults.
framemodel::FrameTemplateOptions& posterOptions(composition::FrameCompositionView& view)
{
    auto& entries = view.configuration.optionsByPreset;
    if (!entries.contains(FramePreset::poster))
        entries[FramePreset::poster] = framemodel::FrameTemplateOptions::defaults(FramePreset::poster);
    return entries[FramePreset::poster];
}

// The text leaves of a dump, with every field the engine writes.
std::vector<Json> textLeaves(const Json& dump)
{
    return nodesOfKind(dump, "text");
}

QStringList lineTexts(const composition::FrameCompositionView& view)
{
    QStringList texts;
    for (const auto& text : dumpedTexts(dumpOf(view, {4096, 3072}))) texts << text.text;
    return texts;
}

TEST(PosterTemplateTest, DefaultLinesHangFromTheTopAndStandOnTheBottom)
{
    const auto view = posterView();
    const double W = 4096, H = 3072;
    const auto dump = dumpOf(view, {W, H});
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, W, H));

    const auto texts = dumpedTexts(dump);
    ASSERT_EQ(texts.size(), 5u);
    const double ys[] = {400, 560, 800, H - 520, H - 400};
    const double sizes[] = {80, 200, 200, 150, 80};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(texts[i].centre.y(), ys[i], 0.01);
        EXPECT_NEAR(texts[i].pointSize, sizes[i], 0.01);
        EXPECT_EQ(texts[i].colour, QStringLiteral("#ffffff"));
        // The frame starts at the inset of 150 and runs to the right edge, so the inset is taken
        // off the width once, not twice.
        EXPECT_NEAR(texts[i].containerWidth, W - 150, 0.01);
        // Flush left at the inset.
        EXPECT_NEAR(texts[i].centre.x() - texts[i].width / 2, 150, 0.01);
    }
    EXPECT_EQ(texts[0].text, view.takenAtText());
    EXPECT_FALSE(texts[0].text.isEmpty());
    EXPECT_TRUE(texts[1].text.isEmpty());
    EXPECT_TRUE(texts[2].text.isEmpty());
    EXPECT_EQ(texts[3].text, QStringLiteral("Lisbon")); // line 4 falls back to the location
    EXPECT_TRUE(texts[4].text.isEmpty());

    const auto leaves = textLeaves(dump);
    const int weights[] = {300, 500, 500, 500, 300};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(leaves[i]["weight"].get<int>(), weights[i]);
}

TEST(PosterTemplateTest, LineTextsExpandOnlyWithABraceAndLineFourFallsBack)
{
    struct Case {
        const char* name;
        int line; // 1 … 5
        QString option;
        std::function<void(composition::FrameCompositionView&)> adjust;
        QString expected;
    };
    // Cases without an adjustment need a callable all the same, since calling an empty
    // std::function throws.
    const auto none = [](composition::FrameCompositionView&) {};
    const Case cases[] = {
        {"plain text verbatim", 2, QStringLiteral("  Lisbon, spring  "), none, QStringLiteral("  Lisbon, spring  ")},
        {"tokens expanded", 3, QStringLiteral("{MAKER} {BODY}"), none, QStringLiteral("FUJIFILM X100V")},
        {"spaces win over the location", 4, QStringLiteral("   "), none, QStringLiteral("   ")},
        {"empty expansion falls back", 4, QStringLiteral("{TAKEN_AT}"),
         [](auto& v) { v.configuration.showsDate = false; }, QStringLiteral("Lisbon")},
        {"exposure off falls back", 4, QStringLiteral("{ISO}"), [](auto& v) { v.configuration.showsExposure = false; },
         QStringLiteral("Lisbon")},
        {"no fallback with location off", 4, QStringLiteral("{ISO}"),
         [](auto& v) {
             v.configuration.showsExposure = false;
             v.configuration.showsLocation = false;
         },
         QString()},
        {"placeholder location suppressed", 4, QString(),
         [](auto& v) { v.photo.metadata.location = QStringLiteral("未记录地点"); }, QString()},
        {"unknown name stays literal", 4, QStringLiteral("{CITY}"), none, QStringLiteral("{CITY}")},
        {"line five never falls back", 5, QStringLiteral("{TAKEN_AT}"),
         [](auto& v) { v.configuration.showsDate = false; }, QString()},
        {"expansion shown as returned", 1, QStringLiteral("ISO: {ISO}"), none, QStringLiteral("ISO: ISO 400")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = posterView();
        auto& o = posterOptions(view);
        // Turns the 1-based line number of a case into the option member it writes; the same
        // number minus one picks the resulting text below.
        QString* lines[] = {&o.text1, &o.text2, &o.text3, &o.text4, &o.text5};
        *lines[c.line - 1] = c.option;
        c.adjust(view);
        const QStringList texts = lineTexts(view);
        // Must stop the test on a wrong count, because the next line indexes the list.
        ASSERT_EQ(texts.size(), 5);
        EXPECT_EQ(texts[c.line - 1], c.expected);
    }
}

TEST(PosterTemplateTest, LineSpacingFollowsTheSizesThatSpaceIt)
{
    struct Case {
        const char* name;
        double text1Size, text2Size, text3Size, text4Size, text5Size;
        double dy2, dy3, dy4; // change from the defaults
    };
    const Case cases[] = {
        {"text1Size moves lines 2 and 3 by twice", 100, 200, 200, 150, 80, 40, 40, 0},
        {"text2Size moves line 3 by 1.2 times", 80, 250, 200, 150, 80, 0, 60, 0},
        {"text5Size lifts line 4 by 1.5 times", 80, 200, 200, 150, 100, 0, 0, -30},
        {"text3Size and text4Size move nothing", 80, 200, 400, 300, 80, 0, 0, 0},
    };
    const auto defaults = framemodel::FrameTemplateOptions::defaults(FramePreset::poster);
    for (const double s : {1.0, 0.5}) {
        const auto base = templates::posterLinePlaces(defaults, s, 2000);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto o = defaults;
            o.text1Size = c.text1Size, o.text2Size = c.text2Size, o.text3Size = c.text3Size;
            o.text4Size = c.text4Size, o.text5Size = c.text5Size;
            const auto places = templates::posterLinePlaces(o, s, 2000);
            EXPECT_DOUBLE_EQ(places.y1, base.y1);
            EXPECT_NEAR(places.y2 - base.y2, c.dy2 * s, 1e-9);
            EXPECT_NEAR(places.y3 - base.y3, c.dy3 * s, 1e-9);
            EXPECT_NEAR(places.y4 - base.y4, c.dy4 * s, 1e-9);
            EXPECT_DOUBLE_EQ(places.y5, base.y5);
        }
    }
}

TEST(PosterTemplateTest, ZeroScaleKeepsTheLowerLinesOnTheBottomEdge)
{
    // A reference size of zero gives s = 0; the lower lines must still be numbers.
    const auto places =
        templates::posterLinePlaces(framemodel::FrameTemplateOptions::defaults(FramePreset::poster), 0, 900);
    // Exact comparison also rules out NaN, which equals nothing. With s = 0 both the 400 margin
    // and the 1.5 × text5Size step vanish, leaving the bare height of 900.
    EXPECT_EQ(places.y4, 900);
    EXPECT_EQ(places.y5, 900);
    EXPECT_EQ(places.y1, 0);

    auto view = posterView();
    // The same zero scale reached through the view, so the layout of the text is covered as well
    // as the arithmetic.
    view.layoutReferenceSize = QSizeF(0, 0);
    const auto texts = dumpedTexts(dumpOf(view, {1200, 900}));
    ASSERT_EQ(texts.size(), 5u);
    for (const auto& text : texts) {
        EXPECT_TRUE(std::isfinite(text.centre.x()) && std::isfinite(text.centre.y()));
        EXPECT_NEAR(text.pointSize, 1, 0.01); // the 1-point floor
    }
    EXPECT_NEAR(texts[3].centre.y(), 900, 0.01);
    EXPECT_NEAR(texts[4].centre.y(), 900, 0.01);
}

TEST(PosterTemplateTest, ReferenceSizeScalesInsetsWhileFramesUseTheActualSize)
{
    auto view = posterView();
    view.layoutReferenceSize = QSizeF(8192, 6144); // s = 2 against a 4096 × 3072 composition
    const double W = 4096, H = 3072;
    const auto texts = dumpedTexts(dumpOf(view, {W, H}));
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NEAR(texts[0].centre.y(), 800, 0.01);
    EXPECT_NEAR(texts[1].centre.y(), 1120, 0.01);
    EXPECT_NEAR(texts[4].centre.y(), H - 800, 0.01);
    EXPECT_NEAR(texts[3].centre.y(), H - 1040, 0.01);
    EXPECT_NEAR(texts[3].containerWidth, W - 300, 0.01);
    EXPECT_NEAR(texts[3].pointSize, 300, 0.01);
}

TEST(PosterTemplateTest, NarrowCompositionGivesOnePointFramesAndShrinksTheLines)
{
    auto view = posterView();
    view.layoutReferenceSize = QSizeF(4096, 4096); // s = 1, L = 150
    const auto texts = dumpedTexts(dumpOf(view, {100, 2000}));
    ASSERT_EQ(texts.size(), 5u);
    // A width of 100 less the inset of 150 would be -50; the frame is held at 1 instead. The text
    // then shrinks to its smallest factor, a quarter of 150 points, and still starts at the inset,
    // beyond the right edge of the composition.
    EXPECT_NEAR(texts[3].containerWidth, 1, 0.01);
    EXPECT_NEAR(texts[3].pointSize, 150 * 0.25, 0.01);
    EXPECT_NEAR(texts[3].centre.x() - texts[3].width / 2, 150, 0.01);
}

TEST(PosterTemplateTest, CaptionFontReachesLinesTwoToFiveAndItalicAllFive)
{
    auto view = posterView();
    auto& o = posterOptions(view);
    o.text1 = QStringLiteral("One");
    o.text2 = QStringLiteral("Two");
    o.text3 = QStringLiteral("Three");
    o.text4 = QStringLiteral("Four");
    o.text5 = QStringLiteral("Five");
    o.fontStyle = framemodel::PluginFontStyle::italic;
    view.configuration.captionFont = framemodel::TextFontFamily::systemSerif;
    const auto leaves = textLeaves(dumpOf(view, {4096, 3072}));
    ASSERT_EQ(leaves.size(), 5u);
    const auto family = [](const Json& leaf) { return leaf["fontFamily"].get<std::string>(); };
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(leaves[i]["italic"].get<bool>()) << i;
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(family(leaves[i]), family(leaves[1]));
    EXPECT_NE(family(leaves[0]), family(leaves[1]));
}

// How many pixels got darker or lighter between two renders, away from the photo's edges
// (where the photo's own antialiased border may differ).
struct GlowProbe {
    int darker = 0;
    int lighter = 0;
};

// Both images must have the same size, since the loops take their bounds from the first and read
// the second at the same places. A grey level has to move by more than 8 of 255 to count, so small
// differences in antialiasing are ignored.
GlowProbe compareRenders(const QImage& plain, const QImage& glowing)
{
    GlowProbe probe;
    for (int y = 4; y < plain.height() - 4; ++y)
        for (int x = 4; x < plain.width() - 4; ++x) {
            const int a = qGray(plain.pixel(x, y)), b = qGray(glowing.pixel(x, y));
            if (b < a - 8) ++probe.darker;
            if (b > a + 8) ++probe.lighter;
        }
    return probe;
}

TEST(PosterTemplateTest, GlowIsVisibleOverThePhotoInTheDarkModeColour)
{
    // The fonts have to be in place before the first render. If one arrived between the two
    // renders, the changed glyphs would be counted as glow.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark mode" : "light mode");
        auto view = posterView();
        // Middle grey leaves room in both directions, so a black glow and a white one can both be
        // measured.
        QImage grey(300, 200, QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        view.image = grey;
        auto& o = posterOptions(view);
        o.darkMode = dark;
        o.text2 = QStringLiteral("NIGHT WALK");
        // The two renders come from one view and differ in the shadow size alone, so a counted
        // pixel is due to the glow.
        o.shadowSize = 0;
        const QImage plain = view::renderImage(view.body(), {1024, 683});
        o.shadowSize = 40;
        const QImage glowing = view::renderImage(view.body(), {1024, 683});
        const GlowProbe probe = compareRenders(plain, glowing);
        // A black glow darkens the grey photo around the white text; a white one lightens it.
        // (Glyph edges drawn through the shadow layer may move a little either way.)
        const int along = dark ? probe.lighter : probe.darker, against = dark ? probe.darker : probe.lighter;
        EXPECT_GT(along, 5000);
        // The wrong direction may hold less than a fifth of the right one: 5001 pixels along the
        // glow allow at most 1000 against it.
        EXPECT_GT(along, 5 * against);
        EXPECT_TRUE(sameColour(pixelAt(plain, 512, 200), QColor(128, 128, 128)));
        // Without a photo the ground shows, in the mode's colour.
        view.image = QImage();
        const QImage empty = view::renderImage(view.body(), {1024, 683});
        EXPECT_TRUE(sameColour(pixelAt(empty, 1000, 300), dark ? QColor(Qt::white) : QColor(Qt::black)));
    }
}

} // namespace
