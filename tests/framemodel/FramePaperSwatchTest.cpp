/*
 * Checks how paper colours are compared and which swatches a preset offers. The comparison decides
 * the second part: a preset whose default paper matches a standard swatch gets the standard list,
 * otherwise its own colour is put in front.
 */
#include "framemodel/FramePaperSwatch.h"

#include "framemodel/FrameTemplateOptions.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(FramePaperSwatchTest, HexColorsMatch)
{
    struct Row {
        const char* a;
        const char* b;
        bool match;
    };
    // Case, outer spaces and leading # signs are ignored, but inner spaces count and the short
    // form is not expanded, so #FFF differs from #FFFFFF. Two colours with no digits left match.
    for (const Row& row :
         {Row{"#FFFFFF", "#ffffff", true}, Row{"ffffff", "#FFFFFF", true}, Row{" #f6f4ed ", "#F6F4ED", true},
          Row{"##000000", "000000", true}, Row{"#FFF", "#FFFFFF", false}, Row{"#FF FFFF", "#FFFFFF", false},
          Row{"#D7D1C3", "#D7D1C4", false}, Row{"", "#", true}})
        EXPECT_EQ(hexColorsMatch(row.a, row.b), row.match) << row.a << " vs " << row.b;
}

TEST(FramePaperSwatchTest, PresetsGetTheStandardSwatchesOrTheirOwnFirst)
{
    const auto& standard = FramePaperSwatch::standardSwatches();
    ASSERT_EQ(standard.size(), 4u);
    EXPECT_EQ(standard[1], (FramePaperSwatch{QStringLiteral("暖白"), QStringLiteral("#F6F4ED")}));
    for (FramePreset preset : kAllFramePresets) {
        const QString paper = FrameTemplateOptions::defaults(preset).backgroundColor;
        auto swatches = FramePaperSwatch::swatches(preset);
        bool isStandard = false;
        for (const auto& swatch : standard) isStandard = isStandard || hexColorsMatch(swatch.hex, paper);
        if (isStandard) {
            EXPECT_EQ(swatches, standard) << rawValueOf(preset).toStdString();
        } else {
            ASSERT_EQ(swatches.size(), 5u);
            // The preset's own colour is offered in upper case, whatever case its options use.
            EXPECT_EQ(swatches[0], (FramePaperSwatch{QStringLiteral("默认"), paper.toUpper()}));
            EXPECT_EQ(std::vector<FramePaperSwatch>(swatches.begin() + 1, swatches.end()), standard);
        }
    }
    // The lower-case white default of the base options counts as the standard white.
    EXPECT_EQ(FramePaperSwatch::swatches(FramePreset::border), standard);
}
