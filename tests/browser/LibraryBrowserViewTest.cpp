// The library browser as the shell hosts it: over a library model it shows the grid or the
// spatial browser for the display mode, writes the header and the footer, selects through the
// model, and keeps canvas drags in the canvas layout store.

#include "LibraryModelFixture.h"
#include "ScreenshotPhotos.h"
#include "browser/CanvasLayoutStore.h"
#include "browser/GridBrowserView.h"
#include "browser/LibraryBrowserView.h"
#include "browser/LibraryFooterView.h"
#include "browser/LibraryHeaderView.h"
#include "browser/SpatialBrowserView.h"
#include "l10n/AppL10n.h"
#include "ui/ActionButton.h"
#include "ui/PillView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::LibraryDisplayMode;

class LibraryBrowserViewTest : public LibraryModelTest {
protected:
    TileWorld world;
    std::unique_ptr<browser::LibraryModel> model;
    std::unique_ptr<browser::CanvasLayoutStore> canvasLayout;
    browser::SpatialCameraMemory cameraMemory;
    std::optional<browser::SpatialCameraPersistence> cameras;
    std::unique_ptr<browser::LibraryBrowserView> view;
    std::vector<photo::PhotoAsset> photos;
    QList<QList<QUuid>> framed;

    void show(std::vector<photo::PhotoAsset> shown)
    {
        photos = std::move(shown);
        world.thumbnails.answersAtOnce = true;
        makeStore(photos);
        model = makeModel();
        canvasLayout = std::make_unique<browser::CanvasLayoutStore>(temp.path() + "/canvas.json", QString("[]"),
                                                                    harness.defaults.get());
        cameras.emplace(*harness.defaults, platform::LaunchArguments({"borealith"}), cameraMemory);
        browser::LibraryBrowserOptions options;
        options.clock = &world.clock;
        options.defaults = harness.defaults.get();
        options.canvasLayout = canvasLayout.get();
        options.tiles = world.environment();
        options.cameras = &*cameras;
        view = std::make_unique<browser::LibraryBrowserView>(*model, nullptr, options);
        browser::BrowserActions actions;
        actions.startFraming = [this](const QList<QUuid>& ids) { framed.push_back(ids); };
        view->setActions(actions);
        view->resize(1100, 760);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }
    void TearDown() override
    {
        view.reset();
        LibraryModelTest::TearDown();
    }
};

std::vector<photo::PhotoAsset> sizedPhotos(int count)
{
    std::vector<photo::PhotoAsset> list;
    for (int i = 0; i < count; ++i) list.push_back(tilePhoto(i, i % 4 == 0));
    return list;
}

TEST_F(LibraryBrowserViewTest, TheDisplayModeChoosesTheBrowserAndTheSwitcherFollows)
{
    show(sizedPhotos(12));
    EXPECT_TRUE(view->grid()->isVisible());
    EXPECT_FALSE(view->spatial()->isVisible());
    EXPECT_EQ(view->grid()->photos().size(), 12u);
    EXPECT_EQ(view->header()->countLabel()->text(),
              l10n::AppL10n::format(QStringLiteral("%lld 张"), l10n::currentAppLanguage(), qint64(12)));

    QTest::mouseClick(view->header()->modeSwitcher()->segment(LibraryDisplayMode::infinity), Qt::LeftButton);
    settle();
    EXPECT_EQ(model->displayMode(), LibraryDisplayMode::infinity);
    EXPECT_FALSE(view->grid()->isVisible());
    EXPECT_TRUE(view->spatial()->isVisible());
    EXPECT_EQ(view->spatial()->mode(), browser::SpatialBrowserMode::infinity);
    EXPECT_GT(view->spatial()->host().liveCount(), 0);

    model->setDisplayMode(LibraryDisplayMode::canvas);
    settle();
    EXPECT_EQ(view->header()->modeSwitcher()->selectedMode(), LibraryDisplayMode::canvas);
    EXPECT_EQ(view->spatial()->mode(), browser::SpatialBrowserMode::canvas);
    ASSERT_TRUE(spinUntil([&] { return canvasLayout->isLoaded(); }, 5000));
    settle();
    EXPECT_EQ(canvasLayout->centers().size(), 12); // seeded for every photo on show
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
    const QPoint from = spatial.planeRectToView(spatial.canvasPlacements()[2].frame).center().toPoint();
    const browser::SpatialPhotoCenter stored = canvasLayout->centers().value(photos[2].id);
    const QPointF before(stored.x, stored.y);
    QTest::mousePress(&spatial, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(&spatial, from + QPoint(10 * step, 6 * step));
    QTest::mouseRelease(&spatial, Qt::LeftButton, {}, from + QPoint(50, 30));
    settle();
    const browser::SpatialPhotoCenter moved = canvasLayout->centers().value(photos[2].id);
    EXPECT_EQ(QPointF(moved.x, moved.y), before + QPointF(50, 30));
    EXPECT_EQ(spatial.canvasPlacements()[2].frame.center(), before + QPointF(50, 30));
}

TEST_F(LibraryBrowserViewTest, SelectingShowsTheBatchBarAndFramesTheSelection)
{
    show(sizedPhotos(8));
    model->toggleSelectionMode();
    model->toggleSelection(photos[1].id);
    model->toggleSelection(photos[3].id);
    settle();
    EXPECT_TRUE(view->footer()->batchBar()->isVisible());
    EXPECT_TRUE(view->grid()->host().showsSelectionChecks());
    EXPECT_EQ(view->grid()->host().selectedIDs().size(), 2);
    view->footer()->batchButton()->click();
    ASSERT_EQ(framed.size(), 1);
    EXPECT_EQ(framed[0], (QList<QUuid>{photos[1].id, photos[3].id}));
    view->footer()->doneButton()->click();
    settle();
    EXPECT_FALSE(model->isSelecting());
    EXPECT_FALSE(view->footer()->batchBar()->isVisible());
}

TEST_F(LibraryBrowserViewTest, SearchNarrowsThePhotosOnShow)
{
    show(sizedPhotos(12));
    view->header()->revealSearchField();
    view->header()->searchField()->setText("P1");
    world.clock.advance(platform::seconds(0.2));
    settle();
    EXPECT_EQ(model->query(), "P1");
    EXPECT_EQ(view->grid()->photos().size(), 3u); // P1, P10, P11
}

// The whole browser with real photos, for a person to look at (BOREALITH_SHOT_DIR).
TEST_F(LibraryBrowserViewTest, Screenshots)
{
    const QString keepIn = qEnvironmentVariable("BOREALITH_SHOT_DIR");
    if (keepIn.isEmpty()) GTEST_SKIP() << "BOREALITH_SHOT_DIR is not set";
    world.thumbnails.answersAtOnce = true;
    std::vector<photo::PhotoAsset> real = screenshotPhotos(temp.path(), 40);
    photos = real;
    makeStore(photos);
    model = makeModel();
    canvasLayout = std::make_unique<browser::CanvasLayoutStore>(temp.path() + "/canvas.json", QString("[]"),
                                                                harness.defaults.get());
    browser::LibraryBrowserOptions options;
    options.defaults = harness.defaults.get();
    options.canvasLayout = canvasLayout.get();
    view = std::make_unique<browser::LibraryBrowserView>(*model, nullptr, options);
    view->resize(1280, 820);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const auto shoot = [&](const QString& name) {
        QTest::qWait(1500);
        view->grab().save(QDir(keepIn).filePath(name));
    };
    shoot("browser-grid.png");
    model->toggleSelectionMode();
    model->toggleSelection(photos[2].id);
    model->toggleSelection(photos[5].id);
    shoot("browser-grid-selecting.png");
    model->toggleSelectionMode();
    model->setDisplayMode(LibraryDisplayMode::canvas);
    shoot("browser-canvas.png");
    model->setDisplayMode(LibraryDisplayMode::infinity);
    view->header()->revealSearchField();
    shoot("browser-wall.png");
}

} // namespace
