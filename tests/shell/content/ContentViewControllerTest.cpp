/*
 * Drives the content pane over the shell fixture's model and store, and checks its menu actions,
 * batch route, empty states, drop imports and import alert. A test either calls makeModel() and
 * adds folders before building the pane, or lets makeContent() build it over an empty library. It
 * then changes the model or sends input to a widget, and runs settle() or waitForLibrary() so that
 * queued work is done before the outcome is read. The index progress test at the end needs no
 * fixture, since it calls static functions only.
 */
#include "shell/ShellFixture.h"

#include "shell/content/ContentViewController.h"
#include "shell/content/IndexProgressView.h"
#include "shell/content/LibraryEmptyState.h"
#include "support/DropUrls.h"

#include "browser/LibraryBrowserView.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/grid/GridCanvasView.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "ui/controls/InkButton.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace borealith;
using namespace borealith::shell;
using appcore::SidebarSelection;

namespace {

class ContentTest : public borealith::testing::ShellTest {
protected:
    // Built from a reference to the model. As a member of the derived class it is destroyed before
    // the base fixture's own members.
    std::unique_ptr<ContentViewController> content;

    // Creates the model only when the test has not done so, which lets a test add folders first
    // and see the pane open on a filled library. The settle() runs before the pane is handed back,
    // so callers can read it at once.
    ContentViewController& makeContent()
    {
        if (!model) makeModel();
        content = std::make_unique<ContentViewController>(*model);
        settle();
        return *content;
    }
};

} // namespace

// The menus' zoom and fit run the content pane's actions: the browser's zoom while no stage is open.
TEST_F(ContentTest, TheZoomAndFitActionsAreInstalled)
{
    makeModel();
    addFolder("Trip", 3);
    makeContent();
    EXPECT_TRUE(appcore::AppCommandContext::perform(context.zoomIn()));
    // Zooming in multiplies the row height by 1.25 and zooming out by 0.8, its inverse: 200
    // becomes 250, then 200 again.
    EXPECT_DOUBLE_EQ(model->gridPreferences().rowHeight(), 200 * 1.25);
    EXPECT_TRUE(appcore::AppCommandContext::perform(context.zoomOut()));
    EXPECT_DOUBLE_EQ(model->gridPreferences().rowHeight(), 200 * 1.25 * 0.8);
    EXPECT_TRUE(appcore::AppCommandContext::perform(context.fitPhoto()));
}

TEST_F(ContentTest, ABatchRouteEndsSelectionModeAndIsCleared)
{
    makeModel();
    addFolder("Trip", 2);
    auto& view = makeContent();
    model->toggleSelection(view.shownPhotoIDs()[0]);
    settle();
    view.startBatch();
    settle();
    // Read after settle(), so this is about what is left once the pane has dealt with the request:
    // no route, and selection mode over.
    EXPECT_FALSE(context.requestedRoute().has_value());
    EXPECT_FALSE(model->isSelecting());

    view.startBatch(); // nothing selected: nothing requested
    // There is no settle() before this check, so a route that only a later turn would clear could
    // still be seen here.
    EXPECT_FALSE(context.requestedRoute().has_value());
}

TEST_F(ContentTest, EmptyStateKinds)
{
    makeModel();
    auto& view = makeContent();
    // isHidden() asks about the widget's own flag. The pane is not shown in this test, so
    // isVisible() would be false for its children whatever their state.
    EXPECT_FALSE(view.emptyState()->isHidden());
    EXPECT_EQ(view.emptyState()->kind(), LibraryEmptyState::Kind::library());
    EXPECT_FALSE(view.emptyState()->addButton()->isHidden());

    addFolder("Trip", 2);
    EXPECT_TRUE(view.emptyState()->isHidden());
    model->select(SidebarSelection::favorites());
    settle();
    EXPECT_EQ(view.emptyState()->kind(), LibraryEmptyState::Kind::favorites());
    model->select(SidebarSelection::raw());
    settle();
    // The raw selection has no kind of its own here: it is reported as the general filter kind,
    // unlike favorites.
    EXPECT_EQ(view.emptyState()->kind(), LibraryEmptyState::Kind::filter());
    model->setQuery(QStringLiteral("zebra"));
    settle();
    // The raw selection is still in force, so a query takes precedence over the filter when the
    // kind is chosen. The kind carries the query text, which is part of the comparison.
    EXPECT_EQ(view.emptyState()->kind(), LibraryEmptyState::Kind::search("zebra"));
    EXPECT_TRUE(view.emptyState()->addButton()->isHidden());
}

// The empty state that asks for a folder is for a library without one: removing the folder on
// show, with another listed, never shows it, on the way to the next folder or after.
TEST_F(ContentTest, OnlyALibraryWithoutFoldersAsksForOne)
{
    makeModel();
    addFolder("Trip", 2);
    // The two folders differ in photo count, so a shown count of 2 tells that Trip has replaced
    // Home.
    const QUuid home = addFolder("Home", 3);
    auto& view = makeContent();
    const auto asks = [&] {
        return !view.emptyState()->isHidden() && view.emptyState()->kind() == LibraryEmptyState::Kind::library();
    };
    bool askedForAFolder = false;
    model->removeDirectory(home);
    // Turn by turn, as the window paints them, until the next folder is on show.
    for (int turn = 0; turn < 500 && view.shownPhotoIDs().size() != 2; ++turn) {
        // Each round handles events for at most 10 ms and then looks at the empty state. One long
        // wait would miss a state that appears for a single turn. With 500 rounds the loop gives
        // up after about five seconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        askedForAFolder = askedForAFolder || asks();
    }
    waitForLibrary();
    EXPECT_FALSE(askedForAFolder || asks());
    EXPECT_EQ(view.shownPhotoIDs().size(), 2);

    // Trip is the only folder left, so removing the front one empties the library and the request
    // for a folder is now right.
    model->removeDirectory(store->directories().front().id);
    waitForLibrary();
    EXPECT_TRUE(asks());
}

TEST_F(ContentTest, TheEmptyLibraryNeverDeniesTheSamplesThatShip)
{
    const auto withSamples = LibraryEmptyState::contentOf(LibraryEmptyState::Kind::library(), true);
    const auto without = LibraryEmptyState::contentOf(LibraryEmptyState::Kind::library(), false);
    // The word looked for means "built-in". The message uses it only when the second argument,
    // whether there are samples, is false.
    EXPECT_FALSE(withSamples.message.contains(QStringLiteral("内置")));
    EXPECT_TRUE(without.message.contains(QStringLiteral("内置")));
    EXPECT_TRUE(withSamples.offersAdd);
}

TEST_F(ContentTest, TheAddButtonRunsTheWindowsImportActionWhenOneIsInstalled)
{
    auto& view = makeContent();
    view.emptyState()->addButton()->click(); // no action installed: nothing
    int imports = 0;
    // Installed after the pane was built and after a first click, so the button has to look the
    // action up when clicked rather than keep what it found at construction.
    context.setImportDirectory([&] { ++imports; });
    view.emptyState()->addButton()->click();
    EXPECT_EQ(imports, 1);
}

// Files and folders dragged in from the file manager are imported wherever a photo can land:
// folders are added to the library, loose files shown as an import.
TEST_F(ContentTest, DropsOnTheEmptyStateAndEveryBrowserImport)
{
    auto& view = makeContent();
    // The pane must really be shown here: the loop checks isVisible(), which is true only when all
    // the ancestors are shown too.
    view.resize(1100, 700);
    view.show();
    browser::LibraryBrowserView& browsers = *view.browser();
    struct Case {
        const char* name;
        std::optional<browser::LibraryDisplayMode> mode; // none: the empty library's state
        // A function rather than a pointer, so the target is asked for at the drop, after the
        // display mode has been switched.
        std::function<QWidget*()> target;
    };
    // The order matters. The empty state comes first because it needs a library without folders,
    // and its drop adds the folder that lets the later cases show a browser. Canvas and wall share
    // the spatial browser, so only the mode tells them apart.
    const std::vector<Case> cases = {
        {"EmptyState", std::nullopt, [&] { return static_cast<QWidget*>(view.emptyState()); }},
        {"Grid", browser::LibraryDisplayMode::grid, [&] { return static_cast<QWidget*>(browsers.grid()->canvas()); }},
        {"Canvas", browser::LibraryDisplayMode::canvas, [&] { return static_cast<QWidget*>(browsers.spatial()); }},
        {"Wall", browser::LibraryDisplayMode::infinity, [&] { return static_cast<QWidget*>(browsers.spatial()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode) model->setDisplayMode(*c.mode);
        settle();
        ASSERT_EQ(view.emptyState()->isVisible(), !c.mode.has_value());
        // The case name doubles as the folder name, so the check below can find this drop's folder
        // among those added earlier.
        const QString folder = temp.path() + "/" + c.name;
        borealith::testing::writePhotos(folder, 2);
        const std::size_t before = store->directories().size();
        EXPECT_TRUE(borealith::testing::dropUrls(c.target(), {QUrl::fromLocalFile(folder)}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return store->directories().size() == before + 1; }, 5000));
        waitForLibrary();
        // The wait above ends as soon as one folder has been added. Counting again once the
        // library is idle also catches a drop that adds its folder twice.
        ASSERT_EQ(store->directories().size(), before + 1);
        const auto& added = store->directories();
        EXPECT_TRUE(std::any_of(added.begin(), added.end(),
                                [&](const auto& directory) { return directory.name == QString::fromLatin1(c.name); }));
    }

    // A loose photo is imported, not added as a folder; a web address is refused.
    const QString loose = temp.path() + "/Loose";
    borealith::testing::writePhotos(loose, 1);
    const std::size_t folders = store->directories().size();
    EXPECT_FALSE(borealith::testing::dropUrls(browsers.spatial(), {QUrl("https://example.com/a.jpg")}));
    EXPECT_TRUE(borealith::testing::dropUrls(browsers.spatial(), {QUrl::fromLocalFile(loose + "/IMG_1.jpg")}));
    // With the import on show, the store lists the loose photo alone, not the photos of the four
    // folders dropped before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->photos().size() == 1; }, 5000));
    waitForLibrary();
    EXPECT_EQ(store->directories().size(), folders);
    ASSERT_EQ(store->photos().size(), 1u);
    EXPECT_EQ(store->photos()[0].filename, QStringLiteral("IMG_1.jpg"));
}

TEST_F(ContentTest, AnImportErrorRaisedWhileHiddenIsShownWhenTheViewAppears)
{
    auto& view = makeContent();
    // Raised while the pane exists but has not been shown, so no message box may open yet and the
    // error has to be kept.
    store->setImportError(QStringLiteral("无法读取目录"));
    settle();
    // Looks through the application's top-level widgets, as the alert is a window of its own.
    // Returns null when no message box is visible.
    const auto visibleAlert = [] {
        QMessageBox* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) found = box;
        return found;
    };
    EXPECT_EQ(visibleAlert(), nullptr);
    view.resize(800, 600);
    view.show();
    settle();
    QMessageBox* alert = visibleAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->informativeText(), QStringLiteral("无法读取目录"));
    alert->buttons().first()->click();
    settle();
    // Dismissing the alert also clears the store's error, so it is not left there to be shown
    // again.
    EXPECT_FALSE(store->importError().has_value());
}

TEST(IndexProgressView, TextAndBar)
{
    using library::PhotoIndexProgress;
    const auto zh = l10n::AppLanguage::simplifiedChinese;
    EXPECT_EQ(IndexProgressView::text(std::nullopt, zh), QStringLiteral("正在检查目录变更…"));
    EXPECT_EQ(IndexProgressView::text(PhotoIndexProgress{0, 0}, zh), QStringLiteral("正在检查目录变更…"));
    // A total of zero gives an empty bar instead of a division by zero, and the text above treats
    // it like progress that is not known yet.
    EXPECT_EQ(IndexProgressView::fraction(PhotoIndexProgress{0, 0}), 0.0);
    EXPECT_EQ(IndexProgressView::text(PhotoIndexProgress{3, 10}, zh), QStringLiteral("正在更新本地索引 · 3/10"));
    EXPECT_DOUBLE_EQ(IndexProgressView::fraction(PhotoIndexProgress{3, 10}), 0.3);
    // Counts are written without digit grouping: 12345, not 12,345.
    EXPECT_EQ(IndexProgressView::text(PhotoIndexProgress{12345, 20000}, zh),
              QStringLiteral("正在更新本地索引 · 12345/20000"));
}
