/*
 * Checks the small lookup functions around the magazine enums: template names and photo panels,
 * the cover width for each output ratio, and the two fonts of each font pair.
 */
#include "framemodel/MagazineTypes.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(MagazineTypesTest, TemplatesAndPanels)
{
    auto all = allCasesOf<MagazineTemplate>();
    ASSERT_EQ(all.size(), 12u);
    int panels = 0;
    for (MagazineTemplate t : all) {
        EXPECT_FALSE(displayName(t).isEmpty());
        // Adds 1 for each template with a photo panel, so the total of 2 also catches a panel on a
        // template that should have none.
        panels += hasPhotoPanel(t);
    }
    EXPECT_EQ(panels, 2);
    EXPECT_TRUE(hasPhotoPanel(MagazineTemplate::photoJournal));
    EXPECT_EQ(displayName(MagazineTemplate::typeFrame), QStringLiteral("Type / Frame"));
    EXPECT_EQ(Json(MagazineTemplate::sunday78), Json("sunday78"));
    // Raw names are case-sensitive; the stored form is "moderne".
    EXPECT_THROW(Json("Moderne").get<MagazineTemplate>(), Json::exception);
}

TEST(MagazineTypesTest, OutputRatioWidths)
{
    struct Row {
        MagazineOutputRatio ratio;
        double factor;
        int widthFor1000;
    };
    // The width is rounded up, not to the nearest pixel: 1000 × 210/297 is about 707.07 and gives
    // 708, and 562.5 gives 563.
    for (const Row& row :
         {Row{MagazineOutputRatio::portrait45, 0.8, 800}, Row{MagazineOutputRatio::square, 1, 1000},
          Row{MagazineOutputRatio::story916, 0.5625, 563}, Row{MagazineOutputRatio::a4, 210.0 / 297.0, 708}}) {
        EXPECT_DOUBLE_EQ(widthFactor(row.ratio), row.factor);
        EXPECT_EQ(coverWidth(row.ratio, 1000), row.widthFor1000);
    }
    // Rounding up would still leave 0 here, so a width of at least 1 is enforced separately.
    EXPECT_EQ(coverWidth(MagazineOutputRatio::story916, 0), 1);
}

TEST(MagazineTypesTest, FontPairs)
{
    EXPECT_EQ(allCasesOf<MagazineFontPair>().size(), 8u);
    EXPECT_EQ(title(MagazineFontPair::editorial), QStringLiteral("杂志衬线"));
    // Both lookups are tested on fieldNotes, whose two fonts differ, so swapping them would fail.
    EXPECT_EQ(displayFont(MagazineFontPair::fieldNotes), TextFontFamily::dinAlternate);
    EXPECT_EQ(textFont(MagazineFontPair::fieldNotes), TextFontFamily::barlow);
    EXPECT_EQ(displayFont(MagazineFontPair::sunday), TextFontFamily::systemRounded);
    EXPECT_EQ(textFont(MagazineFontPair::modern), TextFontFamily::pretendard);
    EXPECT_EQ(textFont(MagazineFontPair::journal), TextFontFamily::systemSlab);
}
