// The photo and output tabs: zoom and offset through their sliders and presets, the framing
// reset, the cover's shape, and sliders that show a stored value without writing it back.
#include "magazine/inspector/MagazinePhotoTab.h"

#include "MagazineInspectorHost.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "magazine/inspector/MagazineOutputTab.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/controls/StepSlider.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::FramePhotoPosition;
using framemodel::MagazineConfiguration;
using framemodel::MagazineOutputRatio;
using Section = MagazineInspectorView::Section;

// The host is a member and each test's view is a local, so the view is destroyed before the host
// whose source it was given.
class MagazinePhotoTabTest : public ::testing::Test {
protected:
    // Switches the section first, because tab() gives the tab of the section now shown. The cast
    // gives null when that tab is of another type.
    MagazinePhotoTab* photoTab(MagazineInspectorView& view)
    {
        view.setSection(Section::photo);
        return dynamic_cast<MagazinePhotoTab*>(view.tab());
    }

    // Looks a preset up by its exact visible text, percent sign included, and gives null when no
    // button carries it, so the caller checks before it clicks.
    QPushButton* preset(MagazinePhotoTab* tab, const QString& title)
    {
        for (auto* button : tab->findChildren<QPushButton*>())
            if (button->text() == title) return button;
        return nullptr;
    }

    testing::MagazineInspectorHost host;
};

TEST_F(MagazinePhotoTabTest, AStoredZoomOutsideTheRangeIsShownAtTheEndAndNotWrittenBack)
{
    MagazineConfiguration cover;
    // 7 lies past the slider's end at 4: the slider shows 4 and the label 400%, while the stored
    // value must stay 7.
    cover.photoScale = 7;
    cover.photoPosition = FramePhotoPosition{0.5, 0};
    host.cover.set(cover);
    MagazineInspectorView view(host.source());
    MagazinePhotoTab* tab = photoTab(view);
    ASSERT_NE(tab, nullptr);
    EXPECT_DOUBLE_EQ(tab->scaleSlider()->steppedValue(), 4);
    EXPECT_EQ(tab->scalePercent()->text(), QStringLiteral("400%"));
    // Settling comes before the check for writes, so that a write made with a delay would be seen
    // too.
    testing::settle();
    EXPECT_TRUE(host.writes.empty());
    EXPECT_EQ(host.cover.peek().photoScale, 7);

    tab->scaleSlider()->setFocus();
    QTest::keyClick(tab->scaleSlider(), Qt::Key_Left); // the user's move writes
    ASSERT_EQ(host.writes.size(), 1u);
    // The step starts from the shown 4, not from the stored 7: 4 - 0.01 = 3.99.
    EXPECT_DOUBLE_EQ(*host.cover.peek().photoScale, 3.99);
}

TEST_F(MagazinePhotoTabTest, PresetsStoreTheirZoomAndHundredPercentStoresNone)
{
    MagazineInspectorView view(host.source());
    MagazinePhotoTab* tab = photoTab(view);
    struct Row {
        const char* title;
        std::optional<double> stored;
    };
    // 100% stands last on purpose: it has to clear the 2.0 stored by the row before it, and the
    // checks after the loop need a cover without a zoom.
    for (const Row& row : {Row{"125%", 1.25}, Row{"150%", 1.5}, Row{"200%", 2.0}, Row{"100%", std::nullopt}}) {
        QPushButton* button = preset(tab, QString::fromLatin1(row.title));
        ASSERT_NE(button, nullptr) << row.title;
        button->click();
        testing::settle();
        EXPECT_EQ(host.cover.peek().photoScale, row.stored) << row.title;
    }
    EXPECT_EQ(tab->scalePercent()->text(), QStringLiteral("100%"));
    // With the zoom cleared and no offset set in this test, the framing reset has nothing to undo.
    EXPECT_FALSE(tab->resetButton()->isEnabled());
}

TEST_F(MagazinePhotoTabTest, OffsetSlidersAndTheFramingResetWriteStepByStep)
{
    MagazineInspectorView view(host.source());
    MagazinePhotoTab* tab = photoTab(view);
    tab->horizontalSlider()->setFocus();
    QTest::keyClick(tab->horizontalSlider(), Qt::Key_Right);
    testing::settle();
    // One key press is a step of 0.01, and the vertical offset stays 0.
    EXPECT_EQ(host.cover.peek().photoPosition, (FramePhotoPosition{0.01, 0}));
    EXPECT_TRUE(tab->resetButton()->isEnabled());
    QTest::keyClick(tab->horizontalSlider(), Qt::Key_Left);
    // Back at the centre the offset is stored as none, not as {0, 0}; this is what lets "no
    // offset" and "moved back" compare equal.
    EXPECT_EQ(host.cover.peek().photoPosition, std::nullopt);

    MagazineConfiguration cover = host.cover.peek();
    cover.photoScale = 2;
    cover.photoPosition = FramePhotoPosition{-0.3, 0.4};
    host.cover.set(cover);
    testing::settle();
    EXPECT_DOUBLE_EQ(tab->verticalSlider()->steppedValue(), 0.4);
    // The key presses above have left writes behind; they are dropped so that the two counted
    // below come from the reset alone.
    host.writes.clear();
    tab->resetButton()->click();
    ASSERT_EQ(host.writes.size(), 2u); // the offset first, then the zoom
    EXPECT_EQ(host.writes[0].photoPosition, std::nullopt);
    // Each write holds a whole cover, so the first one still carries the zoom of 2 next to the
    // cleared offset.
    EXPECT_EQ(host.writes[0].photoScale, 2);
    EXPECT_EQ(host.writes[1].photoScale, std::nullopt);
    testing::settle();
    EXPECT_FALSE(tab->resetButton()->isEnabled());
}

TEST_F(MagazinePhotoTabTest, TheOutputRatioChangesAloneAndEverySegmentIsNamed)
{
    MagazineConfiguration cover;
    // The zoom and the removed layer mark this cover, so the comparison of whole covers at the end
    // would show a ratio change that touched either of them.
    cover.photoScale = 1.5;
    cover.removeLayer(framemodel::MagazineTextRole::detail);
    host.cover.set(cover);
    MagazineInspectorView view(host.source());
    view.setSection(Section::output);
    auto* tab = dynamic_cast<MagazineOutputTab*>(view.tab());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->ratioPicker()->selection(), int(MagazineOutputRatio::portrait45));
    const std::pair<MagazineOutputRatio, const char*> segments[] = {{MagazineOutputRatio::portrait45, "4:5"},
                                                                    {MagazineOutputRatio::square, "1:1"},
                                                                    {MagazineOutputRatio::story916, "9:16"},
                                                                    {MagazineOutputRatio::a4, "A4"}};
    // Segments are addressed by the number of their enum value, as is the picker's selection.
    for (const auto& [ratio, title] : segments)
        EXPECT_EQ(tab->ratioPicker()->segment(int(ratio))->accessibleName(), QString::fromLatin1(title));

    tab->ratioPicker()->segment(int(MagazineOutputRatio::story916))->click();
    MagazineConfiguration expected = cover;
    expected.outputRatio = MagazineOutputRatio::story916;
    EXPECT_EQ(host.cover.peek(), expected);
}

} // namespace
} // namespace borealith::magazine
