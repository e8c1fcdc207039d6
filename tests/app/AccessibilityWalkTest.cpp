// Every window in every mode, walked as a screen reader walks it: nothing that takes the keyboard
// or a press goes unnamed, nothing hidden is reported on show, nothing is listed twice, and
// siblings read in the order they stand. Each mode also says what it must: the tiles' states, the
// stage's zoom, the filmstrip's photos, the inspector's menus while open, and Tab's way through
// the panes.

#include "shell/FakeFramingServices.h"
#include "shell/ShellFixture.h"
#include "platform/defaults/UserDefaults.h"
#include "support/AccessibilityWalk.h"
#include "support/AnswerWhenShown.h"

#include "browser/model/LibraryModel.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "framing/FramingSession.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FramingInspector.h"
#include "ui/controls/SliderRow.h"
#include "framing/inspector/TemplateHeader.h"
#include "framing/views/FramingCanvasBar.h"
#include "framing/views/FramingFilmstripView.h"
#include "framing/views/FramingWorkspace.h"
#include "framing/views/StageHeaderView.h"
#include "framing/views/TemplateStripView.h"
#include "magazine/MagazineCompositionView.h"
#include "settings/SettingsWindow.h"
#include "shell/content/ContentViewController.h"
#include "shell/inspector/InspectorViewController.h"
#include "shell/ShellViewController.h"
#include "shell/sidebar/SidebarViewController.h"
#include "shell/stage/StageViewHost.h"
#include "ui/application/ApplicationBehaviours.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/DesktopSettings.h"
#include "ui/accessibility/TabOrder.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <QAbstractButton>
#include <QAccessibleValueInterface>
#include <QScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using namespace borealith;
using borealith::testing::AccessibleWalk;
using borealith::testing::walkAccessibility;

namespace {

// Drives a real shell window over a five-photo library and checks the accessibility tree it
// exposes in each state. SetUp gives the library's stores to the shell and waits until all five
// photos are shown; openStage and startFraming then move the window into a state, and expectClean
// settles it, walks it and reports the walker's problems. The walk it returns holds the elements
// found at that moment, so a test can look them up, press them and read them again. Tests reach
// the window's parts through the shell, and index-based steps rely on the order kept in photos.
class AccessibilityWalkTest : public borealith::testing::ShellTest {
protected:
    // Declared before the shell so that it is destroyed after it: the session factory given to the
    // shell calls into these services. It stays null until SetUp has built the stores it needs.
    std::unique_ptr<borealith::testing::FakeFramingServices> services;
    std::unique_ptr<shell::ShellViewController> shell;
    // The ids in the order the content view showed them at the end of SetUp, so photos[1] is the
    // second photo on show, whichever file was added second.
    QList<QUuid> photos;

    void SetUp() override
    {
        ShellTest::SetUp();
        // The tests compare against Chinese literals such as 适合窗口, so the language is pinned
        // before any view is built. TearDown removes the key again so that later tests do not
        // inherit it.
        platform::UserDefaults::standard().setString("language", "zh-Hans"); // what views look up
        ui::installApplicationBehaviours();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
        makeModel();
        addFolder("Trip", 5);
        services = std::make_unique<borealith::testing::FakeFramingServices>(*store, *preferences, *recipes);
        // Taken before the model is reset, since the shell below is built from these stores and
        // they can no longer be asked for once the model has gone.
        browser::AppStores stores = model->stores();
        model.reset(); // the shell makes the window's own model
        shell::ShellOptions options;
        options.defaults = harness.defaults.get();
        // The lambda captures the fixture and looks services up at each call, so services must
        // still be there whenever the shell starts a framing session.
        options.makeSession = [this](const QList<QUuid>& targets, const QUuid& current) {
            return services->session(targets, current);
        };
        shell = std::make_unique<shell::ShellViewController>(stores, options);
        shell->resize(1400, 800);
        shell->show();
        shell->activateWindow();
        // The photos arrive through the event loop, so the count is polled. If it never reaches
        // five, the ASSERT ends SetUp and GoogleTest skips the test body, which would otherwise
        // index into an empty photos list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return content().shownPhotoIDs().size() == 5; }, 5000));
        settle();
        photos = content().shownPhotoIDs();
    }
    void TearDown() override
    {
        // The shell goes first because its window may still hold a session made by the services.
        // Only then are the process-wide settings put back, when no window is left to react to
        // them.
        shell.reset();
        services.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        platform::UserDefaults::standard().remove("language");
        ShellTest::TearDown();
    }

    shell::ContentViewController& content() const { return *shell->content(); }
    browser::LibraryModel& library() const { return shell->model(); }
    // The cast is unchecked: it holds only while the shell's stage is hosted by a StageViewHost. A
    // different host needs a change here too.
    framing::StageView& stage() const { return *static_cast<shell::StageViewHost&>(content().stage().host()).view(); }

    // Walks `window` and fails with every problem found, naming `mode`.
    AccessibleWalk expectClean(QWidget* window, const QString& mode)
    {
        // Pending layout and state changes are worked through first, so the walk sees the window
        // at rest and not halfway through the caller's last step.
        settle();
        AccessibleWalk walk = walkAccessibility(window);
        // An EXPECT, so the walk is still returned and the caller's own checks run even when
        // problems were found. An ASSERT could not stand here, as it needs a function that returns
        // void.
        EXPECT_TRUE(walk.problems.isEmpty()) << mode.toStdString() << ":\n  "
                                             << walk.problems.join(QStringLiteral("\n  ")).toStdString();
        return walk;
    }

    // The painted photo buttons on show.
    static std::vector<QAccessibleInterface*> tiles(const AccessibleWalk& walk)
    {
        // Tiles are told from other buttons by a name ending in ".jpg". The match is
        // case-sensitive, so a photo called "A.JPG" would not count as a tile.
        return walk.where([](QAccessibleInterface* element) {
            return element->role() == QAccessible::Button && !element->state().invisible &&
                element->text(QAccessible::Name).endsWith(QLatin1String(".jpg"));
        });
    }

    void openStage(int index)
    {
        // The index must lie within photos, 0 to 4 here. Finishing the animations at once puts the
        // stage in its final place before anything is read from it.
        content().stage().open(photos[index], std::nullopt, std::nullopt);
        stage().finishAnimations();
        settle();
    }
    void startFraming(int index)
    {
        // Enters the editor by requesting its route, then waits in two steps: first for the
        // workspace to exist, then for the inspector to be visible and the panes at rest, since a
        // visible inspector may still be sliding in. An ASSERT here returns from this helper
        // alone; the test body goes on after it.
        library().stores().commandContext->setRequestedRoute(appcore::AppRoute::editor(photos[index]));
        ASSERT_TRUE(QTest::qWaitFor([&] { return content().stage().workspace() != nullptr; }, 5000));
        stage().finishAnimations();
        ASSERT_TRUE(QTest::qWaitFor([&] { return library().isInspectorVisible() && !shell->isAnimatingPanes(); }, 5000));
        settle();
    }
    framing::inspector::FramingInspector* framingInspector() const
    {
        // Hidden inspectors of the same type are passed over, and the first visible one is
        // returned. The result is null when none is on show, so callers check it.
        for (auto* inspector : shell->inspector()->findChildren<framing::inspector::FramingInspector*>())
            if (inspector->isVisible()) return inspector;
        return nullptr;
    }
};

} // namespace

TEST_F(AccessibilityWalkTest, EveryLibraryModeReadsCleanAndTilesTellTheirStates)
{
    using browser::LibraryDisplayMode;
    for (const auto mode : {LibraryDisplayMode::grid, LibraryDisplayMode::canvas, LibraryDisplayMode::infinity}) {
        shell->setDisplayMode(mode);
        // Tiles may appear some time after the mode changes, so the tree is walked afresh at each
        // poll. Without this wait the loop over the tiles below could run zero times and check
        // nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tiles(walkAccessibility(shell.get())).empty(); }, 5000))
            << int(mode);
        const AccessibleWalk walk = expectClean(shell.get(), QStringLiteral("library mode %1").arg(int(mode)));
        for (QAccessibleInterface* tile : tiles(walk)) {
            // Each tile names its photo's id and the card identifier on its object.
            ASSERT_NE(tile->object(), nullptr);
            // Parsing the text makes the comparison independent of letter case. Text that is no id
            // parses to a null QUuid, which is not among the photos, so it fails as well.
            const QString id = tile->object()->property("photoID").toString();
            EXPECT_TRUE(photos.contains(QUuid(id))) << id.toStdString();
            EXPECT_EQ(tile->object()->objectName(), QStringLiteral("photo-card-") + tile->text(QAccessible::Name));
            EXPECT_FALSE(tile->state().checkable);
            // Its place among the photos, then the state: loading or loaded, state and words agree.
            const QString description = tile->text(QAccessible::Description);
            // Only the tail of the phrase is matched, leaving out the tile's own number, because
            // the loop does not assume which place each tile has.
            EXPECT_TRUE(description.contains(QStringLiteral(" 张，共 5 张"))) << description.toStdString();
            // Either state passes, as thumbnails may or may not have loaded by now. What must hold
            // is that the busy flag and the spoken words say the same.
            EXPECT_EQ(tile->state().busy, description.contains(QStringLiteral("，正在加载"))) << description.toStdString();
        }
    }

    // In selection mode a chosen tile is selected and checked, the others checkable only.
    shell->setDisplayMode(browser::LibraryDisplayMode::grid);
    library().toggleSelectionMode();
    library().toggleSelection(photos[1]);
    settle();
    const AccessibleWalk walk = expectClean(shell.get(), QStringLiteral("selecting"));
    int checked = 0;
    for (QAccessibleInterface* tile : tiles(walk)) {
        // Compared as text this time, so the form has to match exactly: QUuid::toString gives
        // lower case with braces by default, while the property holds upper case without them.
        const bool chosen = tile->object()->property("photoID").toString() ==
            photos[1].toString(QUuid::WithoutBraces).toUpper();
        EXPECT_TRUE(tile->state().checkable);
        EXPECT_EQ(tile->state().checked, chosen);
        EXPECT_EQ(tile->state().selected, chosen);
        // The commas on both sides are part of the match: the state has to stand as its own
        // phrase, with more of the description before and after it.
        EXPECT_EQ(tile->text(QAccessible::Description).contains(QStringLiteral("，已选择，")), chosen);
        checked += chosen;
    }
    // The count closes a gap the loop leaves open: with no tiles, or with the chosen one missing
    // from the walk, every check inside it would still pass.
    EXPECT_EQ(checked, 1);

    // The selection bar's buttons are on show, named and pressable.
    for (const char* name : {"start-contact-sheet", "start-batch-frame", "finish-selection"}) {
        QAccessibleInterface* button = walk.findObject(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->state().invisible) << name;
        EXPECT_FALSE(button->state().disabled) << name;
        EXPECT_TRUE(borealith::testing::accessibility::isPressable(button)) << name;
    }
    EXPECT_EQ(walk.findObject(QStringLiteral("start-contact-sheet"))->text(QAccessible::Name), QStringLiteral("胶片索引"));
}

TEST_F(AccessibilityWalkTest, TheSidebarsFolderMenuButtonIsNamedAndPressable)
{
    const AccessibleWalk walk = expectClean(shell.get(), QStringLiteral("library"));
    QAccessibleInterface* button = walk.findObject(QStringLiteral("sidebar-directory-menu"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("目录菜单"));
    EXPECT_FALSE(button->state().invisible);
    EXPECT_TRUE(borealith::testing::accessibility::isPressable(button));
    // An open menu can keep the press from returning, so the checks are passed in as the second
    // callback and run while the menu is up. That callback closes the menu, which lets the test go
    // on.
    borealith::testing::answerWhenShown<QMenu>(
        [&] { button->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
        [](QMenu* menu) {
            ASSERT_FALSE(menu->actions().isEmpty());
            EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("添加目录…"));
            menu->close();
        });
}

TEST_F(AccessibilityWalkTest, TheStageIsAnImageWhoseValueIsTheZoom)
{
    openStage(1);
    const AccessibleWalk walk = expectClean(shell.get(), QStringLiteral("stage"));
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(&stage());
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), store->photo(photos[1])->filename);
    // The spoken value and the number differ at fit: the text reads 适合窗口 while the value interface
    // gives 100.
    EXPECT_EQ(image->text(QAccessible::Value), QStringLiteral("适合窗口"));
    EXPECT_TRUE(image->text(QAccessible::Description).isEmpty());
    QAccessibleValueInterface* value = image->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 100);
    EXPECT_EQ(value->maximumValue().toInt(), 800);
    // The interface counts in percent and the stage in factors, so 200 becomes a zoomScale of 2.
    // Away from fit the text switches to the figure itself, "200%".
    value->setCurrentValue(200); // a reader may zoom too
    EXPECT_DOUBLE_EQ(stage().zoomScale(), 2);
    EXPECT_EQ(image->text(QAccessible::Value), QStringLiteral("200%"));
    // Under the stage the library offers no tiles.
    EXPECT_TRUE(tiles(walk).empty());
}

TEST_F(AccessibilityWalkTest, FramingReadsCleanAndTheFilmstripIsAListOfItsPhotos)
{
    startFraming(0);
    const AccessibleWalk walk = expectClean(shell.get(), QStringLiteral("framing"));
    QAccessibleInterface* strip = walk.findObject(QStringLiteral("framing-filmstrip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::List);
    EXPECT_EQ(strip->text(QAccessible::Name), QStringLiteral("同组照片"));
    std::vector<QAccessibleInterface*> items;
    // The strip may have children that are not photos, so only list items are gathered. Their
    // count is asserted before any is indexed.
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->role() == QAccessible::ListItem) items.push_back(strip->child(i));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[0]->state().selected);
    EXPECT_EQ(items[2]->text(QAccessible::Name), store->photo(photos[2])->filename);
    // Places are spoken from one while the list counts from zero, so items[2] is the third of
    // five.
    EXPECT_EQ(items[2]->text(QAccessible::Description), QStringLiteral("第 3 张，共 5 张"));

    // Pressing the third photo moves the stage to it, as a click does; the strip says so.
    items[2]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    stage().finishAnimations();
    settle();
    EXPECT_EQ(stage().context().index, 2);
    // The same interfaces gathered before the press are read again, so the strip has to keep its
    // items, and update their state, when the stage moves.
    EXPECT_TRUE(items[2]->state().selected);
    EXPECT_FALSE(items[0]->state().selected);
    EXPECT_EQ(library().framing()->currentPhotoID(), photos[2]);

    // From the keyboard: End, Home and the arrows.
    framing::FramingFilmstripView* filmstrip = content().stage().workspace()->filmstrip();
    filmstrip->setFocus(Qt::TabFocusReason);
    // The stage stands at index 2 here. End takes it to 4, the last of five, Home back to 0 and
    // Right on to 1. Each move is finished before the next key so that no key arrives during an
    // animation.
    QTest::keyClick(filmstrip, Qt::Key_End);
    stage().finishAnimations();
    EXPECT_EQ(stage().context().index, 4);
    QTest::keyClick(filmstrip, Qt::Key_Home);
    stage().finishAnimations();
    QTest::keyClick(filmstrip, Qt::Key_Right);
    stage().finishAnimations();
    EXPECT_EQ(stage().context().index, 1);
    expectClean(shell.get(), QStringLiteral("framing, second photo"));
}

TEST_F(AccessibilityWalkTest, TheInspectorsMenusReadCleanWhileOpen)
{
    startFraming(0);
    // The template is fixed so that the inspector's rows, and with them the slider looked for
    // below, do not depend on the default one.
    library().framing()->editConfiguration(
        [](framemodel::FrameConfiguration& c) { c.preset = framemodel::FramePreset::darkroomTimestamp; });
    settle();
    framing::inspector::FramingInspector* inspector = framingInspector();
    ASSERT_NE(inspector, nullptr);
    QSlider* slider = nullptr;
    // Polled until a visible row with a reset menu exists. The loop does not stop at the first
    // match, so the last such row supplies the slider, which the final step of the test uses.
    const auto findSlider = [&] {
        for (auto* row : inspector->findChildren<ui::SliderRow*>())
            if (row->isVisible() && row->resetMenu()) slider = row->slider();
        return slider != nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor(findSlider, 5000)) << "a slider with its reset menu";

    // Pops a menu with the given step and, while it is open, walks the whole shell window rather
    // than the menu alone: the menu has to be found inside the window's tree by its object and
    // must have children there.
    const auto whileOpen = [&](const QString& what, const std::function<void()>& pop) {
        borealith::testing::answerWhenShown<QMenu>(pop, [&](QMenu* menu) {
            const AccessibleWalk walk = expectClean(shell.get(), what);
            QAccessibleInterface* found = nullptr;
            for (QAccessibleInterface* element : walk.elements)
                if (element->object() == menu) found = element;
            // An EXPECT followed by a null check, so that the close below is reached in either
            // case. An ASSERT would leave the callback with the menu still open.
            EXPECT_NE(found, nullptr) << what.toStdString() << " is not in the window's tree";
            if (found) {
                EXPECT_GT(found->childCount(), 0) << what.toStdString();
            }
            menu->close();
        });
    };
    whileOpen(QStringLiteral("export menu"),
              [&] { QTest::mouseClick(inspector->exportSection()->menuButton(), Qt::LeftButton); });
    whileOpen(QStringLiteral("更多设置 menu"),
              [&] { QTest::mouseClick(inspector->header()->moreButton(), Qt::LeftButton); });
    whileOpen(QStringLiteral("重置 menu"), [&] {
        // The event is built by hand because a simulated right click delivers only mouse events,
        // not a context menu event. sendEvent handles it before returning and does not take
        // ownership, so it can live on the stack.
        QContextMenuEvent click(QContextMenuEvent::Mouse, slider->rect().center(),
                                slider->mapToGlobal(slider->rect().center()));
        QApplication::sendEvent(slider, &click);
    });
}

// The notice an export leaves reads clean, and its reveal button works from the tree.
TEST_F(AccessibilityWalkTest, TheExportNoticeReadsCleanAndRevealsFromTheTree)
{
    startFraming(0);
    // The fake panel answers with this path, so the export runs without a dialog to click through.
    // The file name reappears in the notice's title below.
    services->savePanel.answer = temp.path() + QStringLiteral("/chosen.jpeg");
    library().framing()->startExport(false);
    QMessageBox* alert = nullptr;
    // The assignment inside the condition keeps the box that was found. Finding and showing are
    // waited for separately, since the box can exist before it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shell->findChild<QMessageBox*>("export-notice")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert->isVisible(); }, 5000));
    const AccessibleWalk walk = expectClean(alert, QStringLiteral("export notice"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(alert)->text(QAccessible::Name),
              QStringLiteral("已导出到 chosen.jpeg"));
    QAccessibleInterface* reveal = walk.find(QAccessible::Button, QStringLiteral("在文件管理器中显示"));
    ASSERT_NE(reveal, nullptr);
    EXPECT_NE(walk.find(QAccessible::Button, QStringLiteral("好")), nullptr);
    reveal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services->revealer.revealed.isEmpty(); }, 5000));
    // Comparing the whole list also proves that one press reveals exactly one path.
    EXPECT_EQ(services->revealer.revealed, QStringList{temp.path() + QStringLiteral("/chosen.jpeg")});
}

TEST_F(AccessibilityWalkTest, MagazineReadsClean)
{
    // Runs before the mode changes, so that magazine mode finds its composition in place.
    magazine::installMagazineCoverComposition();
    startFraming(0);
    library().framing()->setMode(framemodel::EditorMode::magazine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell->inspector()->findChild<QWidget*>("magazine-inspector"); },
                                5000));
    expectClean(shell.get(), QStringLiteral("magazine"));
}

TEST_F(AccessibilityWalkTest, TheContactSheetWindowReadsClean)
{
    // A QPointer turns null if the window is deleted, so the checks and the close below never work
    // with a stale address.
    QPointer<QWidget> sheet =
        contactsheet::openContactSheet(photos, *store, *preferences, shell.get());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible(); }, 5000));
    expectClean(sheet, QStringLiteral("contact sheet"));
    sheet->close();
    // Lets the closing be worked through while the shell and the stores given to the sheet still
    // exist.
    settle();
}

TEST_F(AccessibilityWalkTest, EverySettingsPageReadsClean)
{
    updates::VersionStore versions([](appcore::UpdateChannel) -> QCoro::Task<updates::ReleaseManifest> {
        throw std::runtime_error("no manifest");
        // Never reached, but it makes the lambda a coroutine: the exception is then kept in the
        // task and thrown to whoever awaits it. Without it the lambda would be an ordinary
        // function that throws straight at its caller.
        co_return updates::ReleaseManifest{};
    },
                                   QStringLiteral("1.2.0"));
    updates::UpdaterOptions updaterOptions;
    updaterOptions.launchArguments = QStringList{"tests"};
    updaterOptions.testHarnessEnvironment = false;
    updates::Updater updater(updates::UpdaterConfiguration::bundled(), updaterOptions);
    // Declared after versions and updater, so it is destroyed before them. One window is used for
    // all pages, which also covers moving from page to page.
    settings::SettingsWindow window(*preferences, versions, *store, updater);
    window.showWindow();
    for (const settings::SettingsDestination page : settings::kAllSettingsDestinations) {
        window.select(page);
        expectClean(&window, QStringLiteral("settings ") + settings::rawValue(page));
    }
}

// Tab runs sidebar, content (its header first), inspector, in the order things stand, and skips
// what is not on show; in framing the workspace comes before the inspector.
TEST_F(AccessibilityWalkTest, TabFollowsThePanesAsTheyStand)
{
    library().setInspectorVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell->isAnimatingPanes(); }, 5000));
    settle();
    // Gives the splitter index of the pane that holds the widget: 0 for the sidebar, 1 for the
    // content, 2 for the inspector. A widget outside all panes gives -1, and so does a pane
    // itself, since isAncestorOf is false for the widget itself.
    const auto paneOf = [&](QWidget* widget) {
        for (int i = 0; i < shell->splitter()->count(); ++i)
            if (shell->splitter()->widget(i)->isAncestorOf(widget)) return i;
        return -1;
    };
    // Tab from the first control once round the window.
    const auto tabRound = [&] {
        QList<QWidget*> visited;
        QWidget* first = nullptr;
        // The round ends when focus comes back to the first widget, which is not listed twice, or
        // when nothing has focus. The bound of 400 ends it when Tab circles among later widgets
        // and never returns to the first.
        for (int i = 0; i < 400; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused) break;
            if (focused == first) break;
            if (!first) first = focused;
            visited << focused;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return visited;
    };
    shell->sidebar()->findChild<ui::ChromeButton*>("sidebar-visibility-toggle")->setFocus(Qt::TabFocusReason);
    QList<QWidget*> round = tabRound();
    ASSERT_GT(round.size(), 5);
    int lastPane = 0;
    for (QWidget* widget : round) {
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        const int pane = paneOf(widget);
        EXPECT_GE(pane, lastPane) << widget->objectName().toStdString();
        // Keeps the furthest pane reached, so 0, 0, 1, 2 passes while 0, 1, 0 fails at its last
        // step. A widget outside the panes gives -1 and fails too.
        lastPane = std::max(lastPane, pane);
    }
    // Proves that the round got as far as the inspector; one that never left the content would
    // pass the order check above.
    EXPECT_EQ(paneOf(round.back()), 2);
    // The library header comes before the photos.
    const auto indexOfName = [&](const QString& name) {
        for (int i = 0; i < round.size(); ++i)
            if (round[i]->objectName() == name) return i;
        return -1;
    };
    QStringList names;
    for (QWidget* widget : round) names << widget->objectName() + QLatin1Char(':') + widget->metaObject()->className();
    // The trace lasts to the end of the test, so failures in the framing part also print this
    // library round.
    SCOPED_TRACE(names.join(QLatin1Char(' ')).toStdString());
    const int search = indexOfName("header-search");
    const int grid = indexOfName("photo-grid-scroll");
    ASSERT_GE(search, 0);
    ASSERT_GE(grid, 0);
    EXPECT_LT(search, grid);

    startFraming(1);
    // A template with lines of text, whose token chips follow them.
    library().framing()->editConfiguration([](auto& c) { c.preset = framemodel::FramePreset::info; });
    settle();
    content().stage().workspace()->header()->setFocus(Qt::TabFocusReason);
    round = tabRound();
    ASSERT_GT(round.size(), 5);
    // The round now starts in the content pane, so a stop in the sidebar fails from the first step
    // on.
    lastPane = 1;
    bool sawFilmstrip = false;
    for (QWidget* widget : round) {
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        const int pane = paneOf(widget);
        // Having started at the workspace header, the round may pass through content again before
        // it closes: 1, 2, 1 is accepted, 1, 2, 0 is not. Skipping here also means the filmstrip
        // counts only when it is reached before the inspector.
        if (pane == 1 && lastPane == 2) continue; // wrapped round
        EXPECT_GE(pane, lastPane) << widget->objectName().toStdString();
        lastPane = pane;
        sawFilmstrip |= widget == content().stage().workspace()->filmstrip();
    }
    EXPECT_TRUE(sawFilmstrip);

    // In the framing window's order: the header, the stage, the canvas bar, the categories, the
    // templates, the filmstrip, then the inspector. No scroll area is a stop of its own, a choice
    // of values is one stop at its chosen value, and the inspector's token chips are reached.
    framing::FramingWorkspace* workspace = content().stage().workspace();
    // Position in the latest round of the first stop that is the part itself or lies inside it, or
    // -1 if there is none. It captures round by reference, so it reads the framing round.
    const auto firstIn = [&](QWidget* part) {
        for (int i = 0; i < round.size(); ++i)
            if (round[i] == part || part->isAncestorOf(round[i])) return i;
        return -1;
    };
    const QList<QWidget*> parts{workspace->header(),    content().stage().host().widget(),
                                workspace->canvasBar(), workspace->templateStrip(),
                                workspace->filmstrip(), shell->splitter()->widget(2)};
    for (int i = 1; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        // A missing part gives -1, which would come before everything and pass the comparison
        // below. Only the earlier part needs this guard, because a missing later part fails the
        // comparison by itself.
        ASSERT_GE(firstIn(parts[i - 1]), 0);
        EXPECT_LT(firstIn(parts[i - 1]), firstIn(parts[i]));
    }
    bool sawToken = false;
    for (QWidget* widget : round) {
        EXPECT_FALSE(qobject_cast<QScrollArea*>(widget)) << widget->objectName().toStdString();
        sawToken |= widget->objectName().startsWith("template-token-");
        const auto* choice = qobject_cast<QAbstractButton*>(widget);
        if (!choice || !choice->autoExclusive()) continue;
        bool anyChecked = false;
        // Qt makes auto-exclusive buttons exclusive among those with the same parent, so the
        // direct children are the group. With the second of three checked, a stop at the first
        // fails; with none checked, a stop at any of them passes.
        for (auto* sibling : widget->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            anyChecked |= sibling->autoExclusive() && sibling->isChecked();
        EXPECT_TRUE(choice->isChecked() || !anyChecked) << widget->accessibleName().toStdString();
    }
    EXPECT_TRUE(sawToken);
}
