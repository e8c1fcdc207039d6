/*
 * Checks the catalogue that sorts frame presets into template families, and the lookups built on
 * it. Each preset but the sequence belongs to exactly one family, and each family has at least one
 * variant. Group lists keep catalogue order, and titles shown to the user come from the family
 * and, where needed, the variant. Families compare and hash by content, down to the titles of
 * their variants.
 */
#include "framemodel/FrameTemplateFamily.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace borealith::framemodel;

TEST(FrameTemplateFamilyTest, CatalogueListsEveryPresetButSequenceOnce)
{
    const auto& catalog = FrameTemplateFamily::catalog();
    ASSERT_EQ(catalog.size(), 20u);
    EXPECT_EQ(catalog.front().id, QStringLiteral("original"));
    EXPECT_EQ(catalog.back().id, QStringLiteral("night"));
    QSet<QString> ids;
    int variants = 0;
    for (const auto& family : catalog) {
        ids.insert(family.id);
        EXPECT_FALSE(family.variants.empty());
        variants += int(family.variants.size());
    }
    EXPECT_EQ(ids.size(), 20);
    // There are 29 presets and the sequence is left out, which gives 28 variants. A new preset has
    // to be placed in a family for these sums to hold.
    EXPECT_EQ(variants, 28);
    for (FramePreset preset : kAllFramePresets) {
        int owners = 0;
        // The result of contains adds 0 or 1, so the sum is the number of families that claim the
        // preset.
        for (const auto& family : catalog) owners += family.contains(preset);
        EXPECT_EQ(owners, preset == FramePreset::sequence ? 0 : 1) << rawValueOf(preset).toStdString();
        if (preset != FramePreset::sequence) {
            EXPECT_TRUE(FrameTemplateFamily::family(preset).contains(preset));
        }
    }
}

TEST(FrameTemplateFamilyTest, FamilyLookupAndGroups)
{
    // The sequence has no family of its own and falls back to the border family, although that
    // family does not contain it.
    EXPECT_EQ(FrameTemplateFamily::family(FramePreset::sequence).id, QStringLiteral("border"));
    EXPECT_EQ(FrameTemplateFamily::family(FramePreset::metadataBar).id, QStringLiteral("info-bar"));
    struct Row {
        FrameTemplateGroup group;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // The five counts add up to the 20 families of the catalogue, so no family is left outside
    // these groups.
    for (const Row& row : {Row{FrameTemplateGroup::minimal, 5, "original", "cinema"},
                           Row{FrameTemplateGroup::infoBar, 5, "info-bar", "blur-backdrop"},
                           Row{FrameTemplateGroup::film, 6, "film", "slide-mount"},
                           Row{FrameTemplateGroup::editorial, 3, "caption", "note"},
                           Row{FrameTemplateGroup::night, 1, "night", "night"}}) {
        auto families = FrameTemplateFamily::families(row.group);
        ASSERT_EQ(families.size(), row.count);
        EXPECT_EQ(families.front().id, QString::fromUtf8(row.first));
        EXPECT_EQ(families.back().id, QString::fromUtf8(row.last));
    }
    const auto& film = FrameTemplateFamily::family(FramePreset::film);
    EXPECT_TRUE(film.contains(FramePreset::filmGlow));
    // Despite its name, the film border preset belongs to another family.
    EXPECT_FALSE(film.contains(FramePreset::filmBorder));
}

TEST(FrameTemplateFamilyTest, DisplayTitles)
{
    struct Row {
        FramePreset preset;
        const char* title;
    };
    // A title either joins family and variant with a middle dot or shows the family alone, as for
    // the cinema preset. The sequence shows the title of the border family it falls back to.
    for (const Row& row : {Row{FramePreset::double_, "信息行 · 2 行"}, Row{FramePreset::film, "胶片 · 标准"},
                           Row{FramePreset::dataBar, "信息条 · 四格"}, Row{FramePreset::cinema, "电影宽幅"},
                           Row{FramePreset::sequence, "边框"}, Row{FramePreset::shotLine, "Shot On · 1 行"}})
        EXPECT_EQ(FrameTemplateFamily::displayTitle(row.preset), QString::fromUtf8(row.title));
}

TEST(FrameTemplateFamilyTest, EqualityAndHashCoverEveryField)
{
    // This is a copy, so the changes below do not reach the shared catalogue.
    FrameTemplateFamily base = FrameTemplateFamily::family(FramePreset::film);
    FrameTemplateFamily same = base;
    EXPECT_EQ(base, same);
    EXPECT_EQ(qHash(base), qHash(same));
    FrameTemplateFamily renamedVariant = base;
    // Index 1 exists because the film family holds at least the film and film glow presets.
    renamedVariant.variants[1].title = QStringLiteral("other");
    FrameTemplateFamily otherGroup = base;
    otherGroup.group = FrameTemplateGroup::night;
    FrameTemplateFamily otherSubtitle = base;
    otherSubtitle.subtitle = QStringLiteral("Films");
    for (const auto& changed : {renamedVariant, otherGroup, otherSubtitle}) {
        EXPECT_NE(base, changed);
        // Hashing in general allows different values to collide; these three pairs must differ,
        // which shows that the variants, the group and the subtitle all feed the hash.
        EXPECT_NE(qHash(base), qHash(changed));
    }
    EXPECT_EQ(rawValueOf(FrameTemplateGroup::infoBar), QStringLiteral("infoBar"));
    EXPECT_FALSE(fromRawValue<FrameTemplateGroup>(QStringLiteral("InfoBar")).has_value());
}
