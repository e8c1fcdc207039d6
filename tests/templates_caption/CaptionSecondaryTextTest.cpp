/*
 * Pins the small location line that both caption templates draw: its size, text, opacity, colour,
 * font and shrinking. Each test changes a few settings on a ready-made composition, dumps it at
 * 4096 × 4096 and reads the last text node. That works because the location line comes after the
 * caption rows and stays in the dump even when it has nothing to show.
 */
#include "support/TemplateFixtures.h"

#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// The location line as the caption templates draw it, on a 4096 square (s = 1).
std::optional<DumpedText> locationLine(const composition::FrameCompositionView& view)
{
    const auto texts = dumpedTexts(dumpOf(view, {4096, 4096}));
    if (texts.empty()) return std::nullopt;
    return texts.back();
}

// The expected size is 0.55 of the caption's font size, but at least 32: 70 gives 38.5, while 50
// would give 27.5 and is held at 32.
TEST(CaptionSecondaryTextTest, SizeFollowsTheFontSizeAboveAFloor)
{
    const struct {
        double fontSize, expected;
    } cases[] = {{70, 38.5}, {50, 32}, {100, 55}, {0, 32}};
    for (const FramePreset preset : {FramePreset::captionLine, FramePreset::captionStack}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fontSize);
            auto view = templateComposition(preset);
            view.configuration.optionsByPreset[preset].fontSize = c.fontSize;
            const auto line = locationLine(view);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->text, QStringLiteral("Lisbon"));
            EXPECT_NEAR(line->pointSize, c.expected, 0.01);
        }
    }
}

// Blank text and the placeholder count as no location, and a real one is trimmed. The node must
// remain, centred at 0.967 × 4096 = 3960.832, or tests that take the last text as the location
// would read a caption row.
TEST(CaptionSecondaryTextTest, EmptyOrSwitchedOffLocationIsTransparentButKeepsItsPlace)
{
    const struct {
        const char* name;
        bool showsLocation;
        QString location;
        double expectedOpacity;
    } cases[] = {
        {"shown", true, QStringLiteral("  Lisbon \n"), 1},
        {"switched off", false, QStringLiteral("Lisbon"), 0},
        {"no location", true, QString(), 0},
        {"blank", true, QStringLiteral(" \t "), 0},
        {"placeholder", true, QStringLiteral("未记录地点"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = templateComposition(FramePreset::captionLine);
        view.configuration.showsLocation = c.showsLocation;
        view.photo.metadata.location = c.location;
        const auto line = locationLine(view);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text.isEmpty(), c.expectedOpacity == 0);
        if (!line->text.isEmpty()) {
            EXPECT_EQ(line->text, QStringLiteral("Lisbon"));
        }
        EXPECT_EQ(line->opacity, c.expectedOpacity);
        EXPECT_NEAR(line->centre.y(), 0.967 * 4096, 0.01);
    }
}

// The red text colour must not reach the line here because it lies over the photo, whereas the
// alpha of 0.5 does become its opacity.
TEST(CaptionSecondaryTextTest, StaysWhiteOverThePhotoAndFadesWithTextAlpha)
{
    auto view = templateComposition(FramePreset::captionStack);
    auto& o = view.configuration.optionsByPreset[FramePreset::captionStack];
    o.textColor = QStringLiteral("#ff0000");
    o.textAlpha = 0.5;
    const auto line = locationLine(view);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->colour, QStringLiteral("#ffffff"));
    EXPECT_NEAR(line->opacity, 0.5, 1e-9);
}

TEST(CaptionSecondaryTextTest, CaptionFontChangesTheFamilyButNotTheWeight)
{
    auto view = templateComposition(FramePreset::captionLine);
    const auto plain = nodesOfKind(dumpOf(view, {4096, 4096}), "text").back();
    view.configuration.captionFont = framemodel::TextFontFamily::systemMono;
    const auto styled = nodesOfKind(dumpOf(view, {4096, 4096}), "text").back();
    EXPECT_NE(plain.at("fontFamily"), styled.at("fontFamily"));
    EXPECT_EQ(plain.at("weight").get<double>(), 500);
    EXPECT_EQ(styled.at("weight").get<double>(), 500);
}

// 600 wide letters cannot fit on one line even at 38.5 × 0.4 = 15.4 points, so the size stops
// there and the text is truncated instead of wrapping.
TEST(CaptionSecondaryTextTest, LongLocationShrinksToFourTenthsBeforeItIsCut)
{
    auto view = templateComposition(FramePreset::captionLine);
    view.photo.metadata.location = QString(600, QLatin1Char('W'));
    const auto node = nodesOfKind(dumpOf(view, {4096, 4096}), "text").back();
    EXPECT_NEAR(node.at("pointSize").get<double>(), 38.5 * 0.4, 0.01);
    EXPECT_EQ(node.at("lines").get<int>(), 1);
    EXPECT_TRUE(node.at("truncated").get<bool>());
}

} // namespace
