// The sidebar's menus in a window: its add button's, its library switcher's, its folders
// header's and its rows', each made of the window's commands and acting as they do.
#include "shell/MenuDescription.h"
#include "shell/ShellFixture.h"

#include "library/PhotoLibraryStore.h"
#include "shell/ShellViewController.h"
#include "shell/sidebar/SidebarOutlineView.h"
#include "shell/sidebar/SidebarTreeModel.h"
#include "shell/sidebar/SidebarViewController.h"
#include "ui/look/DesktopSettings.h"

#include <QMenu>
#include <QTest>

using namespace borealith;
using appcore::SidebarSelection;
using borealith::testing::describe;

namespace {

// Tests arrange the library through the fixture's own model first, then call openWindow, which
// gives that model up and builds a whole shell over the same stores. From then on the model in use
// is shell->model().
class SidebarMenusTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<shell::ShellViewController> shell;
    int imports = 0;
    int settingsOpened = 0;

    void SetUp() override
    {
        ShellTest::SetUp();
        // The settings object is shared, so what is set here outlasts the test; TearDown puts the
        // values back.
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
    }
    void TearDown() override
    {
        // The window goes before the base fixture does, since it was built over the stores and
        // defaults held there.
        shell.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    // A window over the library as the test arranged it.
    shell::SidebarViewController& openWindow()
    {
        // Taken before the model is reset below, as the stores are reached through it.
        const browser::AppStores stores = model->stores();
        shell::ShellOptions options;
        options.defaults = harness.defaults.get();
        // Takes the place of the file panel: it counts the request and answers with an empty list,
        // so a test can see that the panel was asked for without any path coming back.
        options.chooseImportPaths = [this](QWidget*) {
            ++imports;
            return QStringList{};
        };
        model.reset(); // the shell makes the window's own model
        shell = std::make_unique<shell::ShellViewController>(stores, options);
        shell->setOpenSettings([this] { ++settingsOpened; });
        shell->resize(1400, 800);
        shell->show();
        // EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell.get()));
        settle();
        return *shell->sidebar();
    }
    shell::SidebarViewController& sidebar() const { return *shell->sidebar(); }
    // Goes from the selection to its tree node and from there to the model index. Ask for it anew
    // at each use: a QModelIndex is not meant to be kept while the model changes.
    QModelIndex rowOf(const SidebarSelection& selection) const
    {
        return sidebar().treeModel()->indexOf(sidebar().tree().itemNode(selection));
    }
    // Triggers the first entry whose text equals the title exactly. It owns the menu, which
    // therefore stays alive while settle() runs what the entry set off.
    static void choose(std::unique_ptr<QMenu> menu, const QString& title)
    {
        // A failed ASSERT leaves this function alone; the calling test runs on.
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            if (item->text() != title) continue;
            item->trigger();
            settle();
            return;
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    }
};

} // namespace

// The built-in entries and the section headers give a null menu, not an empty one, so a caller has
// to check before showing it.
TEST_F(SidebarMenusTest, RowMenusByKind)
{
    library::SampleCollectionCatalog samples;
    library::SampleCollection coast;
    coast.id = QStringLiteral("coast");
    coast.title = QStringLiteral("海岸");
    samples.collections.push_back(coast);
    // The samples go in when the model is made, so the catalog has to be filled before this call.
    makeModel(samples);
    const QUuid trip = addFolder("Trip", 2);
    auto& view = openWindow();

    EXPECT_EQ(view.contextMenu(rowOf(SidebarSelection::all())), nullptr);
    EXPECT_EQ(view.contextMenu(rowOf(SidebarSelection::framed())), nullptr);
    EXPECT_EQ(view.contextMenu(view.treeModel()->indexOf(view.tree().roots()[1])), nullptr); // a header
    EXPECT_EQ(describe(*view.contextMenu(rowOf(SidebarSelection::directory(trip)))),
              (QStringList{"重新索引", "在文件管理器中显示", "—", "移除目录"}));
    EXPECT_EQ(describe(*view.contextMenu(rowOf(SidebarSelection::sample("coast")))),
              (QStringList{"在侧栏中隐藏", "示例合集设置…"}));

    // Settings come before hiding: once the row is hidden, it could no longer be looked up for a
    // second menu.
    choose(view.contextMenu(rowOf(SidebarSelection::sample("coast"))), QStringLiteral("示例合集设置…"));
    EXPECT_EQ(settingsOpened, 1);
    choose(view.contextMenu(rowOf(SidebarSelection::sample("coast"))), QStringLiteral("在侧栏中隐藏"));
    // Four sections before, namely the untitled one, folders, samples and filters; three remain.
    EXPECT_EQ(view.tree().roots().size(), 3u); // the sample section leaves with its last row
}

// A right click shows the row's menu without switching to the row, and its entries act on it.
TEST_F(SidebarMenusTest, ARowsMenuActsOnItsRowNotOnTheFolderOnShow)
{
    makeModel();
    const QUuid trip = addFolder("Trip", 2);
    // Added last, so Home is the folder on show and Trip is merely a row to click on.
    const QUuid home = addFolder("Home", 3);
    auto& view = openWindow();
    // visualRect answers in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the outline itself.
    const QPoint onTrip = view.outline()->visualRect(rowOf(SidebarSelection::directory(trip))).center();
    QTest::mousePress(view.outline()->viewport(), Qt::RightButton, {}, onTrip);
    QTest::mouseRelease(view.outline()->viewport(), Qt::RightButton, {}, onTrip);
    settle();
    // Closes whatever menu the click put up; the entry is chosen further down from a menu built
    // for the same point.
    for (QMenu* open : view.findChildren<QMenu*>()) open->close();
    EXPECT_EQ(shell->model().selection(), SidebarSelection::directory(home));
    EXPECT_EQ(view.outline()->currentIndex(), rowOf(SidebarSelection::directory(home)));

    // Had the entry acted on the selection, Home would have gone and Trip stayed.
    choose(view.outline()->menuAt(onTrip), QStringLiteral("移除目录"));
    ASSERT_EQ(store->directories().size(), 1u);
    EXPECT_EQ(store->directories().front().id, home);
    EXPECT_EQ(*store->selectedDirectoryID(), home);
}

// The folders form a group of their own between two separators. Without folders that group and one
// separator are left out.
TEST_F(SidebarMenusTest, TheLibraryMenuTicksTheSelectionAndListsTheFolders)
{
    makeModel();
    auto& view = openWindow();
    EXPECT_EQ(describe(*view.makeLibraryMenu()),
              (QStringList{"全部照片 ✓", "RAW", "收藏", "已导出边框", "—", "添加目录…"}));

    const QUuid trip = addFolder("Trip", 2);
    addFolder("Home", 1);
    // Adding a folder selects it, so RAW is chosen explicitly to move the tick to a fixed entry.
    shell->model().select(SidebarSelection::raw());
    settle();
    QStringList expected{"全部照片", "RAW ✓", "收藏", "已导出边框", "—"};
    for (const auto& folder : store->directories()) expected << folder.name; // in the library's order
    expected << "—"
             << "添加目录…";
    EXPECT_EQ(describe(*view.makeLibraryMenu()), expected);

    choose(view.makeLibraryMenu(), QStringLiteral("Trip"));
    waitForLibrary();
    EXPECT_EQ(shell->model().selection(), SidebarSelection::directory(trip));
    EXPECT_TRUE(describe(*view.makeLibraryMenu()).contains(QStringLiteral("Trip ✓")));
}

// With no folder the reindex entry is missing from the menu. The menu is built at each call, so
// the second one already knows the folder added in between.
TEST_F(SidebarMenusTest, TheFoldersHeaderOffersReindexOnlyWithAFolderOnShow)
{
    makeModel();
    auto& view = openWindow();
    EXPECT_EQ(describe(*view.makeDirectoryMenu()), QStringList{"添加目录…"});
    addFolder("Trip", 2);
    EXPECT_EQ(describe(*view.makeDirectoryMenu()), (QStringList{"添加目录…", "重新索引当前目录"}));
}

// The add button's entries are the menu bar's add-folder and import commands, under the sidebar's
// own words: both open the window's panel.
TEST_F(SidebarMenusTest, TheAddMenuOpensTheWindowsPanel)
{
    makeModel();
    auto& view = openWindow();
    EXPECT_EQ(describe(*view.makeAddMenu()), (QStringList{"添加目录…", "导入照片…"}));
    choose(view.makeAddMenu(), QStringLiteral("添加目录…"));
    // Both entries raise the same counter, from 0 to 1 here and to 2 below, which shows that they
    // reach the one chooser given in openWindow.
    EXPECT_EQ(imports, 1);
    choose(view.makeAddMenu(), QStringLiteral("导入照片…"));
    EXPECT_EQ(imports, 2);
}
