#include "framemodel/FrameTemplateTraits.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(FrameTemplateTraitsTest, TableRows)
{
    using M = FrameMetadataField;
    using W = FrameWidthControl;
    struct Row {
        FramePreset preset;
        FrameTemplateTraits traits;
    };
    const QSet<M> all{M::maker, M::model, M::lens, M::exposure, M::date, M::location};
    for (const Row& row : {
             Row{FramePreset::original, {false, W::none, true, {M::location}}},
             Row{FramePreset::sequence, {true, W::uniformBorder, false, {M::location}}},
             Row{FramePreset::galleryLabel,
                 {false, W::scaledBorder, true, {M::maker, M::model, M::exposure, M::date, M::location}}},
             Row{FramePreset::filmBorder, {true, W::bottomBar, true, all}},
             Row{FramePreset::shotLine, {true, W::none, true, {M::maker, M::model, M::lens, M::exposure, M::location}}},
             Row{FramePreset::filmRecord, {true, W::scaledBorder, true, {M::maker, M::model, M::lens}}},
             Row{FramePreset::blurBackdrop, {true, W::none, true, {M::maker, M::model, M::exposure, M::date}}},
         })
        EXPECT_EQ(templateTraits(row.preset), row.traits) << rawValueOf(row.preset).toStdString();
}

TEST(FrameTemplateTraitsTest, WholeTableInvariants)
{
    int withoutRatio = 0;
    for (FramePreset preset : kAllFramePresets) {
        const auto traits = templateTraits(preset);
        if (!traits.allowsRatio) {
            ++withoutRatio;
            EXPECT_TRUE(preset == FramePreset::cinema || preset == FramePreset::sequence);
        }
        const bool noSwitches = preset == FramePreset::darkroomTimestamp || preset == FramePreset::slideMount;
        EXPECT_EQ(traits.metadataFields.isEmpty(), noSwitches) << rawValueOf(preset).toStdString();
    }
    EXPECT_EQ(withoutRatio, 2);
    EXPECT_EQ(int(FrameWidthControl::bottomBar), 3);
    EXPECT_EQ(allCasesOf<FrameMetadataField>().size(), 6u);
    EXPECT_EQ(rawValueOf(FrameMetadataField::exposure), QStringLiteral("exposure"));
}
