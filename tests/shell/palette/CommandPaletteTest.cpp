/*
 * Tests the command palette at two levels. The view tests build a CommandPaletteView from a list
 * of commands and callbacks, send keys to its search field and read the ranking, the selection and
 * the layout. The controller tests open the palette over a real window and check when it closes,
 * what a second presentation replaces and where the keyboard focus goes. Keys are sent to the
 * search field throughout, since it holds the focus while the palette is open.
 */
#include "shell/palette/CommandPaletteController.h"
#include "shell/palette/CommandPaletteView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace borealith::shell;

namespace {

struct Recorder {
    QStringList ran;
    // Builds one command per title, with the lower-cased title as its first field. The actions
    // capture this recorder, so it must outlive the commands; tests declare it before the view for
    // that reason.
    std::vector<PaletteCommand> commands(QStringList titles)
    {
        std::vector<PaletteCommand> list;
        for (const QString& title : titles)
            list.push_back(
                {title.toLower(), title, QStringLiteral("Jump"), QStringLiteral("folder"), {}, {}, [this, title] {
                     ran << title;
                 }});
        return list;
    }
};

// Counts the focus a widget takes.
struct FocusInCounter : QObject {
    // Watches through an event filter, so the widget needs no subclass. Qt drops the filter when
    // the counter is destroyed.
    explicit FocusInCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) ++count;
        // False lets the event go on to the widget, so counting does not change how focus behaves.
        return false;
    }
    int count = 0;
};

} // namespace

TEST(CommandPaletteView, TypingPutsTheSelectionBackOnTheFirstRow)
{
    Recorder recorder;
    CommandPaletteView view(
        recorder.commands({"Grid", "Canvas", "Go to canvas"}), [](const PaletteCommand&) {}, [] {},
        borealith::l10n::AppLanguage::simplifiedChinese);
    QTest::keyClick(view.searchField(), Qt::Key_Down);
    QTest::keyClick(view.searchField(), Qt::Key_Down);
    QTest::keyClick(view.searchField(), Qt::Key_Down); // stays on the last row
    EXPECT_EQ(view.selection(), 2);
    // Only "Canvas" and "Go to canvas" match, so the old selection of 2 would point past the two
    // rows left. Typing resets it to 0.
    QTest::keyClicks(view.searchField(), "can");
    EXPECT_EQ(view.selection(), 0);
    ASSERT_EQ(view.ranked().size(), 2u);
    // A title that begins with the query ranks above one that has it further in.
    EXPECT_EQ(view.ranked()[0].title, QStringLiteral("Canvas"));
    // Up on the first row stays there and does not wrap round to the last.
    QTest::keyClick(view.searchField(), Qt::Key_Up);
    EXPECT_EQ(view.selection(), 0);
}

TEST(CommandPaletteView, ReturnRunsTheSelectedRowAndNothingWithoutMatches)
{
    Recorder recorder;
    std::vector<QString> run;
    CommandPaletteView view(
        recorder.commands({"Grid", "Canvas"}), [&](const PaletteCommand& c) { run.push_back(c.title); }, [] {},
        borealith::l10n::AppLanguage::simplifiedChinese);
    QTest::keyClick(view.searchField(), Qt::Key_Down);
    QTest::keyClick(view.searchField(), Qt::Key_Return);
    // Down moves from row 0 to row 1, and Return passes that row's command to the run callback.
    EXPECT_EQ(run, std::vector<QString>{"Canvas"});

    QTest::keyClicks(view.searchField(), "nothing like it");
    EXPECT_TRUE(view.results()->isHidden());
    EXPECT_FALSE(view.emptyLabel()->isHidden());
    QTest::keyClick(view.searchField(), Qt::Key_Down);
    // With no rows the selection stays at 0, so Return has to check that there is a match before
    // running anything.
    EXPECT_EQ(view.selection(), 0);
    QTest::keyClick(view.searchField(), Qt::Key_Return);
    EXPECT_EQ(run.size(), 1u);
}

TEST(CommandPaletteView, RowTooltipIsTheSubtitleAndTheShortcut)
{
    PaletteCommand command{"inspector", "显示/隐藏检查器", "", "sidebar.right", "inspector", "Ctrl+Alt+I", {}};
    // The shortcut brings a space before it, which stays even when the subtitle is empty. Without
    // a shortcut, the subtitle stands alone with no space after it.
    EXPECT_EQ(CommandPaletteView::rowTooltip(command), QStringLiteral(" Ctrl+Alt+I"));
    command.subtitle = QStringLiteral("跳转");
    command.shortcut.clear();
    EXPECT_EQ(CommandPaletteView::rowTooltip(command), QStringLiteral("跳转"));
}

TEST(CommandPaletteController, RunningACommandClosesThePaletteFirst)
{
    QWidget window;
    window.resize(1200, 800);
    window.show();
    CommandPaletteController palette;
    // Starts as true, so the test also fails if the command is never run.
    bool wasShownWhenRun = true;
    std::vector<PaletteCommand> commands{
        {"go", "Go", "", "folder", "", "", [&] { wasShownWhenRun = palette.isShown(); }}};
    palette.presentPalette(&window, commands, borealith::l10n::AppLanguage::simplifiedChinese);
    ASSERT_TRUE(palette.isShown());
    QTest::keyClick(palette.view()->searchField(), Qt::Key_Return);
    EXPECT_FALSE(wasShownWhenRun);
    EXPECT_FALSE(palette.isShown());
}

TEST(CommandPaletteController, PresentingAgainReplacesThePaletteAndEscapeCloses)
{
    QWidget window;
    window.resize(1200, 800);
    window.show();
    CommandPaletteController palette;
    palette.presentPalette(&window, {}, borealith::l10n::AppLanguage::simplifiedChinese);
    // A QPointer turns null when its widget is deleted, so the comparison below cannot be misled
    // by a new panel made at the old one's address.
    QPointer<QWidget> first = palette.panel();
    QTest::keyClicks(palette.view()->searchField(), "abc");
    palette.presentPalette(&window, {}, borealith::l10n::AppLanguage::simplifiedChinese);
    EXPECT_NE(palette.panel(), first.data());
    EXPECT_TRUE(palette.view()->query().isEmpty()); // a new palette: no query survives
    QTest::keyClick(palette.view()->searchField(), Qt::Key_Escape);
    EXPECT_FALSE(palette.isShown());
    palette.closePalette(); // closing a closed palette does nothing
    EXPECT_EQ(palette.panel(), nullptr);
}

// Escape hands the keyboard back to the widget that had it (the window itself when none had
// it): the first control of the window's tab chain never takes it on the way.
TEST(CommandPaletteController, EscapeGivesTheFocusBackWhereItWas)
{
    QWidget window;
    window.resize(1200, 800);
    auto* toggle = new QPushButton(QStringLiteral("Sidebar"), &window); // first in the tab chain
    toggle->setFocusPolicy(Qt::TabFocus);
    auto* photos = new QWidget(&window);
    photos->setFocusPolicy(Qt::StrongFocus);
    photos->setGeometry(100, 100, 800, 600);
    window.show();
    window.activateWindow();
    // Qt reports a focus widget only for the active window, so the checks on focusWidget() mean
    // nothing until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CommandPaletteController palette;
    FocusInCounter toggleFocusIns(toggle);

    struct Case {
        const char* name;
        QWidget* focusBefore;
        QWidget* focusAfter;
    };
    // The "nothing" case follows "photos", whose focus is still there and has to be cleared first.
    // After Escape the focus then goes to the window itself.
    for (const Case& each :
         {Case{"photos", photos, photos}, Case{"nothing", nullptr, &window}, Case{"toggle", toggle, toggle}}) {
        SCOPED_TRACE(each.name);
        if (each.focusBefore)
            each.focusBefore->setFocus(Qt::MouseFocusReason);
        else if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), each.focusBefore);
        // Reset after the setup, so that giving the toggle its focus in the last case is not
        // counted.
        toggleFocusIns.count = 0;
        palette.presentPalette(&window, {}, borealith::l10n::AppLanguage::simplifiedChinese);
        ASSERT_EQ(QApplication::focusWidget(), palette.view()->searchField());
        QTest::keyClick(palette.view()->searchField(), Qt::Key_Escape);
        EXPECT_FALSE(palette.isShown());
        EXPECT_EQ(QApplication::focusWidget(), each.focusAfter);
        // The toggle may take the focus once, when it is handed back to it. In the other cases
        // even a brief stop there would be counted, though focusWidget() would no longer show it.
        EXPECT_EQ(toggleFocusIns.count, each.focusAfter == toggle ? 1 : 0);
    }
}

TEST(CommandPaletteController, SitsCentredAndBelowTheWindowTop)
{
    // The panel's x is the window's centre less 220, half of a width of 440: 600 - 220 = 380. Its
    // top is 110 below the window's.
    EXPECT_EQ(CommandPaletteController::panelOrigin(QRect(0, 0, 1200, 800)), QPoint(600 - 220, 110));
}

// "No matching action" stands 40 below the divider; it once sat 12 under it, the label's own
// margin lost to the style.
TEST(CommandPaletteView, NothingFoundStandsFortyBelowTheDivider)
{
    Recorder recorder;
    CommandPaletteView view(
        recorder.commands({"Grid", "Canvas"}), [](const PaletteCommand&) {}, [] {},
        borealith::l10n::AppLanguage::english);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* divider = view.findChild<QWidget*>(QStringLiteral("command-palette-divider"));
    ASSERT_NE(divider, nullptr);
    // The first row under the divider in the view's coordinates. Both distances below are measured
    // from here.
    const int below = divider->mapTo(&view, QPoint(0, divider->height())).y();
    QTest::keyClicks(view.searchField(), QStringLiteral("zzzz"));
    QApplication::processEvents();
    QLabel* label = view.emptyLabel();
    ASSERT_TRUE(label->isVisible());
    // Measured to the contents rectangle, not to the label's edge, so the label's own margin
    // counts towards the 40.
    EXPECT_EQ(label->mapTo(&view, label->contentsRect().topLeft()).y() - below, 40);
    // With matches again, the list starts under the divider as before.
    QTest::keyClick(view.searchField(), Qt::Key_Backspace);
    // Five backspaces in all for the four letters typed; the last finds an empty field and changes
    // nothing.
    for (int i = 0; i < 4; ++i) QTest::keyClick(view.searchField(), Qt::Key_Backspace);
    QApplication::processEvents();
    ASSERT_TRUE(view.results()->isVisible());
    EXPECT_EQ(view.results()->mapTo(&view, QPoint()).y() - below, 8);
    // The gap under the list equals the 8 above it, so the view has shrunk or grown to fit its
    // rows again.
    EXPECT_EQ(view.height() - (view.results()->mapTo(&view, QPoint()).y() + view.results()->height()), 8);
}
