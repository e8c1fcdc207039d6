// The library header's filter menu and the footer's sort, zoom and layout menus: the window's
// commands, laid out for each state, ticked and enabled as the commands say, and acting as they do.
#include "shell/MenuDescription.h"
#include "shell/WindowFixture.h"

#include "browser/LibraryBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "library/PhotoLibraryStore.h"
#include "ui/controls/ChromeButton.h"

#include <QMenu>

using namespace borealith;
using borealith::testing::describe;
using browser::LibraryDisplayMode;

namespace {

// Runs the chrome menus against the window that WindowTest::SetUp opens on a folder of four
// photos, so each test starts from a fresh window with the shuffle off and no favourites filter.
// The helpers reach a menu through its button, as a click would, and close it before they return;
// what a test compares is either the described rows or the state an entry leaves behind.
class LibraryChromeMenusTest : public borealith::testing::WindowTest {
public: // the table rows below act on the fixture
    using WindowTest::library;
    using WindowTest::photos;
    using WindowTest::store;
    browser::LibraryBrowserView& view() const { return *content().browser(); }
    void switchTo(LibraryDisplayMode mode)
    {
        library().setDisplayMode(mode);
        settle();
    }
    QStringList rows(ui::ChromeButton* button) const
    {
        QMenu* menu = button->openMenu();
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning a QStringList can't do. The empty list returned below then fails the caller's
        // comparison instead of dereferencing null.
        EXPECT_NE(menu, nullptr);
        if (!menu) return {};
        // The rows are copied into strings while the menu is still open, so the result doesn't
        // depend on the menu after it closes.
        const QStringList shown = describe(*menu);
        menu->close();
        return shown;
    }
    // Finds the entry by its exact text, so the title must be in the language in force and without
    // the marks that rows() adds. A title that isn't there fails the test. The assertion leaves
    // only this helper; the calling test goes on.
    void choose(ui::ChromeButton* button, const QString& title) const
    {
        QMenu* menu = button->openMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            if (item->text() != title) continue;
            item->trigger();
            menu->close();
            // Settles before returning, so that callers can check the outcome at once.
            settle();
            return;
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    }
};

struct MenuCase {
    const char* name;
    // Runs after SetUp, on the running test itself, which is why the fixture's members are made
    // public above.
    std::function<void(LibraryChromeMenusTest&)> arrange;
    // A function, not a pointer, because the table is built before a test has a window to take a
    // button from.
    std::function<ui::ChromeButton*(browser::LibraryBrowserView&)> button;
    QStringList rows; // " ✓" checked, " (off)" disabled, "—" a separator
};

// Adds the parameter through WithParamInterface because the fixture already brings the test base
// class with it.
class ChromeMenus : public LibraryChromeMenusTest, public ::testing::WithParamInterface<MenuCase> {};

ui::ChromeButton* filterButton(browser::LibraryBrowserView& v)
{
    return v.header()->filterButton();
}
ui::ChromeButton* sortButton(browser::LibraryBrowserView& v)
{
    return v.footer()->sortButton();
}
ui::ChromeButton* zoomButton(browser::LibraryBrowserView& v)
{
    return v.footer()->zoomButton();
}
ui::ChromeButton* layoutButton(browser::LibraryBrowserView& v)
{
    return v.footer()->layoutButton();
}

// Relies on the first photo not being a favourite yet, since the store call toggles. Shared by two
// table cases and by the test of the menus' actions.
void onAllPhotosWithAFavourite(LibraryChromeMenusTest& t)
{
    t.store->toggleFavorite(t.photos[0]);
    t.library().select(appcore::SidebarSelection::all());
}

} // namespace

TEST_P(ChromeMenus, OpenWithTheirStateMarked)
{
    GetParam().arrange(*this);
    settle();
    EXPECT_EQ(rows(GetParam().button(view())), GetParam().rows);
}

// Each case gets its own window, so no arrangement leaks into the next. The case names become part
// of the test names and so must be unique, with no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    LibraryChromeMenusTest, ChromeMenus,
    ::testing::Values(
        MenuCase{"FilterInAFolder",
                 [](LibraryChromeMenusTest&) {},
                 filterButton,
                 {"选择照片", "—", "全部照片 ✓ (off)", "仅收藏 (off)"}},
        MenuCase{
            "FilterInAllPhotos", onAllPhotosWithAFavourite, filterButton, {"选择照片", "—", "全部照片 ✓", "仅收藏"}},
        MenuCase{"FilterWithFavoritesOnly",
                 [](LibraryChromeMenusTest& t) {
                     onAllPhotosWithAFavourite(t);
                     // Set after the collection is chosen, so the expected tick belongs to the
                     // collection on show.
                     t.library().setFavoritesOnly(true);
                 },
                 filterButton,
                 {"选择照片", "—", "全部照片", "仅收藏 ✓"}},
        MenuCase{"FilterInTheFavoritesCollection",
                 [](LibraryChromeMenusTest& t) {
                     // Without a favourite this collection would be empty, and the rows expected
                     // with nothing visible lack the select entry and its separator.
                     t.store->toggleFavorite(t.photos[0]);
                     t.library().select(appcore::SidebarSelection::favorites());
                 },
                 filterButton,
                 {"选择照片", "—", "全部照片 ✓ (off)", "仅收藏 ✓ (off)"}},
        MenuCase{"FilterWhileSelecting",
                 [](LibraryChromeMenusTest& t) { t.library().toggleSelectionMode(); },
                 filterButton,
                 {"完成选择", "—", "全部照片 ✓ (off)", "仅收藏 (off)"}},
        MenuCase{"FilterWithNothingVisible",
                 [](LibraryChromeMenusTest& t) { t.library().setQuery("nothing"); },
                 filterButton,
                 {"全部照片 ✓ (off)", "仅收藏 (off)"}},
        MenuCase{"SortByCaptureTime",
                 [](LibraryChromeMenusTest&) {},
                 sortButton,
                 {"拍摄时间 · 新到旧 ✓", "拍摄时间 · 旧到新", "文件名 · A–Z", "文件名 · Z–A"}},
        MenuCase{"SortWhileShuffled",
                 [](LibraryChromeMenusTest& t) { t.library().shufflePhotos(); },
                 sortButton,
                 {"拍摄时间 · 新到旧", "拍摄时间 · 旧到新", "文件名 · A–Z", "文件名 · Z–A"}},
        MenuCase{
            "ZoomInTheGrid", [](LibraryChromeMenusTest&) {}, zoomButton, {"小", "中 ✓", "大", "—", "放大", "缩小"}},
        MenuCase{"ZoomInALargeGrid",
                 [](LibraryChromeMenusTest& t) { t.view().grid()->setRowHeight(300.6); },
                 zoomButton,
                 {"小", "中", "大 ✓", "—", "放大", "缩小"}},
        MenuCase{"ZoomOnTheCanvas",
                 [](LibraryChromeMenusTest& t) { t.switchTo(LibraryDisplayMode::canvas); },
                 zoomButton,
                 {"缩小照片墙", "100% (off)", "放大照片墙"}},
        MenuCase{"ZoomOnAFarCanvas",
                 [](LibraryChromeMenusTest& t) {
                     t.switchTo(LibraryDisplayMode::canvas);
                     // A scale of 0.125 is 12.5 percent, and the entry is expected to round it up
                     // to 13%.
                     t.view().spatial()->setCamera(0, 0, 0.125);
                 },
                 zoomButton,
                 {"缩小照片墙", "13% (off)", "放大照片墙"}},
        MenuCase{"ZoomOnTheWall",
                 [](LibraryChromeMenusTest& t) { t.switchTo(LibraryDisplayMode::infinity); },
                 zoomButton,
                 {"缩小照片墙", "100% (off)", "放大照片墙"}},
        MenuCase{
            "LayoutOfAWaterfallGrid",
            [](LibraryChromeMenusTest& t) { t.view().grid()->setLayoutStyle(browser::GridLayoutStyle::waterfall); },
            layoutButton,
            {"等高行", "瀑布流 ✓"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One window serves all the steps, so each starts from what the one before left: the small size
// sets a row height of 140, and zooming in from there gives 140 × 1.25 = 175.
TEST_F(LibraryChromeMenusTest, TheMenusActOnTheBrowserOnShow)
{
    choose(view().footer()->zoomButton(), QStringLiteral("小"));
    EXPECT_EQ(view().grid()->layout().rowHeight, 140);
    choose(view().footer()->zoomButton(), QStringLiteral("放大"));
    EXPECT_DOUBLE_EQ(view().grid()->layout().rowHeight, 140 * 1.25);
    choose(view().footer()->layoutButton(), QStringLiteral("瀑布流"));
    EXPECT_EQ(view().grid()->layout().style, browser::GridLayoutStyle::waterfall);
    choose(view().footer()->sortButton(), QStringLiteral("文件名 · Z–A"));
    EXPECT_EQ(library().sortOrder(), library::PhotoSortOrder::filenameDescending);
    choose(view().header()->filterButton(), QStringLiteral("选择照片"));
    EXPECT_TRUE(library().isSelecting());

    // The favourites entry is disabled while a folder is shown, so all photos must be on show
    // before it can be chosen.
    onAllPhotosWithAFavourite(*this);
    settle();
    choose(view().header()->filterButton(), QStringLiteral("仅收藏"));
    EXPECT_TRUE(library().favoritesOnly());

    switchTo(LibraryDisplayMode::canvas);
    // Read before zooming, so the check holds for whatever scale the canvas opens with: from 1.0,
    // one step gives 1.25.
    const double scale = view().spatial()->camera().scale;
    choose(view().footer()->zoomButton(), QStringLiteral("放大照片墙"));
    EXPECT_DOUBLE_EQ(view().spatial()->camera().scale, scale * 1.25);
}

// Choosing the order in force while shuffled goes back to it; choosing it again changes nothing.
TEST_F(LibraryChromeMenusTest, TheOrderInForceEndsAShuffle)
{
    const QList<QUuid> sorted = content().shownPhotoIDs();
    library().shufflePhotos();
    settle();
    // If the shuffle left the order as it was, the comparison after choosing the entry would pass
    // without proving anything.
    ASSERT_NE(content().shownPhotoIDs(), sorted);
    // This is the order the photos already had before the shuffle, so the sort order itself has
    // nothing to change to. What shows that the choice took effect is the restored sequence and
    // the emptied shuffle ranks.
    choose(view().footer()->sortButton(), QStringLiteral("拍摄时间 · 新到旧"));
    EXPECT_EQ(content().shownPhotoIDs(), sorted);
    EXPECT_TRUE(library().shuffleRanks().isEmpty());
    EXPECT_EQ(library().sortOrder(), library::PhotoSortOrder::captureDateDescending);
}
