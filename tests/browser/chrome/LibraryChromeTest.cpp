// The library header (switcher, search with its delay), the footer (browsing and selecting, the
// batch bar's texts) and the edge fades.

#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/chrome/ModeSegmentButton.h"
#include "browser/chrome/ModeSwitcher.h"
#include "l10n/AppL10n.h"
#include "support/TestClock.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/controls/PillView.h"

#include "support/BusyGlobalPool.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>


namespace borealith::browser {
namespace {

// Expected texts go through the same lookup as a translated interface, with the language fixed to
// simplified Chinese. The key is the Chinese text itself, read as UTF-8.
QString zh(const char* key)
{
    return l10n::AppL10n::string(QString::fromUtf8(key), l10n::AppLanguage::simplifiedChinese);
}

class HeaderTest : public ::testing::Test {
protected:
    // Must stand before the header: members are built in order of declaration, and the header's
    // initializer takes this clock. It is also destroyed after the header.
    borealith::testing::TestClock clock;
    std::unique_ptr<LibraryHeaderView> header = std::make_unique<LibraryHeaderView>(nullptr, clock);
    std::vector<QString> delivered;

    void SetUp() override
    {
        header->resize(1000, LibraryHeaderView::height);
        // isVisible() is false for a child of a hidden window, so the visibility checks in the
        // tests need the header shown.
        header->show();
        // Records deliveries in order, so a test can check how many queries arrived as well as
        // their text.
        header->onQueryChange = [this](const QString& query) { delivered.push_back(query); };
    }
    // setText() replaces the whole text: type("ab") after type("a") leaves "ab", not "aab". It
    // emits textChanged but not textEdited, which Qt keeps for edits by the user.
    void type(const QString& text) { header->searchField()->setText(text); }
};

// A change restarts the delay. The texts come at 0, 0.1 and 0.2 s; nothing has arrived at 0.37 s,
// and "abc" alone has arrived at 0.39 s. The delay is thus longer than 0.17 s and at most 0.19 s
// after the last change.
TEST_F(HeaderTest, TheQueryArrivesOnceItStoodStillForAFractionOfASecond)
{
    header->searchButton()->click();
    EXPECT_TRUE(header->searchField()->isVisible());
    EXPECT_FALSE(header->searchChip()->isVisible());
    type("a");
    clock.advance(platform::seconds(0.1));
    type("ab");
    clock.advance(platform::seconds(0.1));
    type("abc");
    // 0.17 s after "abc" but 0.37 s after "a": a delay counted from the first letter would have
    // ended by now.
    clock.advance(platform::seconds(0.17));
    EXPECT_TRUE(delivered.empty());
    clock.advance(platform::seconds(0.02));
    EXPECT_EQ(delivered, std::vector<QString>{"abc"});
}

TEST_F(HeaderTest, EveryButtonHasAnAccessibleNameAlsoTheSearchFieldsClearButton)
{
    header->searchButton()->click();
    // The typed text gives the clear button something to clear, so the field is checked in the
    // state in which that button is offered.
    type("dune");
    // findChildren() searches the whole tree below the header, so it also finds the button that
    // QLineEdit creates inside itself.
    const QList<QAbstractButton*> buttons = header->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QAbstractButton* button : buttons)
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->metaObject()->className();
    // Proves that the loop did meet the clear button, which is a QToolButton inside the field.
    // Without one the loop would pass and say nothing about it.
    EXPECT_FALSE(header->searchField()->findChildren<QToolButton*>().isEmpty());
}

TEST_F(HeaderTest, ClearingDeliversTheEmptyQueryAtOnceAndHidesTheField)
{
    header->revealSearchField();
    type("sea");
    // Shorter than the delay, so "sea" is still waiting when the field is cleared.
    clock.advance(platform::seconds(0.1));
    type("");
    // Checked without moving the clock: the empty query skips the delay, and it is the first thing
    // delivered.
    EXPECT_EQ(delivered, std::vector<QString>{""});
    clock.advance(platform::seconds(1));
    EXPECT_EQ(delivered, std::vector<QString>{""}); // the typed text never arrives
    EXPECT_FALSE(header->searchField()->isVisible());
    EXPECT_TRUE(header->searchChip()->isVisible());

    header->onQueryChange = nullptr; // clearing without a listener still hides the field
    header->revealSearchField();
    type("x");
    type("");
    EXPECT_FALSE(header->searchField()->isVisible());
}

TEST_F(HeaderTest, AHeaderGoneBeforeTheDelayDeliversNothing)
{
    header->revealSearchField();
    type("gone");
    // Destroys the header with "gone" still waiting. The clock lives on, so the wait has to end
    // with the header, or advancing the clock would call into a deleted object.
    header.reset();
    clock.advance(platform::seconds(1));
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HeaderTest, TheSwitcherKeepsItsSizeInANarrowHeaderAndTheSearchFieldItsMinimum)
{
    // A title of 80 capitals competes for the room that the switcher and the search field need, so
    // it is the title that has to give way.
    header->setTitles(QString(80, QChar('T')), "12");
    header->revealSearchField();
    header->resize(1400, LibraryHeaderView::height);
    // In a wide header the switcher stands in the exact middle: (1400 - 258) / 2 = 571.
    EXPECT_EQ(header->modeSwitcher()->x(), (1400 - 258) / 2);
    EXPECT_EQ(header->searchField()->width(), 200);
    // At 560 the field is squeezed between its minimum of 120 and its full 200. At 480 it has
    // reached the minimum. The order matters, because the check after the loop relies on 480 being
    // the last width.
    for (const int width : {560, 480}) {
        SCOPED_TRACE(width);
        header->resize(width, LibraryHeaderView::height);
        EXPECT_EQ(header->modeSwitcher()->size(), QSize(258, 36));
        EXPECT_GE(header->searchField()->width(), 120);
        EXPECT_LT(header->searchField()->width(), 200);
        // QRect::right() is the last column inside the rectangle, left + width - 1, so this
        // demands at least 11 free columns between the switcher and the field.
        EXPECT_LE(header->modeSwitcher()->geometry().right(), header->searchField()->geometry().left() - 12);
    }
    EXPECT_EQ(header->searchField()->width(), 120);
    header->resize(560, LibraryHeaderView::height);
    // The label's right edge is mapped into the header's coordinates, because its own geometry is
    // relative to its parent, which need not be the header.
    EXPECT_LE(header->titleLabel()->mapTo(header.get(), QPoint(header->titleLabel()->width(), 0)).x(),
              header->modeSwitcher()->geometry().left() - 12);
}

TEST_F(HeaderTest, EverySegmentPressOrToggleReportsItsModeAlsoTheSelectedOne)
{
    std::vector<LibraryDisplayMode> picked;
    ModeSwitcher* switcher = header->modeSwitcher();
    switcher->onSelect = [&](LibraryDisplayMode mode) { picked.push_back(mode); };
    QTest::mouseClick(switcher->segment(LibraryDisplayMode::grid), Qt::LeftButton);
    QTest::mouseClick(switcher->segment(LibraryDisplayMode::canvas), Qt::LeftButton);
    // An assistive press on "无限" acts as a click.
    QAccessibleInterface* infinity =
        QAccessible::queryAccessibleInterface(switcher->segment(LibraryDisplayMode::infinity));
    ASSERT_TRUE(infinity);
    EXPECT_EQ(infinity->role(), QAccessible::RadioButton);
    EXPECT_EQ(infinity->text(QAccessible::Name), zh("无限"));
    // Three radio buttons of one named group, not of a nameless filler.
    QAccessibleInterface* group = infinity->parent();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), zh("显示模式"));
    // Exactly the three segments: a further child in the group would be read out as one more
    // choice.
    EXPECT_EQ(group->childCount(), 3);
    infinity->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // An assistive press clicks after a short animation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.size() == 3; }, 2000));
    // The picks are in the order of the presses, and the first click, on the grid segment, is
    // reported like the others.
    EXPECT_EQ(picked,
              (std::vector<LibraryDisplayMode>{LibraryDisplayMode::grid, LibraryDisplayMode::canvas,
                                               LibraryDisplayMode::infinity}));
    // The switcher moves its own selection with a press; nobody called setSelectedMode() here.
    EXPECT_EQ(switcher->selectedMode(), LibraryDisplayMode::infinity);
    // An assistive toggle, which checks a radio button without clicking it, chooses too.
    QAccessible::queryAccessibleInterface(switcher->segment(LibraryDisplayMode::canvas))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    // No wait is needed: unlike the press, the toggle takes effect within the call.
    EXPECT_EQ(picked.back(), LibraryDisplayMode::canvas);
    // One report for the toggle. That "无限" loses its check at the same moment is not reported as a
    // second choice.
    EXPECT_EQ(picked.size(), 4u);
    // The owner's selection reports nothing.
    switcher->setSelectedMode(LibraryDisplayMode::grid);
    // Still four, so an owner can answer onSelect with setSelectedMode() without being called
    // back.
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_EQ(switcher->segment(LibraryDisplayMode::canvas)->objectName(), "mode-segment-canvas");
}

TEST(ModeSegmentButtonTest, TheOwnerSetsTheSelectedLook)
{
    ModeSegmentButton button(QStringLiteral("胶片"), QStringLiteral("template-group-film"));
    button.resize(button.sizeHint());
    // Paints the button as it is at the time of the call. Leaving out DrawWindowBackground keeps
    // the window's background from the image, so the alpha tells what the button itself painted.
    // The sampled pixel is in the middle column, two rows below the top edge.
    const auto centreColour = [&] {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(button.width() / 2, 2);
    };
    EXPECT_EQ(button.objectName(), "template-group-film");
    EXPECT_EQ(centreColour().alpha(), 0);
    button.setSelectedSegment(true);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&button)->state().checked);
    // QColor::rgb() reports the colour as opaque whatever its alpha, so this compares red, green
    // and blue alone. The ink is resolved for this button before the comparison.
    EXPECT_EQ(centreColour().rgb(), ui::Colors::ink.resolvedFor(&button).rgb());
    button.setSelectedSegment(false);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&button)->state().checked);
}

TEST(FooterTest, TheBatchBarFollowsTheCount)
{
    struct Case {
        const char* name;
        int count;
        QString label;
        QString batchTitle;
        bool enabled;
    };
    const l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
    // The 100 is the same limit that updateSelection() is given below; the two must change
    // together.
    const auto selected = [&](int count) {
        return l10n::AppL10n::format(QStringLiteral("已选 %d/%d 张"), language, count, 100);
    };
    const QString atLimit = l10n::AppL10n::format(QStringLiteral("已选 %d 张 · 已达上限"), language, 100);
    // One photo keeps the plain title, and from two on the title carries the count. From the limit
    // on the label names the limit, not the count: with 120 selected it says 100, while the button
    // still says 120.
    const std::vector<Case> cases{
        {"none", 0, selected(0), zh("添加边框"), false},
        {"one", 1, selected(1), zh("添加边框"), true},
        {"several", 37, selected(37), l10n::AppL10n::format(QStringLiteral("批量添加边框（%d 张）"), language, 37),
         true},
        {"the limit", 100, atLimit, l10n::AppL10n::format(QStringLiteral("批量添加边框（%d 张）"), language, 100),
         true},
        {"above the limit", 120, atLimit, l10n::AppL10n::format(QStringLiteral("批量添加边框（%d 张）"), language, 120),
         true},
    };
    LibraryFooterView footer;
    footer.resize(900, LibraryFooterView::height);
    footer.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        footer.updateSelection(true, c.count, 100);
        EXPECT_EQ(footer.selectionLabel()->text(), c.label);
        EXPECT_EQ(footer.batchButton()->title(), c.batchTitle);
        EXPECT_EQ(footer.batchButton()->isEnabled(), c.enabled);
        EXPECT_EQ(footer.contactSheetButton()->isEnabled(), c.enabled);
        // Holds for a count of zero too, so the selection can be left without choosing a photo.
        EXPECT_TRUE(footer.doneButton()->isEnabled());
        EXPECT_TRUE(footer.batchBar()->isVisible());
        // Delivers the layout requests that the new texts posted. Before that the button could
        // still have the width of the previous title.
        QCoreApplication::sendPostedEvents(nullptr, 0);
        EXPECT_GE(footer.batchButton()->width(), footer.batchButton()->sizeHint().width()); // never cut
        // The pills and the batch bar take turns: while photos are being selected, both pills are
        // hidden.
        EXPECT_FALSE(footer.shufflePill()->isVisible());
        EXPECT_FALSE(footer.rightPill()->isVisible());
    }
    // Leaving selection mode still refreshes the hidden bar.
    footer.updateSelection(false, 1, 100);
    EXPECT_FALSE(footer.batchBar()->isVisible());
    EXPECT_TRUE(footer.shufflePill()->isVisible());
    EXPECT_TRUE(footer.rightPill()->isVisible());
    // The loop ended with the title for 120 photos, so the plain title proves that this call
    // updated the bar although it hid it.
    EXPECT_EQ(footer.batchButton()->title(), zh("添加边框"));
}

TEST(FooterTest, ClicksOnTheEmptyMiddleReachTheViewBeneath)
{
    QWidget window;
    window.resize(900, 100);
    auto* beneath = new QWidget(&window);
    beneath->setGeometry(window.rect());
    // Created after the view beneath and therefore stacked above it: without special care the
    // footer would take clicks over its whole width.
    auto* footer = new LibraryFooterView(&window);
    footer->setGeometry(0, 30, 900, LibraryFooterView::height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The point is 20 below the footer's top, inside its rectangle but between the pills.
    EXPECT_EQ(window.childAt(450, 50), beneath);
    // The footer starts 30 down, which turns its coordinates into the window's. The check is for
    // "not the view beneath" because childAt() returns the innermost child, which can be a part of
    // the pill.
    EXPECT_NE(window.childAt(footer->shufflePill()->geometry().center() + QPoint(0, 30)), beneath);
    EXPECT_NE(window.childAt(footer->rightPill()->geometry().center() + QPoint(0, 30)), beneath);
}

TEST(EdgeFadeTest, OpaqueAtTheWindowEdgeAndClearTowardsTheContent)
{
    for (const auto edge : {EdgeFadeView::Edge::top, EdgeFadeView::Edge::bottom}) {
        EdgeFadeView fade(edge);
        fade.resize(100, fade.height());
        QImage image(fade.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        fade.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The two edges mirror each other: a top fade is opaque in row 0 and clear in its last
        // row, a bottom fade the other way round.
        const int opaqueRow = edge == EdgeFadeView::Edge::top ? 0 : image.height() - 1;
        const int clearRow = edge == EdgeFadeView::Edge::top ? image.height() - 1 : 0;
        // Bounds instead of exactly 255 and 0, since the outermost rows of a gradient need not
        // reach its end values.
        EXPECT_GT(image.pixelColor(50, opaqueRow).alpha(), 240);
        EXPECT_LT(image.pixelColor(50, clearRow).alpha(), 20);
        // The fade lies over the content, so the pointer has to reach what is beneath it.
        EXPECT_TRUE(fade.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

// The switcher's track and capsule and a chosen template chip paint on the window's thread alone:
// none of their antialiased capsules is handed to Qt's thread pool to wait for.
TEST(LibraryChromePainting, TheSwitcherAndAChosenChipPaintWithoutThePool)
{
    ModeSwitcher switcher;
    // A selected segment makes the switcher paint its capsule as well as its track.
    switcher.setSelectedMode(LibraryDisplayMode::canvas);
    ModeSegmentButton chip(QStringLiteral("Film"), QStringLiteral("template-group-film"));
    chip.setSelectedSegment(true);
    chip.resize(chip.sizeHint());
    // The element type is spelled out because the two addresses have different pointer types, from
    // which no common type is deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{&switcher, &chip}) {
        for (const double ratio : {1.0, 2.0})
            EXPECT_FALSE(borealith::testing::renderWaitsForThePool(*control, ratio))
                << control->metaObject()->className() << " at " << ratio;
    }
}

} // namespace
} // namespace borealith::browser
