/*
 * Feeds fixed values to the static functions of TextFontPickerModel and compares what they return,
 * so no case needs a fixture or shared state.
 */
#include "framemodel/TextFontPickerModel.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(TextFontPickerModelTest, SectionsFollowTheGroupOrder)
{
    auto sections = TextFontPickerModel::sections();
    // An assertion that ends the test, since sections[3] below would read past a shorter list.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].group, TextFontGroup::latin);
    EXPECT_EQ(sections[1].title, QStringLiteral("中文"));
    EXPECT_EQ(sections[3].families, families(TextFontGroup::korean));
}

TEST(TextFontPickerModelTest, PreviewTextFallsBackToTheFamilySample)
{
    struct Row {
        std::optional<TextFontFamily> selection;
        QString sample;
        std::optional<QString> expected;
    };
    for (const Row& row : {
             // Without a family the result is empty even for "Hello". A sample of spaces counts as
             // blank, and " Studio \n" loses its outer white space.
             Row{std::nullopt, QStringLiteral("Hello"), std::nullopt},
             Row{TextFontFamily::barlow, QStringLiteral("   "), QStringLiteral("MODERNE")},
             Row{TextFontFamily::barlow, QStringLiteral(""), QStringLiteral("MODERNE")},
             Row{TextFontFamily::poppins, QStringLiteral(" Studio \n"), QStringLiteral("Studio")},
         })
        EXPECT_EQ(TextFontPickerModel::previewText(row.selection, row.sample), row.expected);
}

TEST(TextFontPickerModelTest, ChipsMarkOnlyTheSelectedFamily)
{
    auto chips = TextFontPickerModel::chips(TextFontGroup::japanese, TextFontFamily::hiraginoMaru);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_FALSE(chips[0].selected);
    EXPECT_TRUE(chips[2].selected);
    EXPECT_EQ(chips[2].sample, QStringLiteral("やさしい朝"));
    EXPECT_EQ(chips[2].name, QStringLiteral("冬青圆体"));
    // A family from another group is accepted: hiraginoMaru is a Japanese chip, so no Latin chip
    // is marked.
    for (const auto& chip : TextFontPickerModel::chips(TextFontGroup::latin, TextFontFamily::hiraginoMaru))
        EXPECT_FALSE(chip.selected);
}
