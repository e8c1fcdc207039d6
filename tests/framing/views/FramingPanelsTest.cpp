/*
 * Drives the recipe panel and the metadata override panel through their real widgets and checks
 * what reaches the recipe store and the session's configuration. The fixture supplies the stores,
 * fakes and sessions and fixes the language to simplified Chinese, which the expected texts rely
 * on. Some results come through the event loop, so tests process events before looking at the
 * widgets again. The static text functions of both panels are checked directly, without building a
 * panel.
 */
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"
#include "platform/files/WriteFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <tuple>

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
    // Return is tried as well as the disabled button, since the key is a second way to save.
    QTest::keyClick(panel.nameField(), Qt::Key_Return);
    EXPECT_TRUE(recipes.recipes().empty());
    EXPECT_EQ(panel.nameField()->text(), QStringLiteral("   ")); // a blank name is kept as typed

    panel.nameField()->setText(QStringLiteral("  Warm  "));
    EXPECT_TRUE(panel.saveButton()->isEnabled());
    panel.save();
    ASSERT_EQ(recipes.recipes().size(), 1u);
    EXPECT_EQ(recipes.recipes().front().name, QStringLiteral("Warm"));
    EXPECT_TRUE(panel.nameField()->text().isEmpty());

    // The name matches "Warm" regardless of letter case, so the existing recipe is updated and
    // keeps its own spelling.
    panel.nameField()->setText(QStringLiteral("WARM"));
    panel.save();
    ASSERT_EQ(recipes.recipes().size(), 1u);
    EXPECT_EQ(recipes.recipes().front().name, QStringLiteral("Warm"));
}

// A recipe saved while the settings disk is full: the sheet says it could not be saved and why,
// the recipe is marked unsaved, and "Save Again" once there is room clears both.
TEST_F(PanelsTest, ARecipeThatCouldNotBeWrittenIsShownUnsavedUntilItIs)
{
    // This store writes to a real file, so a failing disk can be played out. It is declared before
    // the recipe store that uses it and therefore outlives it.
    auto stored = platform::UserDefaults::atPath(scratch.file(QStringLiteral("defaults.json")));
    framemodel::FrameRecipeStore fileRecipes(*stored, [this] { return clock.date(); },
                                             scratch.file(QStringLiteral("drafts")));
    // Built by hand because makeSession() would use the fixture's own recipe store instead of the
    // file-backed one.
    auto session = FramingSession::create(
        {library, preferences, fileRecipes},
        {renderer, {folderChooser, savePanel, sharePicker, revealer}, shareWriter, clock, writer}, {}, photos[0].id);
    RecipePanel panel(session);
    auto* notice = panel.findChild<QWidget*>(QStringLiteral("recipe-unsaved-notice"));
    ASSERT_NE(notice, nullptr);
    // First the pending write has to end, then its outcome has to be delivered through the event
    // loop; checking the panel earlier could miss it.
    const auto settle = [&] {
        stored->waitForWrites();
        processEvents();
    };
    // Compares only the start of a label, because the "未保存 · " mark is followed by more text in
    // the recipe's row.
    const auto rowSays = [&](const QString& text) {
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->text().startsWith(text)) return true;
        return false;
    };
    {
        // Writes fail with ENOSPC only while this object lives. settle() is called inside the
        // block so that the write is over before the fault is lifted, and the retry below finds a
        // working disk.
        platform::files::WriteFaultScope fullDisk({platform::files::WriteStep::write, ENOSPC, QString()});
        panel.nameField()->setText(QStringLiteral("Night"));
        panel.save();
        settle();
        EXPECT_FALSE(notice->isHidden());
        EXPECT_TRUE(rowSays(QStringLiteral("配方未能保存：磁盘已满。")));
        EXPECT_TRUE(rowSays(QStringLiteral("未保存 · "))) << "the recipe's row is marked";
    }
    auto* again = panel.findChild<QPushButton*>(QStringLiteral("recipe-save-again"));
    ASSERT_NE(again, nullptr);
    again->click();
    settle();
    EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(rowSays(QStringLiteral("未保存 · ")));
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
    // The batch session finds the recipe saved through the single one because both work on the
    // fixture's recipe store.
    auto batch = makeBatchSession();
    RecipePanel panel(batch);
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("recipe-apply-export-Mine"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("应用并导出 3 张"));
    // The folder chooser is a fake that gives this answer, and the folder is created before the
    // click that starts the export.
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
    // Returns a copy, so a recipe found here stays as it was while the store changes.
    auto named = [&](const QString& name) {
        for (const auto& recipe : recipes.recipes())
            if (recipe.name == name) return std::optional(recipe);
        return std::optional<framemodel::FrameRecipe>();
    };
    const framemodel::FrameRecipe two = *named(QStringLiteral("Two"));
    panel.rename(two, QStringLiteral("one")); // another recipe's name in other letter case
    EXPECT_TRUE(named(QStringLiteral("Two")));
    // A recipe may take its own name in other letter case; only another recipe's name is refused.
    // `two` still carries the old name "Two", since the refused rename changed nothing.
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
    // The expected title is that of border: a recipe with the sequence preset is summed up as the
    // border template plus the word for a sequence.
    const QString expected = QStringLiteral("%1 · 连续图组 · HEIC")
                                 .arg(framemodel::FrameTemplateFamily::displayTitle(framemodel::FramePreset::border));
    EXPECT_EQ(RecipePanel::summary(recipe, l10n::AppLanguage::simplifiedChinese), expected);
    EXPECT_FALSE(RecipePanel::summary(recipe, l10n::AppLanguage::english).contains(QStringLiteral("连续图组")));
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
    // The focal length was never set, so its placeholder reads "无", the same as when there is no
    // metadata at all.
    const Case cases[] = {
        {Field::iso, QStringLiteral("原值：100")},
        {Field::aperture, QStringLiteral("原值：2.8")},
        {Field::focalLength, QStringLiteral("无")},
    };
    for (const Case& c : cases) EXPECT_EQ(MetadataOverridePanel::placeholder(c.field, &metadata, l10n::AppLanguage::simplifiedChinese), c.expected);
    metadata.aperture = 2;
    EXPECT_EQ(MetadataOverridePanel::photoValue(Field::aperture, &metadata), QStringLiteral("2.0"));
    EXPECT_EQ(MetadataOverridePanel::placeholder(Field::maker, nullptr, l10n::AppLanguage::simplifiedChinese), QStringLiteral("无"));
}

// Numbers read as written, in plain digits: 50 mm read "5e+01" and f/10 "1e+01".
TEST_F(PanelsTest, PhotoNumbersReadInPlainDigits)
{
    struct Case {
        Field field;
        double value;
        const char* expected;
    };
    // Whole numbers get ".0" and other values keep the digits needed to read back the same double,
    // which is why 0.1 + 0.2 shows 0.30000000000000004 instead of being rounded to 0.3.
    const Case cases[] = {
        {Field::focalLength, 50, "50.0"},
        {Field::aperture, 10, "10.0"},
        {Field::aperture, 2, "2.0"},
        {Field::aperture, 2.8, "2.8"},
        {Field::focalLength, 24.5, "24.5"},
        {Field::focalLength, 600, "600.0"},
        {Field::focalLength, 1200, "1200.0"},
        {Field::aperture, 0.95, "0.95"},
        {Field::focalLength, 0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        // Fresh metadata for each case, so a value set for one field cannot carry over to the next
        // case.
        photo::PhotoMetadata metadata;
        (c.field == Field::aperture ? metadata.aperture : metadata.focalLength) = c.value;
        EXPECT_EQ(MetadataOverridePanel::photoValue(c.field, &metadata), QString::fromLatin1(c.expected)) << c.value;
    }
    photo::PhotoMetadata fifty;
    fifty.focalLength = 50;
    EXPECT_EQ(MetadataOverridePanel::placeholder(Field::focalLength, &fifty, l10n::AppLanguage::english),
              QStringLiteral("Original: 50.0"));
}

// The rename alert's buttons say what they do, in the window's language.
TEST_F(PanelsTest, TheRenameAlertOffersRenameAndCancel)
{
    auto session = makeSession();
    session->saveRecipe(QStringLiteral("Warm"));
    // A copy that keeps the name "Warm". The second round passes it again after the stored recipe
    // was renamed to "Cool zh-Hans", so the recipe has to be found by something other than its
    // name.
    const framemodel::FrameRecipe warm = recipes.recipes().front();
    for (const auto& [code, rename, cancel] : {std::tuple{"zh-Hans", "重命名", "取消"}, {"en", "Rename", "Cancel"}}) {
        // The language is changed before the panel is built, and the alert's buttons are expected
        // to follow it.
        preferences.language.set(*l10n::appLanguageFromRawValue(QString::fromLatin1(code)));
        RecipePanel panel(session);
        QStringList buttons;
        // rename() blocks until the alert is closed, so the answer is queued beforehand and runs
        // inside the alert's own event loop. The language code in the new name makes the two
        // rounds differ, so the second rename cannot pass on the result of the first.
        QTimer::singleShot(0, [&] {
            auto* alert = panel.findChild<QInputDialog*>(QStringLiteral("recipe-rename"));
            if (!alert) return;
            for (QPushButton* button : alert->findChildren<QPushButton*>()) buttons << button->text();
            alert->setTextValue(QStringLiteral("Cool ") + QString::fromLatin1(code));
            alert->accept();
        });
        panel.rename(warm);
        // Qt orders dialog buttons by platform, so both lists are sorted before they are compared.
        buttons.sort();
        QStringList expected{QString::fromUtf8(rename), QString::fromUtf8(cancel)};
        expected.sort();
        EXPECT_EQ(buttons, expected) << code;
        EXPECT_EQ(recipes.recipes().front().name, QStringLiteral("Cool ") + QString::fromLatin1(code));
    }
}

TEST_F(PanelsTest, FieldsWriteAsTypedAndClearingResetsEverythingButTheFormat)
{
    auto session = makeSession();
    MetadataOverridePanel panel(session);
    EXPECT_FALSE(panel.clearButton()->isEnabled());
    // The text is stored untrimmed with each key, so the configuration already holds both spaces.
    // Whether it counts as a correction is decided separately, and blank text does not.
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
    // isHidden() is asked rather than isVisible(), because the panel itself is not shown here and
    // nothing inside it would count as visible.
    EXPECT_FALSE(panel.datePicker()->isHidden());

    panel.clearButton()->click();
    processEvents();
    const auto& overrides = session->configuration().metadataOverrides;
    EXPECT_TRUE(overrides.iso.isEmpty());
    EXPECT_FALSE(overrides.usesCustomCaptureDate);
    // The dotted format survives the clearing and does not count as an override: the clear button
    // is disabled again although the format was changed.
    EXPECT_EQ(session->configuration().dateFormat, framemodel::FrameDateFormat::dotted);
    EXPECT_FALSE(panel.clearButton()->isEnabled());
    EXPECT_TRUE(panel.datePicker()->isHidden());
    // With the custom date switched off, the preview has only the photo's own date to go by, and
    // this photo has none.
    EXPECT_EQ(panel.previewLabel()->text(), QStringLiteral("没有拍摄日期"));
}

} // namespace
} // namespace borealith::framing
