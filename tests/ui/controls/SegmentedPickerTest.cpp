// The segmented picker every window uses: what it shows never reports, a click reports (also on
// the chosen segment), a refresh with the same segments keeps them, and each segment reads as a
// radio button named by its title that a screen reader can choose.

#include "ui/accessibility/ButtonAccessibility.h"
#include "ui/controls/SegmentedPicker.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace borealith::ui {
namespace {

class SegmentedPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before a test asks for a segment's accessible interface, which is where its
        // role, name and action are read.
        ButtonAccessibility::install();
        picker->setSegments({{4, QStringLiteral("4")}, {5, QStringLiteral("5")}, {6, QStringLiteral("6")}});
        picker->onSelect = [this](int tag) { selected.push_back(tag); };
        // No parent layout sizes the picker, so it takes the size it asks for itself.
        picker->resize(picker->sizeHint());
    }

    // Held by pointer so that a test can destroy the picker from inside its own callback.
    std::unique_ptr<SegmentedPicker> picker = std::make_unique<SegmentedPicker>();
    std::vector<int> selected;
};

TEST_F(SegmentedPickerTest, ShowingAValueNeverReportsIt)
{
    struct Case {
        std::optional<int> shown;
        std::optional<int> reads;
    };
    // No segment has tag 7, so showing it reads as no selection, the same as showing none. The
    // closing 4 proves that a segment can be chosen again after the empty state.
    const Case cases[] = {{5, 5}, {6, 6}, {7, std::nullopt}, {std::nullopt, std::nullopt}, {4, 4}};
    for (const Case& c : cases) {
        picker->setSelection(c.shown);
        EXPECT_EQ(picker->selection(), c.reads) << c.shown.value_or(-1);
        // An empty optional equals no tag, so for 7 and for none all three buttons must be
        // unchecked.
        for (int tag : {4, 5, 6}) EXPECT_EQ(picker->segment(tag)->isChecked(), c.reads == tag) << tag;
    }
    EXPECT_TRUE(selected.empty());
}

TEST_F(SegmentedPickerTest, AClickShowsItsSegmentChosenAndReportsItAlsoWhenAlreadyChosen)
{
    picker->setSelection(4);
    QTest::mouseClick(picker->segment(6), Qt::LeftButton);
    EXPECT_EQ(picker->selection(), 6);
    QTest::mouseClick(picker->segment(6), Qt::LeftButton);
    EXPECT_EQ(picker->selection(), 6) << "a second click leaves it chosen";
    // The 4 set from code is absent, while both clicks on 6 are there, including the one that
    // changed nothing.
    EXPECT_EQ(selected, (std::vector<int>{6, 6}));
}

TEST_F(SegmentedPickerTest, TheOwnerMayDeleteThePickerInAnswerToAClick)
{
    QPointer<SegmentedPicker> watched(picker.get());
    // The reset destroys the picker, its segments and onSelect while the click is still on the
    // call stack, so the code that runs after the report may not touch any of them.
    picker->onSelect = [this](int) { picker.reset(); };
    watched->segment(5)->click();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(SegmentedPickerTest, TheSameSegmentsKeepTheirButtonsAndChangedOnesReplaceThem)
{
    picker->setSelection(5);
    // A QPointer turns null when its button is destroyed, so it tells a kept button from a new one
    // with the same tag.
    QPointer<QAbstractButton> five(picker->segment(5));
    picker->setSegments({{4, QStringLiteral("4")}, {5, QStringLiteral("5")}, {6, QStringLiteral("6")}});
    EXPECT_EQ(picker->segment(5), five.data()) << "a refresh keeps the segment and its focus";

    // Tags 4 and 5 stay but their titles differ, which is enough to replace the buttons. No events
    // are processed before the next check, so the old button must be gone when setSegments
    // returns.
    picker->setSegments({{4, QStringLiteral("四")}, {5, QStringLiteral("五")}});
    EXPECT_TRUE(five.isNull());
    EXPECT_EQ(picker->segment(5)->text(), QStringLiteral("五"));
    EXPECT_EQ(picker->selection(), 5) << "the shown value survives new titles";
    EXPECT_EQ(picker->segment(6), nullptr);
}

TEST_F(SegmentedPickerTest, EachSegmentReadsAsARadioButtonThatAScreenReaderCanChoose)
{
    // The group's name must not replace the segments' own: each still reads as its number below.
    picker->setAccessibleName(QStringLiteral("每条张数"));
    picker->setSelection(4);
    for (int tag : {4, 5, 6}) {
        QAbstractButton* segment = picker->segment(tag);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(segment);
        EXPECT_EQ(read->role(), QAccessible::RadioButton);
        EXPECT_EQ(read->text(QAccessible::Name), QString::number(tag));
        EXPECT_EQ(read->state().checked, tag == 4);
        // Masked to the Tab bit, so a policy that also accepts clicks passes.
        EXPECT_EQ(segment->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "Tab reaches each segment";
    }
    QAccessibleInterface* five = QAccessible::queryAccessibleInterface(picker->segment(5));
    // Goes through the accessible action instead of a mouse event, and must both move the
    // selection and report it exactly once.
    five->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(picker->selection(), 5);
    EXPECT_EQ(selected, (std::vector<int>{5}));
}

TEST_F(SegmentedPickerTest, AsksForRoomForEveryTitleInTheChosenWeight)
{
    picker->setSegments({{0, QStringLiteral("Perforations")}, {1, QStringLiteral("Background")}});
    // The size taken in SetUp fitted three one-digit titles, so it is taken again for the longer
    // ones.
    picker->resize(picker->sizeHint());
    picker->show();
    for (int tag : {0, 1}) {
        QAbstractButton* segment = picker->segment(tag);
        EXPECT_GE(segment->width(), segment->sizeHint().width()) << segment->text().toStdString();
    }
}

} // namespace
} // namespace borealith::ui
