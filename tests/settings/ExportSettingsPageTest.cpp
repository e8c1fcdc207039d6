/*
 * Drives the export page of a real settings window through its controls and checks both ends: what
 * the preferences and the defaults store under them hold, and what the page then shows. Every test
 * starts on the export page, because the fixture's SetUp opens the window and selects it. Some
 * checks go from a control to the preference, others set the preference and expect the page to
 * follow. Page updates can be queued, so settle() runs before a row or a text that depends on them
 * is read.
 */
#include "SettingsFixture.h"

#include "l10n/AppL10n.h"
#include "ui/controls/StepSlider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>

using namespace borealith;
using namespace borealith::testing;
using framemodel::ExportFormat;
using framemodel::MetadataExportPolicy;
using settings::SettingsDestination;

namespace {

class ExportPage : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The order matters: select() needs the window that open() creates, and find() looks only
        // in the current page, so the export page must be in place before a test body runs.
        open();
        window->select(SettingsDestination::export_);
        settle();
    }
};

} // namespace

TEST_F(ExportPage, PickersWriteTheirPreferences)
{
    struct Case {
        const char* picker;
        const char* choice;
        std::function<bool(const appcore::AppPreferences&)> stored;
    };
    // The cases share one window and run in this order. JPEG and 3840 px are the defaults, so even
    // the first format and the first long edge picked are real changes. The long edge is one
    // number with two special values: 0 for the original size and -1 for a custom one.
    const std::vector<Case> cases = {
        {"export-format", "PNG", [](auto& p) { return p.exportFormat() == ExportFormat::png; }},
        {"export-format", "HEIC", [](auto& p) { return p.exportFormat() == ExportFormat::heic; }},
        {"export-long-edge", "原始尺寸", [](auto& p) { return p.exportLongEdge() == 0; }},
        {"export-long-edge", "6000 px", [](auto& p) { return p.exportLongEdge() == 6000; }},
        {"export-long-edge", "自定义…", [](auto& p) { return p.exportLongEdge() == -1; }},
        {"export-metadata", "移除全部元数据",
         [](auto& p) { return p.metadataExportPolicy() == MetadataExportPolicy::removeAll; }},
        {"export-metadata", "保留全部",
         [](auto& p) { return p.metadataExportPolicy() == MetadataExportPolicy::preserve; }},
    };
    for (const Case& c : cases) {
        choose(find<QComboBox>(c.picker), QString::fromUtf8(c.choice));
        EXPECT_TRUE(c.stored(*preferences)) << c.picker << " " << c.choice;
    }
    // The loop leaves the last choice of each picker standing, HEIC and custom. Reading the raw
    // store shows that the values went through to their keys and did not stop at the preferences
    // object.
    EXPECT_EQ(defaults->stringValue("exportFormat"), "HEIC");
    EXPECT_EQ(defaults->integerValue("exportLongEdge"), -1);
}

TEST_F(ExportPage, RowsFollowTheFormatAndTheLongEdge)
{
    // Defaults: JPEG at 3840 px shows format, long edge, quality and metadata.
    EXPECT_TRUE(rowShown("格式"));
    EXPECT_TRUE(rowShown("长边"));
    EXPECT_FALSE(rowShown("自定义长边"));
    EXPECT_TRUE(rowShown("图像质量"));
    EXPECT_TRUE(rowShown("元数据"));
    EXPECT_EQ(find<QComboBox>("export-long-edge")->currentText(), "3840 px");

    struct Case {
        ExportFormat format;
        bool quality;
    };
    // The format is set on the preference rather than picked, so the page has to notice a change
    // it did not make. Two formats without the row come before two with it, so the row is seen
    // both to go and to come back, and the loop ends on the default JPEG.
    for (const Case c : {Case{ExportFormat::png, false}, Case{ExportFormat::tiff, false},
                         Case{ExportFormat::heic, true}, Case{ExportFormat::jpeg, true}}) {
        preferences->exportFormat.set(c.format);
        settle();
        EXPECT_EQ(rowShown("图像质量"), c.quality) << int(c.format);
    }

    choose(find<QComboBox>("export-long-edge"), "自定义…");
    EXPECT_TRUE(rowShown("自定义长边"));
    // The field shows the number with the grouping of the Chinese locale: 5000 reads "5,000".
    EXPECT_EQ(find<QLineEdit>("export-custom-long-edge")->text(), "5,000") << "the default custom size";
    choose(find<QComboBox>("export-long-edge"), "2048 px");
    EXPECT_FALSE(rowShown("自定义长边"));
    EXPECT_EQ(preferences->exportCustomLongEdge(), 5000) << "a hidden row keeps its value";
}

TEST_F(ExportPage, TheCustomLongEdgeTakesOnlySizesTheExportAccepts)
{
    choose(find<QComboBox>("export-long-edge"), "自定义…");
    auto* field = find<QLineEdit>("export-custom-long-edge");
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* typed;
        qint64 stored;
    };
    // Out of range entries are moved to the nearest limit, not refused: 999999 stores the maximum
    // and 12 the minimum. 15000 and 512 lie within the limits and are stored as typed, also right
    // after an entry that was corrected.
    const std::vector<Case> cases = {
        {"4000", 4000},
        {"999999", appcore::AppPreferences::kMaximumLongEdge},
        {"12", appcore::AppPreferences::kMinimumLongEdge},
        {"15000", 15000},
        {"512", 512},
    };
    for (const Case& c : cases) {
        field->setFocus();
        // Selecting the old text makes the typing replace it; otherwise "4000" would be added to
        // the "5,000" already there. Return then commits the entry.
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        EXPECT_EQ(preferences->exportCustomLongEdge(), c.stored) << c.typed;
        // The field is rewritten from the stored value, so 4000 becomes "4,000" and a corrected
        // entry shows the limit instead of what was typed.
        EXPECT_EQ(field->text(), l10n::AppL10n::locale(l10n::AppLanguage::simplifiedChinese).toString(c.stored))
            << c.typed;
    }
}

TEST_F(ExportPage, TheQualitySliderMovesInWholePercentsBetween72And100)
{
    auto* slider = find<ui::StepSlider>("export-quality");
    ASSERT_NE(slider, nullptr);
    // The slider and the preference hold a fraction, not a percentage. One arrow press is 0.01, so
    // 0.92 becomes 0.93 below.
    EXPECT_DOUBLE_EQ(slider->steppedValue(), 0.92);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    settle();
    EXPECT_DOUBLE_EQ(preferences->exportQuality(), 0.93);
    QTest::keyClick(slider, Qt::Key_End);
    settle();
    EXPECT_DOUBLE_EQ(preferences->exportQuality(), 1.0);
    QStringList texts;
    // The percentage is a label beside the slider, not inside it, so the search starts from the
    // parent they share.
    for (QLabel* label : slider->parentWidget()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("100%")) << texts.join('|').toStdString();
    QTest::keyClick(slider, Qt::Key_Home);
    settle();
    EXPECT_DOUBLE_EQ(preferences->exportQuality(), 0.72);
}

// A reader hears the percentage the row shows, and a percentage it sets is the quality stored.
TEST_F(ExportPage, TheQualitySliderReadsThePercentageItsRowShows)
{
    auto* slider = find<ui::StepSlider>("export-quality");
    ASSERT_NE(slider, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(read, nullptr);
    QAccessibleValueInterface* value = read->valueInterface();
    ASSERT_NE(value, nullptr);
    // The accessible interface counts in percents where the preference keeps fractions: 0.92 is
    // read as 92, and writing 85 stores 0.85.
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 92);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 72);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 100);
    value->setCurrentValue(85);
    settle();
    EXPECT_DOUBLE_EQ(preferences->exportQuality(), 0.85);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 85);
}

TEST_F(ExportPage, TheLastFrameSwitchFollowsThePreferenceBothWays)
{
    auto* keep = find<QAbstractButton>("keep-last-frame");
    ASSERT_NE(keep, nullptr);
    EXPECT_TRUE(keep->isChecked());
    QTest::mouseClick(keep, Qt::LeftButton);
    // No settle() comes between the click and these checks, so the click itself has to write the
    // preference. The opposite direction below goes through an observer and does need it.
    EXPECT_FALSE(preferences->keepLastFrame());
    EXPECT_EQ(defaults->boolValue("keepLastFrame"), false);
    preferences->keepLastFrame.set(true);
    settle();
    EXPECT_TRUE(keep->isChecked());
}
