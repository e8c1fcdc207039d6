// Every menu the window builds — the menu bar's, the library footer's and header's, the
// sidebar's, the photos', the stage's and the framing inspector's — opened in the states that
// change them: each entry is one of the window's commands, offered in that place, titled and
// keyed as the command is there.
#include "app/AppMenuBar.h"

#include "shell/MenuEntryCheck.h"
#include "shell/WindowFixture.h"

#include "browser/LibraryBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/tiles/BrowserActions.h"
#include "shell/sidebar/SidebarTreeModel.h"
#include "shell/sidebar/SidebarViewController.h"
#include "ui/controls/ChromeButton.h"

#include <QMenu>
#include <QToolButton>

#include <set>

using namespace borealith;
using appcore::CommandPlace;
using appcore::SidebarSelection;

namespace {

class EveryMenuTest : public borealith::testing::WindowTest {
protected:
    app::AppMenuBar* menuBar = nullptr;
    std::map<CommandPlace, int> menusOpened;

    void SetUp() override
    {
        library::SampleCollection coast;
        coast.id = QStringLiteral("coast");
        coast.title = QStringLiteral("海岸");
        samples.collections.push_back(coast);
        WindowTest::SetUp();
        menuBar = new app::AppMenuBar(shell->commandActions(), *preferences, shell.get());
    }

    // Checks every entry of `menu`, as it is open in `place` for `target`.
    void walk(QMenu& menu, CommandPlace place, const QList<QUuid>& target = {})
    {
        Q_EMIT menu.aboutToShow(); // a menu that fills or refreshes itself as it opens
        ++menusOpened[place];
        EXPECT_FALSE(menu.actions().isEmpty()) << menu.objectName().toStdString();
        for (QAction* entry : menu.actions()) {
            if (entry->isSeparator()) continue;
            // The menu bar's submenus (sort order, thumbnail size) are walked as menus of their own.
            if (place == CommandPlace::menuBar && entry->menu()) continue;
            if (!borealith::testing::expectEntryOfRegistry(*entry, shell->commands(), place, target,
                                                           preferences->language()))
                return;
        }
    }
    void walk(std::unique_ptr<QMenu> menu, CommandPlace place, const QList<QUuid>& target = {})
    {
        ASSERT_NE(menu, nullptr);
        walk(*menu, place, target);
    }
    void walk(ui::ChromeButton* button, CommandPlace place)
    {
        QMenu* menu = button->openMenu();
        ASSERT_NE(menu, nullptr) << button->objectName().toStdString();
        walk(*menu, place);
        menu->close();
    }
    void walkTheLibrarysMenus()
    {
        browser::LibraryBrowserView& view = *content().browser();
        walk(view.header()->filterButton(), CommandPlace::headerMenu);
        for (ui::ChromeButton* button :
             {view.footer()->sortButton(), view.footer()->zoomButton(), view.footer()->layoutButton()})
            walk(button, CommandPlace::footerMenu);
    }
    QModelIndex rowOf(const SidebarSelection& selection) const
    {
        shell::SidebarViewController& sidebar = *shell->sidebar();
        return sidebar.treeModel()->indexOf(sidebar.tree().itemNode(selection));
    }
};

} // namespace

TEST_F(EveryMenuTest, EveryEntryOfEveryMenuIsOneOfTheWindowsCommands)
{
    // The menu bar's menus and their submenus.
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) walk(*menu, CommandPlace::menuBar);

    // The library's header and footer, in each display mode and in selection mode.
    walkTheLibrarysMenus();
    for (const browser::LibraryDisplayMode mode :
         {browser::LibraryDisplayMode::canvas, browser::LibraryDisplayMode::infinity}) {
        library().setDisplayMode(mode);
        settle();
        walk(content().browser()->footer()->zoomButton(), CommandPlace::footerMenu);
    }
    library().setDisplayMode(browser::LibraryDisplayMode::grid);
    library().select(SidebarSelection::all());
    library().toggleSelectionMode();
    settle();
    walk(content().browser()->header()->filterButton(), CommandPlace::headerMenu);
    library().toggleSelectionMode();
    settle();

    // The sidebar: its buttons' menus and its rows'.
    shell::SidebarViewController& sidebar = *shell->sidebar();
    walk(sidebar.makeAddMenu(), CommandPlace::sidebarMenu);
    walk(sidebar.makeLibraryMenu(), CommandPlace::sidebarMenu);
    walk(sidebar.makeDirectoryMenu(), CommandPlace::sidebarMenu);
    walk(sidebar.contextMenu(rowOf(SidebarSelection::directory(*store->selectedDirectoryID()))),
         CommandPlace::sidebarMenu);
    walk(sidebar.contextMenu(rowOf(SidebarSelection::sample(QStringLiteral("coast")))), CommandPlace::sidebarMenu);

    // The photos', the stage's while viewing and framing, and the framing inspector's.
    walk(content().makeBrowserActions().photoMenu({photos[0]}, shell.get()), CommandPlace::photoMenu, {photos[0]});
    walk(content().makeBrowserActions().photoMenu(photos.mid(0, 2), shell.get()), CommandPlace::photoMenu,
         photos.mid(0, 2));
    openStage();
    walk(content().stage().makeMenu(), CommandPlace::stageMenu);
    content().stage().toggleFraming();
    settle();
    walk(content().stage().makeMenu(), CommandPlace::stageMenu);
    library().setInspectorVisible(true);
    settle();
    auto* more = shell->findChild<QToolButton*>(QStringLiteral("framing-more"));
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->menu(), nullptr);
    walk(*more->menu(), CommandPlace::framingMenu);

    for (const CommandPlace place :
         {CommandPlace::menuBar, CommandPlace::footerMenu, CommandPlace::headerMenu, CommandPlace::sidebarMenu,
          CommandPlace::photoMenu, CommandPlace::stageMenu, CommandPlace::framingMenu})
        EXPECT_GT(menusOpened[place], 0) << "no menu opened in place " << int(place);
}
