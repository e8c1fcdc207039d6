// The inspector's edits of a cover: the photo's zoom and offset as the sliders read and write
// them, and the resets of layers, texts and the whole template.
#include "magazine/MagazineEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace borealith::magazine {
namespace {

using framemodel::FramePhotoPosition;
using framemodel::MagazineConfiguration;
using framemodel::MagazineOutputRatio;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextRole;
namespace edit = MagazineEditing;

// Covers both directions: what the slider reads from a stored scale, and what is stored when the
// slider is moved.
TEST(MagazineEditingTest, ScaleIsReadWithinItsRangeAndStoredOnlyAwayFromOne)
{
    struct Row {
        std::optional<double> stored;
        double read;
        int percent;
    };
    // Reading tolerates values outside 1 to 4. Nothing stored, a value below 1 and NaN all read as
    // 1, and 7 reads as 4. The percentage is rounded from the limited scale: 1.125 is 112.5, shown
    // as 113.
    const Row reads[] = {{std::nullopt, 1, 100},
                         {0.5, 1, 100},
                         {1.125, 1.125, 113}, // halves away from zero
                         {7, 4, 400},
                         {std::numeric_limits<double>::quiet_NaN(), 1, 100}};
    for (const Row& row : reads) {
        MagazineConfiguration configuration;
        configuration.photoScale = row.stored;
        EXPECT_DOUBLE_EQ(edit::photoScale(configuration), row.read);
        EXPECT_EQ(edit::photoScalePercent(configuration), row.percent);
    }

    struct Write {
        double value;
        std::optional<double> stored;
    };
    // The value is limited first and then compared with 1, so 0.2 becomes 1 and is stored as
    // nothing, just like 1.00005, which is close enough to count as 1. 9 is stored as 4.
    const Write writes[] = {
        {1, std::nullopt}, {1.00005, std::nullopt}, {0.2, std::nullopt}, {1.25, 1.25}, {2, 2}, {9, 4}};
    for (const Write& row : writes) {
        MagazineConfiguration configuration;
        // Begins with a stored scale, so that an empty result shows it was cleared and not merely
        // left unset.
        configuration.photoScale = 3;
        EXPECT_EQ(edit::withPhotoScale(configuration, row.value).photoScale, row.stored) << row.value;
    }
}

TEST(MagazineEditingTest, OneAxisOfTheOffsetKeepsTheOtherAndACentredPhotoStoresNothing)
{
    MagazineConfiguration configuration;
    configuration = edit::withPhotoPositionX(configuration, 0.4);
    // Nothing was stored before, so the axis that was not written starts at 0.
    EXPECT_EQ(configuration.photoPosition, (FramePhotoPosition{0.4, 0}));
    configuration = edit::withPhotoPositionY(configuration, -3); // limited to -1…1
    EXPECT_EQ(configuration.photoPosition, (FramePhotoPosition{0.4, -1}));
    EXPECT_DOUBLE_EQ(edit::photoPositionY(configuration), -1);
    configuration = edit::withPhotoPositionX(configuration, 0);
    // X is already 0, and 0.00005 is near enough to the centre to count as 0. Only now, with both
    // axes centred, is the stored position dropped; after the line above, y was still -1.
    configuration = edit::withPhotoPositionY(configuration, 0.00005);
    EXPECT_EQ(configuration.photoPosition, std::nullopt);
    EXPECT_DOUBLE_EQ(edit::photoPositionX(configuration), 0);
    EXPECT_FALSE(edit::canResetPhotoFraming(configuration));
    configuration.photoScale = 1.5;
    // A scale away from 1 is enough to allow the reset, even with the photo centred.
    EXPECT_TRUE(edit::canResetPhotoFraming(configuration));
}

TEST(MagazineEditingTest, TheSelectedLayerIsWrittenIntoTheCurrentTemplateOnly)
{
    MagazineConfiguration configuration(MagazineTemplate::moderne);
    configuration.layersByTemplate.clear(); // no template has an entry yet
    configuration.selectedRole = MagazineTextRole::subtitle;
    // A template without an entry still gives a layer here, taken from its defaults.
    auto layer = *configuration.selectedLayer();
    layer.text = QStringLiteral("新的副标题");

    const MagazineConfiguration edited = edit::withSelectedLayer(configuration, layer);
    ASSERT_EQ(edited.layersByTemplate.size(), 1u);
    const auto& layers = edited.layersByTemplate.at(MagazineTemplate::moderne);
    // Editing one layer writes the template's whole list of seven, so the others are stored as
    // well, with their default content.
    ASSERT_EQ(layers.size(), 7u);
    EXPECT_EQ(layers[3].text, QStringLiteral("新的副标题"));
    EXPECT_EQ(layers[2], MagazineConfiguration::defaultLayers(MagazineTemplate::moderne)[2]);
    EXPECT_TRUE(edit::canResetSelectedLayer(edited));
    EXPECT_TRUE(edit::canResetAllTexts(edited));
    // The edit returned a new configuration and left this one without entries, which counts as
    // being at the defaults.
    EXPECT_FALSE(edit::canResetAllTexts(configuration));
    EXPECT_FALSE(edit::canResetSelectedLayer(configuration));
}

TEST(MagazineEditingTest, AWriteForARoleTheTemplateLacksChangesNothing)
{
    MagazineConfiguration configuration(MagazineTemplate::table);
    auto& layers = configuration.layersByTemplate[MagazineTemplate::table];
    // The badge is the seventh layer, so the list must be filled up to index 6 before this erase.
    layers.erase(layers.begin() + 6); // no badge
    configuration.selectedRole = MagazineTextRole::badge;
    EXPECT_EQ(configuration.selectedLayer()->role, MagazineTextRole::masthead); // the first one shows
    auto shown = *configuration.selectedLayer();
    shown.text = QStringLiteral("x");
    EXPECT_EQ(edit::withSelectedLayer(configuration, shown), configuration);
    // A role absent from the list does not by itself count as hidden.
    EXPECT_FALSE(edit::isRoleHidden(configuration, MagazineTextRole::badge));
}

TEST(MagazineEditingTest, ResetsKeepWhatTheyDoNotOwn)
{
    // Moves each setting away from its default and also changes a second template's text, so that
    // the checks below can tell what each reset restores and what it leaves alone.
    MagazineConfiguration configuration(MagazineTemplate::wander, MagazineOutputRatio::story916);
    configuration.selectedRole = MagazineTextRole::badge;
    configuration.photoScale = 2;
    configuration.photoPosition = FramePhotoPosition{0.2, 0.1};
    configuration.removeLayer(MagazineTextRole::issue);
    configuration.layersByTemplate[MagazineTemplate::table][0].text = QStringLiteral("其他模板");

    const MagazineConfiguration texts = edit::resetAllTexts(configuration);
    EXPECT_FALSE(edit::isRoleHidden(texts, MagazineTextRole::issue));
    // Resetting the texts leaves the selection and the photo's framing as they were.
    EXPECT_EQ(texts.selectedRole, MagazineTextRole::badge);
    EXPECT_EQ(texts.photoScale, 2);
    EXPECT_FALSE(edit::canResetAllTexts(texts));

    const MagazineConfiguration all = edit::resetTemplate(configuration);
    // Resetting the template also returns the selection to the title and clears the photo's
    // framing, but the output ratio, the chosen template and the other template's texts stay.
    EXPECT_EQ(all.selectedRole, MagazineTextRole::title);
    EXPECT_EQ(all.photoScale, std::nullopt);
    EXPECT_EQ(all.photoPosition, std::nullopt);
    EXPECT_EQ(all.outputRatio, MagazineOutputRatio::story916);
    EXPECT_EQ(all.templ, MagazineTemplate::wander);
    EXPECT_EQ(all.layersByTemplate.at(MagazineTemplate::table)[0].text, QStringLiteral("其他模板"));
    EXPECT_EQ(edit::resetTemplate(all), all); // already at its defaults: the same cover again
}

} // namespace
} // namespace borealith::magazine
