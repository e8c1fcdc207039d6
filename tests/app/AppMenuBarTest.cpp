// The menu bar shows the window's commands and nothing else, each with the command's title and
// key, and every command meant for it is there.
#include "app/AppMenuBar.h"

#include "shell/ShellFixture.h"

#include "appcore/commands/CommandShortcuts.h"
#include "browser/model/LibraryModel.h"
#include "l10n/AppL10n.h"
#include "shell/content/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "ui/commands/CommandActions.h"
#include "ui/look/DesktopSettings.h"

#include <QAccessible>
#include <QMenu>

using namespace borealith;

namespace {

// Builds a shell over a three-photo library, hangs a menu bar on its command actions and compares
// the two. The items helper flattens the menus to the actions that run something, commandOf turns
// each into a command id, and the ids are checked against the shell's command table in both
// directions. The other tests look menus up by object name, trigger an action to see the library
// follow, and change the language while the window is open.
class AppMenuBarTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<shell::ShellViewController> shell;
    // Created with the shell as its parent, which deletes it, so the fixture never does. The
    // pointer must not be used after the shell is reset.
    app::AppMenuBar* menuBar = nullptr;

    void SetUp() override
    {
        ShellTest::SetUp();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
        makeModel();
        addFolder("Trip", 3);
        browser::AppStores stores = model->stores();
        model.reset(); // the shell makes the window's own model
        shell::ShellOptions options;
        options.defaults = harness.defaults.get();
        shell = std::make_unique<shell::ShellViewController>(stores, options);
        menuBar = new app::AppMenuBar(shell->commandActions(), *preferences, shell.get());
        shell->resize(1400, 800);
        shell->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell->content()->shownPhotoIDs().size() == 3; }, 5000));
        settle();
    }
    void TearDown() override
    {
        shell.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    // Every item of the menu bar that runs something, submenus walked.
    static std::vector<QAction*> items(const QList<QAction*>& actions)
    {
        std::vector<QAction*> found;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            // An action with a submenu gives way to the submenu's own items, at any depth: Open, a
            // separator and Sort with Name and Date inside come out as Open, Name, Date.
            if (QMenu* submenu = action->menu()) {
                std::vector<QAction*> inner = items(submenu->actions());
                found.insert(found.end(), inner.begin(), inner.end());
            } else {
                found.push_back(action);
            }
        }
        return found;
    }
};

} // namespace

TEST_F(AppMenuBarTest, EveryItemIsAWindowCommandAndEveryMenuCommandHasItsItem)
{
    QStringList titles;
    for (QAction* menu : menuBar->actions()) titles << menu->text();
    // Alt and the letter open each menu.
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "显示(&V)", "照片(&P)", "帮助(&H)"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menuBar)->text(QAccessible::Name), "菜单栏");

    QSet<QString> shown;
    for (QAction* item : items(menuBar->actions())) {
        const QString id = ui::CommandActions::commandOf(item);
        ASSERT_FALSE(id.isEmpty()) << "an item that is no command: " << item->text().toStdString();
        const appcore::Command* command = shell->commands().fixed(id);
        ASSERT_NE(command, nullptr) << id.toStdString();
        EXPECT_TRUE(command->places.testFlag(appcore::CommandPlace::menuBar)) << id.toStdString();
        // The expected title is worked out from the command in the language now preferred, so the
        // check holds whichever language the test starts in.
        EXPECT_EQ(item->text(),
                  command->titleFor({}, appcore::CommandPlace::menuBar).translated(preferences->language()))
            << id.toStdString();
        EXPECT_EQ(item->shortcuts(), appcore::commandShortcuts(id)) << id.toStdString();
        shown << id;
    }
    // The other direction: the loop above sees only items that exist, so a command marked for the
    // menu bar but given no item would go unnoticed without this one.
    for (const appcore::Command* command : shell->commands().fixedCommands()) {
        if (!command->places.testFlag(appcore::CommandPlace::menuBar)) continue;
        EXPECT_TRUE(shown.contains(command->id)) << command->id.toStdString() << " is in no menu";
    }
}

TEST_F(AppMenuBarTest, TheEditMenuHoldsHistoryTextEditingAndFrameSettings)
{
    QStringList ids;
    // Separators are written as dashes, so the comparison fixes the grouping and the order as well
    // as the commands.
    for (QAction* item : menuBar->menu(QStringLiteral("menu-edit"))->actions())
        ids << (item->isSeparator() ? QStringLiteral("—") : ui::CommandActions::commandOf(item));
    EXPECT_EQ(ids,
              (QStringList{"undo", "redo", "—", "cut", "copy", "paste", "—", "copy-frame-settings",
                           "paste-frame-settings", "—", "edit-select-all"}));
    QAction* redo = menuBar->action(QStringLiteral("redo"));
    // The order counts: Qt treats the first key as the primary one and shows it beside the item.
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

// Chosen from View › Sort Photos: the library is sorted, the choice kept and ticked.
TEST_F(AppMenuBarTest, SortingFromTheMenuSortsTheLibrary)
{
    QMenu* sort = menuBar->menu(QStringLiteral("menu-sort"));
    ASSERT_NE(sort, nullptr);
    EXPECT_TRUE(sort->isEnabled());
    QAction* byName = nullptr;
    for (QAction* item : sort->actions())
        if (ui::CommandActions::commandOf(item) == QLatin1String("sort-filenameAscending")) byName = item;
    ASSERT_NE(byName, nullptr);
    byName->trigger();
    settle();
    EXPECT_EQ(shell->model().sortOrder(), library::PhotoSortOrder::filenameAscending);
    EXPECT_TRUE(byName->isChecked());
    QStringList names;
    for (const QUuid& id : shell->content()->shownPhotoIDs()) names << store->photo(id)->filename;
    // The expected order uses QString's plain comparison, in which "IMG_10" stands before "IMG_2".
    // Test photos with such names could be ordered differently by a sort that reads numbers.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // Titles follow the language the user chose.
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_EQ(menuBar->menu(QStringLiteral("menu-edit"))->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(menuBar->menu(QStringLiteral("menu-density"))->title(), QStringLiteral("&Thumbnail Size"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menuBar)->text(QAccessible::Name), "Menu Bar");
    EXPECT_EQ(menuBar->action(QStringLiteral("sidebar"))->text(), QStringLiteral("Show/Hide Sidebar"));
}
