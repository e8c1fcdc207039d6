#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

using Field = MetadataOverridePanel::Field;

class PanelsTest : public testing::FramingTest {
protected:
    testing::ScopedLanguage language{QStringLiteral("zh-Hans")};
};

TEST_F(PanelsTest, SavingTrimsTheNameEmptiesTheFieldAndUpdatesASameNamedRecipe)
{
    auto session = makeSession();
    RecipePanel panel(session);
    panel.nameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(panel.saveButton()->isEnabled());
    QTest::keyClick(panel.nameField(), Qt::Key_Return);
    EXPECT_TRUE(recipes.recipes().empty());
    EXPECT_EQ(panel.nameField()->text(), QStringLiteral("   ")); // a blank name is kept as typed

    panel.nameField()->setText(QStringLiteral("  Warm  "));
    EXPECT_TRUE(panel.saveButton()->isEnabled());
    panel.save();
    ASSERT_EQ(recipes.recipes().size(), 1u);
    EXPECT_EQ(recipes.recipes().front().name, QStringLiteral("Warm"));
    EXPECT_TRUE(panel.nameField()->text().isEmpty());

    panel.nameField()->setText(QStringLiteral("WARM"));
    panel.save();
    ASSERT_EQ(recipes.recipes().size(), 1u);
    EXPECT_EQ(recipes.recipes().front().name, QStringLiteral("Warm"));
}

TEST_F(PanelsTest, ApplyAndExportIsOfferedForSeveralTargetsAndExportsThemAll)
{
    auto single = makeSession();
    single->saveRecipe(QStringLiteral("Mine"));
    {
        RecipePanel panel(single);
        EXPECT_NE(panel.findChild<QPushButton*>(QStringLiteral("recipe-apply-Mine")), nullptr);
        EXPECT_EQ(panel.findChild<QPushButton*>(QStringLiteral("recipe-apply-export-Mine")), nullptr);
    }
    auto batch = makeBatchSession();
    RecipePanel panel(batch);
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("recipe-apply-export-Mine"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("应用并导出 3 张"));
    folderChooser.answer = scratch.file(QStringLiteral("out"));
    QDir().mkpath(*folderChooser.answer);
    button->click();
    EXPECT_TRUE(batch->isExporting());
    waitForExport(*batch);
    EXPECT_EQ(renderer.calls.size(), 3u);
}

TEST_F(PanelsTest, RenameAndDeleteGoThroughTheStore)
{
    auto session = makeSession();
    session->saveRecipe(QStringLiteral("One"));
    session->saveRecipe(QStringLiteral("Two"));
    RecipePanel panel(session);
    auto named = [&](const QString& name) {
        for (const auto& recipe : recipes.recipes())
            if (recipe.name == name) return std::optional(recipe);
        return std::optional<framemodel::FrameRecipe>();
    };
    const framemodel::FrameRecipe two = *named(QStringLiteral("Two"));
    panel.rename(two, QStringLiteral("one")); // another recipe's name in other letter case
    EXPECT_TRUE(named(QStringLiteral("Two")));
    panel.rename(two, QStringLiteral("TWO"));
    EXPECT_TRUE(named(QStringLiteral("TWO")));
    EXPECT_TRUE(named(QStringLiteral("One")));
    panel.remove(recipes.recipes().front(), true);
    panel.remove(recipes.recipes().front(), true);
    EXPECT_TRUE(recipes.recipes().empty());
}

TEST_F(PanelsTest, TheSummaryNamesTemplateSequenceAndFormatInTheCurrentLanguage)
{
    framemodel::FrameRecipe recipe;
    recipe.frame.preset = framemodel::FramePreset::sequence; // the legacy sequence preset
    recipe.export_.format = framemodel::ExportFormat::heic;
    const QString expected = QStringLiteral("%1 · 连续图组 · HEIC")
                                 .arg(framemodel::FrameTemplateFamily::displayTitle(framemodel::FramePreset::border));
    EXPECT_EQ(RecipePanel::summary(recipe), expected);
    language.set(QStringLiteral("en"));
    EXPECT_FALSE(RecipePanel::summary(recipe).contains(QStringLiteral("连续图组")));
}

TEST_F(PanelsTest, PlaceholdersShowThePhotosOwnValues)
{
    photo::PhotoMetadata metadata;
    metadata.iso = 100;
    metadata.aperture = 2.8;
    struct Case {
        Field field;
        QString expected;
    };
    const Case cases[] = {
        {Field::iso, QStringLiteral("原值：100")},
        {Field::aperture, QStringLiteral("原值：2.8")},
        {Field::focalLength, QStringLiteral("无")},
    };
    for (const Case& c : cases) EXPECT_EQ(MetadataOverridePanel::placeholder(c.field, &metadata), c.expected);
    metadata.aperture = 2;
    EXPECT_EQ(MetadataOverridePanel::photoValue(Field::aperture, &metadata), QStringLiteral("2.0"));
    EXPECT_EQ(MetadataOverridePanel::placeholder(Field::maker, nullptr), QStringLiteral("无"));
}

TEST_F(PanelsTest, FieldsWriteAsTypedAndClearingResetsEverythingButTheFormat)
{
    auto session = makeSession();
    MetadataOverridePanel panel(session);
    EXPECT_FALSE(panel.clearButton()->isEnabled());
    QTest::keyClicks(panel.field(Field::maker), QStringLiteral("  "));
    EXPECT_EQ(session->configuration().metadataOverrides.maker, QStringLiteral("  "));
    processEvents();
    EXPECT_FALSE(panel.clearButton()->isEnabled()); // spaces correct nothing
    QTest::keyClicks(panel.field(Field::iso), QStringLiteral(" 200"));
    EXPECT_EQ(session->configuration().metadataOverrides.iso, QStringLiteral(" 200"));
    panel.formatPicker()->setCurrentIndex(1);
    EXPECT_EQ(session->configuration().dateFormat, framemodel::FrameDateFormat::dotted);
    panel.customDateToggle()->setChecked(true);
    processEvents();
    EXPECT_TRUE(panel.clearButton()->isEnabled());
    EXPECT_FALSE(panel.datePicker()->isHidden());

    panel.clearButton()->click();
    processEvents();
    const auto& overrides = session->configuration().metadataOverrides;
    EXPECT_TRUE(overrides.iso.isEmpty());
    EXPECT_FALSE(overrides.usesCustomCaptureDate);
    EXPECT_EQ(session->configuration().dateFormat, framemodel::FrameDateFormat::dotted);
    EXPECT_FALSE(panel.clearButton()->isEnabled());
    EXPECT_TRUE(panel.datePicker()->isHidden());
    EXPECT_EQ(panel.previewLabel()->text(), QStringLiteral("没有拍摄日期"));
}

} // namespace
} // namespace borealith::framing
