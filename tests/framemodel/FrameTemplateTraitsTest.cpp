/*
 * Pins the table behind templateTraits() from two sides. Some presets have their complete row
 * compared, and then rules that span the table are checked over kAllFramePresets, which also
 * reaches presets that have no row of their own here. The last test covers FrameMetadataFields,
 * the set type that the rows use to say which metadata a preset can show.
 */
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
    const FrameMetadataFields all = FrameMetadataFields::all();
    // A row names only the members that differ from the defaults of FrameTemplateTraits; the
    // others take those defaults. slideMount, for instance, names no metadataFields and so expects
    // an empty set. Changing a default in the struct therefore changes what these rows expect as
    // well. The designated members have to stay in the order in which the struct declares them.
    for (const Row& row : {
             Row{FramePreset::original, {.metadataFields = {M::location}}},
             Row{FramePreset::sequence,
                 {.showsPaperControl = true,
                  .widthControl = W::uniformBorder,
                  .allowsRatio = false,
                  .metadataFields = {M::location}}},
             Row{FramePreset::galleryLabel,
                 {.widthControl = W::scaledBorder, .metadataFields = {M::maker, M::model, M::exposure, M::date, M::location}}},
             Row{FramePreset::filmBorder, {.showsPaperControl = true, .widthControl = W::bottomBar, .metadataFields = all}},
             Row{FramePreset::shotLine,
                 {.showsPaperControl = true, .metadataFields = {M::maker, M::model, M::lens, M::exposure, M::location}}},
             Row{FramePreset::filmRecord,
                 {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = {M::maker, M::model, M::lens}}},
             Row{FramePreset::cinema, {.allowsRatio = false, .offersFit = false, .metadataFields = {M::location}}},
             Row{FramePreset::filmEdge, {.offersFit = false, .metadataFields = {M::exposure, M::date}}},
             Row{FramePreset::slideMount, {.showsPaperControl = true, .editsOwnBackground = true, .offersFit = false}},
             Row{FramePreset::blurBackdrop,
                 {.showsPaperControl = true,
                  .editsOwnBackground = true,
                  .offersFit = false,
                  .metadataFields = {M::maker, M::model, M::exposure, M::date}}},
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
        // Comparing the two bools tests both directions: darkroomTimestamp and slideMount must
        // have no fields, and every other preset must have at least one.
        EXPECT_EQ(traits.metadataFields.isEmpty(), noSwitches) << rawValueOf(preset).toStdString();
    }
    // The check in the loop only stops other presets from refusing a ratio. The count adds that
    // cinema and sequence both do refuse it; a table in which neither did would pass the loop.
    EXPECT_EQ(withoutRatio, 2);
    for (FramePreset preset : kAllFramePresets) {
        const auto traits = templateTraits(preset);
        // A background edited among the template's own options only ever takes a paper row's place.
        if (traits.editsOwnBackground) {
            EXPECT_TRUE(traits.showsPaperControl) << rawValueOf(preset).toStdString();
        }
    }
    // Fixes the enumerator's number as well as its name. Reordering the enumerators, or inserting
    // one before bottomBar, changes the number and fails here.
    EXPECT_EQ(int(FrameWidthControl::bottomBar), 3);
    EXPECT_EQ(allCasesOf<FrameMetadataField>().size(), 6u);
    EXPECT_EQ(rawValueOf(FrameMetadataField::exposure), QStringLiteral("exposure"));
}

TEST(FrameTemplateTraitsTest, MetadataFieldSets)
{
    using M = FrameMetadataField;
    const FrameMetadataFields some{M::lens, M::location};
    // Walks all the fields, so that members and non-members are both tested: a set that answered
    // true for everything would fail on maker, for example.
    for (M field : allCasesOf<M>()) {
        EXPECT_EQ(some.contains(field), field == M::lens || field == M::location);
        EXPECT_TRUE(FrameMetadataFields::all().contains(field));
        EXPECT_FALSE(FrameMetadataFields{}.contains(field));
    }
    EXPECT_TRUE(FrameMetadataFields{}.isEmpty());
    EXPECT_FALSE(some.isEmpty());
    // Order and repetition do not matter: location, lens, lens is the same set as lens, location.
    EXPECT_EQ(some, (FrameMetadataFields{M::location, M::lens, M::lens}));
    EXPECT_NE(some, (FrameMetadataFields{M::lens}));
}
