#include "framemodel/TextFontPickerModel.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(TextFontPickerModelTest, SectionsFollowTheGroupOrder)
{
    auto sections = TextFontPickerModel::sections();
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
             Row{std::nullopt, QStringLiteral("Hello"), std::nullopt},
             Row{TextFontFamily::barlow, QStringLiteral("   "), QStringLiteral("MODERNE")},
             Row{TextFontFamily::barlow, QStringLiteral(""), QStringLiteral("MODERNE")},
             Row{TextFontFamily::poppins, QStringLiteral(" Studio \n"), QStringLiteral("Studio")},
         })
        EXPECT_EQ(TextFontPickerModel::previewText(row.selection, row.sample), row.expected);
}
