// The library browser as the shell hosts it: over a library model it shows the grid or the
// spatial browser for the display mode, writes the header and the footer, selects through the
// model, and keeps canvas drags in the canvas layout store.

#include "browser/model/LibraryModelFixture.h"
#include "browser/tiles/ScreenshotPhotos.h"
#include "browser/spatial/CanvasLayoutStore.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/LibraryBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "l10n/AppL10n.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"
#include "ui/controls/PillView.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::LibraryDisplayMode;

// Hosts the library browser over a real model, with a test clock and fake thumbnails. The view
// keeps hold of the model, the canvas store and the cameras, so these are declared before it and
// outlive it.
class LibraryBrowserViewTest : public LibraryModelTest {
public: // the table rows below act on the fixture
    TileWorld world;
    std::unique_ptr<browser::LibraryModel> model;
    std::unique_ptr<browser::CanvasLayoutStore> canvasLayout;
    browser::SpatialCameraMemory cameraMemory;
    // Filled in by show(), as it is built from the defaults of the running test and from the
    // camera memory above.
    std::optional<browser::SpatialCameraPersistence> cameras;
    std::unique_ptr<browser::LibraryBrowserView> view;
    std::vector<photo::PhotoAsset> photos;
    // The ids of each request to start framing, one list per request.
    QList<QList<QUuid>> framed;

    // Builds everything from the store up to the window: the photos go into the store, the model
    // reads the store, and the view is made over the model. It returns once the window is exposed
    // and the events have settled.
    void show(std::vector<photo::PhotoAsset> shown, LibraryDisplayMode startMode = LibraryDisplayMode::grid)
    {
        photos = std::move(shown);
        world.thumbnails.answersAtOnce = true;
        makeStore(photos);
        model = makeModel();
        // Set before the view exists, so the view is born in this mode and the other browser has
        // never been on show.
        model->setDisplayMode(startMode); // as a relaunch in that mode
        canvasLayout = std::make_unique<browser::CanvasLayoutStore>(
            temp.path() + "/canvas.json", QString("[]"), harness.defaults.get(), platform::LaunchArguments({"borealith"}));
        cameras.emplace(*harness.defaults, platform::LaunchArguments({"borealith"}), cameraMemory);
        browser::LibraryBrowserOptions options;
        options.clock = &world.clock;
        options.canvasLayout = canvasLayout.get();
        options.tiles = world.environment();
        options.cameras = &*cameras;
        view = std::make_unique<browser::LibraryBrowserView>(*model, nullptr, options);
        browser::BrowserActions actions;
        // The one action these tests listen to; selecting and the current photo go through the
        // model.
        actions.startFraming = [this](const QList<QUuid>& ids) { framed.push_back(ids); };
        view->setActions(actions);
        view->resize(1100, 760);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }
    void TearDown() override
    {
        // The view goes before the base class takes down what the model and the stores were built
        // on.
        view.reset();
        LibraryModelTest::TearDown();
    }

    void switchTo(LibraryDisplayMode mode)
    {
        model->setDisplayMode(mode);
        settle();
        if (mode == LibraryDisplayMode::canvas) {
            // The canvas positions load in the background, and until then there is nothing to
            // place. A failure here leaves this helper only; the calling test goes on.
            ASSERT_TRUE(spinUntil([&] { return canvasLayout->isLoaded(); }, 5000));
            // Settles once more, so that the positions just loaded are seeded, placed and laid out
            // before a test looks at them.
            settle();
        }
    }

    // The ids the browser on show lays out, and the ids the model says are visible.
    std::vector<QUuid> shownIDs() const
    {
        std::vector<QUuid> ids;
        if (model->displayMode() == LibraryDisplayMode::grid) {
            // Counts laid-out frames and not photos: a grid that took the new list but kept its
            // old layout would give the wrong number of ids.
            const auto& frames = view->grid()->layout().frames;
            for (std::size_t i = 0; i < frames.size(); ++i) ids.push_back(view->grid()->photos()[i].id);
        } else {
            for (const photo::PhotoAsset& photo : view->spatial()->photos()) ids.push_back(photo.id);
        }
        return ids;
    }
    // Read from the model at each call, in its present order, so the result of an earlier call
    // goes stale after a sort or a search.
    std::vector<QUuid> visibleIDs() const
    {
        std::vector<QUuid> ids;
        for (const photo::PhotoAsset& photo : model->visiblePhotos()) ids.push_back(photo.id);
        return ids;
    }
};

std::vector<photo::PhotoAsset> sizedPhotos(int count)
{
    std::vector<photo::PhotoAsset> list;
    // The flag is set for the indexes 0, 4, 8 and so on, which makes three of twelve photos.
    for (int i = 0; i < count; ++i) list.push_back(tilePhoto(i, i % 4 == 0));
    return list;
}

TEST_F(LibraryBrowserViewTest, TheDisplayModeChoosesTheBrowserAndTheSwitcherFollows)
{
    show(sizedPhotos(12));
    EXPECT_TRUE(view->grid()->isVisible());
    EXPECT_FALSE(view->spatial()->isVisible());
    EXPECT_EQ(view->grid()->photos().size(), 12u);
    // The expected text goes through the same localisation with a 64-bit count, as the %lld in the
    // key needs.
    EXPECT_EQ(view->header()->countLabel()->text(),
              l10n::AppL10n::format(QStringLiteral("%lld 张"), l10n::AppLanguage::simplifiedChinese, qint64(12)));

    // This way round the click changes the model and the views follow. The step to the canvas
    // below starts at the model, and the switcher has to follow.
    QTest::mouseClick(view->header()->modeSwitcher()->segment(LibraryDisplayMode::infinity), Qt::LeftButton);
    settle();
    EXPECT_EQ(model->displayMode(), LibraryDisplayMode::infinity);
    EXPECT_FALSE(view->grid()->isVisible());
    EXPECT_TRUE(view->spatial()->isVisible());
    EXPECT_EQ(view->spatial()->mode(), browser::SpatialBrowserMode::infinity);
    // Being visible is not enough: live tiles prove that the browser also took the photos.
    EXPECT_GT(view->spatial()->host().liveCount(), 0);

    model->setDisplayMode(LibraryDisplayMode::canvas);
    settle();
    EXPECT_EQ(view->header()->modeSwitcher()->selectedMode(), LibraryDisplayMode::canvas);
    EXPECT_EQ(view->spatial()->mode(), browser::SpatialBrowserMode::canvas);
    ASSERT_TRUE(spinUntil([&] { return canvasLayout->isLoaded(); }, 5000));
    settle();
    EXPECT_EQ(canvasLayout->centers().size(), 12); // seeded for every photo on show
    // One placement per photo, so the view took over the positions that the store had seeded.
    EXPECT_EQ(view->spatial()->canvasPlacements().size(), 12u);
}

TEST_F(LibraryBrowserViewTest, ACanvasDragIsKeptInTheLayoutStore)
{
    show(sizedPhotos(6));
    model->setDisplayMode(LibraryDisplayMode::canvas);
    settle();
    ASSERT_TRUE(spinUntil([&] { return canvasLayout->isLoaded(); }, 5000));
    settle();
    browser::SpatialBrowserView& spatial = *view->spatial();
    // Placements are in coordinates of the canvas plane and mouse events in those of the widget,
    // so the frame is mapped through the camera first. Its centre is a point that surely hits the
    // photo.
    const QPoint from = spatial.planeRectToView(spatial.canvasPlacements()[2].frame).center().toPoint();
    // Read before the drag and copied, because the store changes underneath.
    const browser::SpatialPhotoCenter stored = canvasLayout->centers().value(photos[2].id);
    const QPointF before(stored.x, stored.y);
    QTest::mousePress(&spatial, Qt::LeftButton, {}, from);
    // Five moves of (10, 6) end at (50, 30), where the button is released. A press and release
    // without moves between them would be a click and not a drag.
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(&spatial, from + QPoint(10 * step, 6 * step));
    QTest::mouseRelease(&spatial, Qt::LeftButton, {}, from + QPoint(50, 30));
    settle();
    const browser::SpatialPhotoCenter moved = canvasLayout->centers().value(photos[2].id);
    // The photo must move on the plane by as much as the pointer did on screen, which holds at a
    // scale of 1, the one the canvas opens with here.
    EXPECT_EQ(QPointF(moved.x, moved.y), before + QPointF(50, 30));
    // The view's own placement is checked too, or the photo could jump back while the store holds
    // the new centre.
    EXPECT_EQ(spatial.canvasPlacements()[2].frame.center(), before + QPointF(50, 30));
}

TEST_F(LibraryBrowserViewTest, SelectingShowsTheBatchBarAndFramesTheSelection)
{
    show(sizedPhotos(8));
    // The selection mode is switched on before photos are toggled, as a person would do it; the
    // batch bar belongs to that mode.
    model->toggleSelectionMode();
    model->toggleSelection(photos[1].id);
    model->toggleSelection(photos[3].id);
    settle();
    EXPECT_TRUE(view->footer()->batchBar()->isVisible());
    EXPECT_TRUE(view->grid()->host().showsSelectionChecks());
    // The tiles learn of the selection from the model; nothing was clicked in the grid.
    EXPECT_EQ(view->grid()->host().selectedIDs().size(), 2);
    view->footer()->batchButton()->click();
    // Exactly one request, checked before the first entry is read.
    ASSERT_EQ(framed.size(), 1);
    EXPECT_EQ(framed[0], (QList<QUuid>{photos[1].id, photos[3].id}));
    // Done leaves the selection mode as a whole, and the bar goes with it.
    view->footer()->doneButton()->click();
    settle();
    EXPECT_FALSE(model->isSelecting());
    EXPECT_FALSE(view->footer()->batchBar()->isVisible());
}

// The current photo is the library's: the keyboard moves it in the browser on show, the stage's
// photo becomes it, and every browser shows it, whichever mode the keyboard left it in.
TEST_F(LibraryBrowserViewTest, TheCurrentPhotoIsTheLibrarysAndEveryBrowserFollowsIt)
{
    show(sizedPhotos(40));
    // Key events and focus changes need an active window, which an offscreen platform does not
    // pick by itself.
    QApplication::setActiveWindow(view.get());
    // Focus may already be on the grid, and setting it again would send no focus event. Clearing
    // it first makes the next line arrive as a real Tab into the grid.
    view->grid()->clearFocus();
    view->grid()->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(model->currentPhotoID(), visibleIDs()[0]) << "tabbing in lands on the first photo";
    QTest::keyClick(view->grid(), Qt::Key_Right);
    settle();
    // The key press went to the grid, but the result is read from the model, which owns the
    // current photo.
    EXPECT_EQ(model->currentPhotoID(), visibleIDs()[1]);

    // The stage steps to a photo far down; closing it finds the grid on that photo, in view.
    model->setStagePhotoID(visibleIDs()[37]);
    // Closes the stage. The current photo must stay the one the stage was last on, not return to
    // the one it had before.
    model->setStagePhotoID(std::nullopt);
    settle();
    EXPECT_EQ(model->currentPhotoID(), visibleIDs()[37]);
    EXPECT_EQ(view->grid()->currentPhoto(), visibleIDs()[37]);
    // The frame is optional, so it is checked before the next line uses it.
    ASSERT_TRUE(view->grid()->currentFrame());
    EXPECT_TRUE(view->grid()->visibleRect().contains(*view->grid()->currentFrame()));
    // The spatial browser is hidden at this point and still has to know the photo, or switching to
    // it would land elsewhere.
    EXPECT_EQ(view->spatial()->currentPhoto(), visibleIDs()[37]);

    switchTo(LibraryDisplayMode::canvas);
    view->spatial()->setFocus(Qt::TabFocusReason);
    // Home goes to the first photo from wherever the current one is, here the one at index 37.
    QTest::keyClick(view->spatial(), Qt::Key_Home);
    settle();
    EXPECT_EQ(model->currentPhotoID(), visibleIDs()[0]);
    // The other direction: the grid is hidden now and follows a move made on the canvas.
    EXPECT_EQ(view->grid()->currentPhoto(), visibleIDs()[0]);
}

TEST_F(LibraryBrowserViewTest, SearchNarrowsThePhotosOnShow)
{
    show(sizedPhotos(12));
    view->header()->revealSearchField();
    view->header()->searchField()->setText("P1");
    // Typed text does not reach the query at once. The test clock is moved on by 0.2 s, so the
    // test itself does not wait.
    world.clock.advance(platform::seconds(0.2));
    settle();
    EXPECT_EQ(model->query(), "P1");
    EXPECT_EQ(view->grid()->photos().size(), 3u); // P1, P10, P11
}

// Whatever changes while a browser is hidden, it shows the model's photos once it is shown.
struct HiddenChange {
    // Becomes part of the test's name, so it may hold letters, digits and underscores only and
    // must be unique in the table.
    const char* name;
    LibraryDisplayMode startMode; // the mode the app was quit in
    LibraryDisplayMode changeIn; // where the change is made
    std::function<void(browser::LibraryModel&)> change;
    // The mode looked at in the end. Where it differs from changeIn, its browser was hidden during
    // the change.
    LibraryDisplayMode finalMode;
};

class BrowsersFollowTheModel : public LibraryBrowserViewTest, public ::testing::WithParamInterface<HiddenChange> {};

TEST_P(BrowsersFollowTheModel, TheBrowserOnShowHoldsTheVisiblePhotos)
{
    const HiddenChange& step = GetParam();
    // Each row starts in one mode, moves to a second, makes its change there and ends in a third.
    // Rows may name the same mode twice, and that switch then changes nothing.
    show(sizedPhotos(12), step.startMode);
    switchTo(step.changeIn);
    step.change(*model);
    settle();
    switchTo(step.finalMode);
    // Two empty lists would be equal and prove nothing, so the model must have something to show.
    ASSERT_FALSE(visibleIDs().empty());
    EXPECT_EQ(shownIDs(), visibleIDs());
    // The ids could be right while nothing is drawn, so the browser on show must have live tiles
    // as well.
    EXPECT_GT(view->grid()->isVisible() ? view->grid()->host().liveCount() : view->spatial()->host().liveCount(), 0);
}

// For the rows about a relaunch: there the grid is shown for the first time at the end, with no
// change to prompt it.
const auto noChange = [](browser::LibraryModel&) {};
// The rows cover both directions, a change on the canvas or the wall seen in the grid and one in
// the grid seen on the canvas, and then the two relaunches.
INSTANTIATE_TEST_SUITE_P(
    LibraryBrowserViewTest, BrowsersFollowTheModel,
    ::testing::Values(
        HiddenChange{"AnotherCollectionPickedOnTheCanvas", LibraryDisplayMode::grid, LibraryDisplayMode::canvas,
                     [](browser::LibraryModel& m) { m.select(appcore::SidebarSelection::favorites()); },
                     LibraryDisplayMode::grid},
        HiddenChange{"ASearchTypedOnTheWall", LibraryDisplayMode::grid, LibraryDisplayMode::infinity,
                     [](browser::LibraryModel& m) { m.setQuery("P1"); }, LibraryDisplayMode::grid},
        HiddenChange{"ASearchTypedInTheGrid", LibraryDisplayMode::canvas, LibraryDisplayMode::grid,
                     [](browser::LibraryModel& m) { m.setQuery("P1"); }, LibraryDisplayMode::canvas},
        HiddenChange{"RelaunchedOnTheCanvas", LibraryDisplayMode::canvas, LibraryDisplayMode::canvas, noChange,
                     LibraryDisplayMode::grid},
        HiddenChange{"RelaunchedOnTheWall", LibraryDisplayMode::infinity, LibraryDisplayMode::infinity, noChange,
                     LibraryDisplayMode::grid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryBrowserViewTest, AHiddenBrowserLaysOutNothingUntilShown)
{
    show(sizedPhotos(12));
    switchTo(LibraryDisplayMode::infinity);
    model->setQuery("P1");
    settle();
    // The hidden grid keeps what it laid out and loads no tiles for the new list.
    EXPECT_EQ(view->grid()->layout().frames.size(), 12u);
    switchTo(LibraryDisplayMode::grid);
    // Showing the grid is what makes it catch up, down to the three matches of "P1".
    EXPECT_EQ(view->grid()->layout().frames.size(), 3u);
}

TEST_F(LibraryBrowserViewTest, StoredCanvasPositionsArePlacedOnTheFirstVisit)
{
    const std::vector<photo::PhotoAsset> list = sizedPhotos(6);
    {
        // An earlier session showed the canvas (which seeded every photo) and dragged one photo.
        browser::CanvasLayoutStore earlier(temp.path() + "/canvas.json", QString("[]"), harness.defaults.get(),
                                          platform::LaunchArguments({"borealith"}));
        // Loaded before it is changed, so that the seeding and the merge work on the store's
        // contents.
        run(earlier.loadIfNeeded());
        earlier.seedMissingCenters(list);
        // Replaces the centre of one photo. The point is far from the others, so no seeded
        // position could be taken for it.
        earlier.mergeCenters({{list[2].id, {5000, -7000}}});
        // Forces the positions out to the file before this store goes, since the next one reads
        // them from the same path.
        earlier.flushPendingWrites();
    }
    // Creates a second store on the same file, as a new session would. The same list is used,
    // because positions are kept by photo id.
    show(list);
    switchTo(LibraryDisplayMode::canvas);
    const auto& placements = view->spatial()->canvasPlacements();
    // Looked up by id: the order of the placements is not what this test is about.
    const auto dragged = std::find_if(placements.begin(), placements.end(),
                                      [&](const browser::SpatialPhotoPlacement& p) { return p.photoID == list[2].id; });
    ASSERT_NE(dragged, placements.end());
    // The exact stored point: neither the seeding of missing centres nor the first layout may move
    // a photo that has a position.
    EXPECT_EQ(dragged->frame.center(), QPointF(5000, -7000));
}

// A browser that is not on show, or lies under the stage, offers nothing to a screen reader or
// to the Tab key.
struct CoveredState {
    const char* name;
    // Brings a browser that shows eight photos in the grid into the state to be checked.
    std::function<void(LibraryBrowserViewTest&)> reach;
};

class OutOfSightBrowsers : public LibraryBrowserViewTest, public ::testing::WithParamInterface<CoveredState> {};

std::vector<QWidget*> tabStops(QWidget& root)
{
    // Collects what the Tab key could reach below the root; the root itself is not among them. The
    // policy is tested as a bit, so StrongFocus and WheelFocus, which include TabFocus, count too.
    std::vector<QWidget*> stops;
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) stops.push_back(widget);
    return stops;
}

int accessibleTiles(QWidget* browser)
{
    QWidget* surface = browser;
    // The grid is a scroll area whose tiles belong to its viewport, so the accessible children are
    // found there. The spatial browser is asked directly.
    if (auto* grid = qobject_cast<browser::GridBrowserView*>(browser)) surface = grid->viewport();
    // Qt owns the interface and caches it, so it is not deleted here.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(surface);
    int shown = 0;
    // Children may stay in the list while marked invisible; a screen reader passes over those, so
    // they are not counted.
    for (int i = 0; i < group->childCount(); ++i)
        if (!group->child(i)->state().invisible) ++shown;
    return shown;
}

TEST_P(OutOfSightBrowsers, OnlyTheBrowserOnShowOffersItsTiles)
{
    show(sizedPhotos(8));
    GetParam().reach(*this);
    // Taken from the grid even when the canvas is on show, since the covering applies to the
    // browser as a whole.
    const bool covered = view->grid()->isCoveredByStage();
    QWidget* onShow = view->currentBrowser();
    // The two arms have different types, and the cast gives the expression a common one.
    QWidget* hidden = onShow == view->grid() ? static_cast<QWidget*>(view->spatial()) : view->grid();
    EXPECT_EQ(accessibleTiles(hidden), 0);
    // Holds both ways: uncovered, the browser on show must offer tiles; covered by the stage, it
    // must offer none.
    EXPECT_EQ(accessibleTiles(onShow) > 0, !covered);
    // gtest evaluates the message only when the check fails, and then the list is not empty, so
    // front() is valid there.
    if (covered) EXPECT_TRUE(tabStops(*view).empty()) << tabStops(*view).front()->objectName().toStdString();
    else EXPECT_FALSE(tabStops(*view).empty());
}

INSTANTIATE_TEST_SUITE_P(
    LibraryBrowserViewTest, OutOfSightBrowsers,
    ::testing::Values(CoveredState{"GridThenCanvasThenGrid",
                                   [](LibraryBrowserViewTest& t) {
                                       // There and back, so that the grid has been hidden once and
                                       // must offer its tiles again.
                                       t.switchTo(LibraryDisplayMode::canvas);
                                       t.switchTo(LibraryDisplayMode::grid);
                                   }},
                      CoveredState{"GridThenWall", [](LibraryBrowserViewTest& t) { t.switchTo(LibraryDisplayMode::infinity); }},
                      CoveredState{"StageOverTheGrid",
                                   [](LibraryBrowserViewTest& t) {
                                       t.model->setStagePhotoID(t.photos[0].id);
                                       // The model is told which photo the stage holds, and the
                                       // view is told separately that it is covered. This test
                                       // needs the second call, as the first does not come with a
                                       // stage on top.
                                       t.view->setCoveredByStage(true);
                                       drainEvents();
                                   }},
                      CoveredState{"StageOverTheCanvas",
                                   [](LibraryBrowserViewTest& t) {
                                       t.switchTo(LibraryDisplayMode::canvas);
                                       t.model->setStagePhotoID(t.photos[0].id);
                                       t.view->setCoveredByStage(true);
                                       drainEvents();
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Another collection or another order of the photos opens at its first photo; a change within
// the same list (a favourite marked) keeps the wall where it was.
TEST_F(LibraryBrowserViewTest, ANewOrderStartsAtTheTopAndAChangeWithinTheListKeepsItsPlace)
{
    // Enough photos to make the grid far taller than its window, so that it can really be scrolled
    // to 3000.
    show(sizedPhotos(400));
    // The changes run one after the other on the same model, so each starts from the order the one
    // before it left.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"another sort order", [&] { model->setSortOrder(library::PhotoSortOrder::filenameDescending); }},
        {"a shuffle", [&] { model->shufflePhotos(); }},
        {"the order in force again", [&] { model->setShuffleRanks({}); }},
    };
    for (const auto& [name, change] : changes) {
        // Scrolled down again before each change, or a top of 0 would already hold from the round
        // before.
        view->grid()->scrollToY(3000);
        change();
        settle();
        EXPECT_EQ(view->grid()->visibleRect().top(), 0) << name;
    }
    view->grid()->scrollToY(3000);
    // Marked through the store and not through the model, so the change comes back to the browser
    // as an update of the library.
    store->toggleFavorite(model->visiblePhotos()[10].id);
    settle();
    // Exactly where it was: the list was updated, but its photos and their order are the same.
    EXPECT_EQ(view->grid()->visibleRect().top(), 3000);
}

// The footer's menus are the window's (the shell installs them); its layout button is the grid's.
TEST_F(LibraryBrowserViewTest, TheLayoutButtonShowsOnlyWithTheGrid)
{
    show(sizedPhotos(8));
    // isHidden tells whether the button itself was hidden, independent of the window or the footer
    // around it.
    EXPECT_FALSE(view->footer()->layoutButton()->isHidden());
    switchTo(LibraryDisplayMode::canvas);
    EXPECT_TRUE(view->footer()->layoutButton()->isHidden());
    switchTo(LibraryDisplayMode::grid);
    EXPECT_FALSE(view->footer()->layoutButton()->isHidden());
}

// The whole browser with real photos, for a person to look at (BOREALITH_SHOT_DIR).
TEST_F(LibraryBrowserViewTest, Screenshots)
{
    const QString keepIn = qEnvironmentVariable("BOREALITH_SHOT_DIR");
    // Without a folder to write to there is nothing to do, and the test shows as skipped, not as
    // passed.
    if (keepIn.isEmpty()) GTEST_SKIP() << "BOREALITH_SHOT_DIR is not set";
    world.thumbnails.answersAtOnce = true;
    std::vector<photo::PhotoAsset> real = screenshotPhotos(temp.path(), 40);
    photos = real;
    makeStore(photos);
    // Put together by hand and not with show(), which would install the fake tiles. No actions are
    // set, as nothing here is framed.
    model = makeModel();
    canvasLayout = std::make_unique<browser::CanvasLayoutStore>(temp.path() + "/canvas.json", QString("[]"),
                                                                harness.defaults.get(),
                                                                platform::LaunchArguments({"borealith"}));
    browser::LibraryBrowserOptions options;
    options.clock = &world.clock;
    options.canvasLayout = canvasLayout.get();
    // Real images load in the background while the fades run on the test clock, which is why the
    // pictures below have to wait for both.
    options.tiles = tilesOn(world.clock); // the real image loader
    view = std::make_unique<browser::LibraryBrowserView>(*model, nullptr, options);
    view->resize(1280, 820);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Once every visible tile of the browser on show has its photo, with its fade over.
    const auto shoot = [&](const QString& name) {
        // Polls for up to 30 seconds of real time, as decoding forty photos takes a while.
        const bool atRest = spinUntil(
            [&] {
                // Nothing else moves the test clock, so each poll ends the fades that started
                // since the last one; a tile that loaded late gets its turn in the next poll.
                runAnimationsToTheirEnd(world.clock);
                browser::SpatialBrowserView* spatial = view->spatial();
                // Just the tiles in view have to be ready, and the two browsers state their
                // visible area differently: the grid by its scroll position, the spatial one by
                // its camera.
                return view->grid()->isVisible()
                    ? tilesAtRest(view->grid()->host(), view->grid()->visibleRect(), world.clock.now())
                    : tilesAtRest(spatial->host(), spatial->camera().visibleRect(spatial->size()), world.clock.now());
            },
            30000);
        // A failed wait does not stop the test; the picture is still saved and shows which tiles
        // were missing.
        EXPECT_TRUE(atRest) << name.toStdString();
        view->grab().save(QDir(keepIn).filePath(name));
    };
    shoot("browser-grid.png");
    // Selects two photos for the second picture. The mode is toggled off again below, so the
    // selection does not show up in the canvas and wall pictures.
    model->toggleSelectionMode();
    model->toggleSelection(photos[2].id);
    model->toggleSelection(photos[5].id);
    shoot("browser-grid-selecting.png");
    model->toggleSelectionMode();
    model->setDisplayMode(LibraryDisplayMode::canvas);
    shoot("browser-canvas.png");
    model->setDisplayMode(LibraryDisplayMode::infinity);
    // Opens the search field without typing, so the picture shows it with the full list behind it.
    view->header()->revealSearchField();
    shoot("browser-wall.png");
}

} // namespace
