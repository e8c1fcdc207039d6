#include "shell/FakeStage.h"
#include "shell/ShellFixture.h"

#include "shell/FakeFramingServices.h"
#include "browser/LibraryBrowserView.h"
#include "browser/grid/GridBrowserView.h"
#include "framing/views/FramingWorkspace.h"
#include "framing/views/StageHeaderView.h"
#include "magazine/MagazineCompositionView.h"
#include "shell/content/ContentViewController.h"
#include "shell/stage/StageController.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"

#include <QLabel>
#include <QWidget>
#include <QTest>

using namespace borealith;
using namespace borealith::shell;
using appcore::SidebarSelection;

namespace {

class StageTest : public borealith::testing::ShellTest {
protected:
    borealith::testing::FakeStage* stage = nullptr;
    // The stage lives in the content pane, which lends it the photos shown and their tiles.
    std::unique_ptr<ContentViewController> content;
    StageController* controller = nullptr;
    std::unique_ptr<borealith::testing::FakeFramingServices> services;
    QList<QUuid> photos;

    void SetUp() override
    {
        ShellTest::SetUp();
        makeModel();
        addFolder("Trip", 4);
        services = std::make_unique<borealith::testing::FakeFramingServices>(*store, *preferences, *recipes);
        stage = new borealith::testing::FakeStage;
        content = std::make_unique<ContentViewController>(
            *model,
            [this](const QList<QUuid>& targets, const QUuid& current) { return services->session(targets, current); },
            stage);
        settle();
        controller = &content->stage();
        photos = content->shownPhotoIDs();
        ASSERT_EQ(photos.size(), 4);
    }
    void TearDown() override
    {
        controller = nullptr;
        content.reset();
        services.reset();
        ShellTest::TearDown();
    }
};

// The stage on its own, in a bare pane that records what the stage asks of it.
class StagePaneTest : public borealith::testing::ShellTest {
protected:
    borealith::testing::FakeStage* stage = nullptr;
    std::unique_ptr<borealith::testing::FakeFramingServices> services;
    std::unique_ptr<QWidget> pane;
    std::unique_ptr<StageController> controller;
    QList<QUuid> photos;
    QList<bool> covered;
    int relayouts = 0, chromeChanges = 0, closings = 0;
    const QRectF tile{40, 60, 120, 90}; // where photos[1] sits in the library

    void SetUp() override
    {
        ShellTest::SetUp();
        makeModel();
        addFolder("Trip", 3);
        settle();
        for (const photo::PhotoAsset& photo : model->visiblePhotos()) photos.append(photo.id);
        ASSERT_EQ(photos.size(), 3);
        services = std::make_unique<borealith::testing::FakeFramingServices>(*store, *preferences, *recipes);
        pane = std::make_unique<QWidget>();
        pane->resize(900, 600);
        pane->show();
        StageController::Pane hooks;
        hooks.shownPhotoIDs = [this] { return photos; };
        hooks.closeTarget = [this](const QUuid& id) -> std::optional<StageHost::CloseTarget> {
            if (id != photos[1]) return std::nullopt;
            return StageHost::CloseTarget{tile, std::nullopt};
        };
        hooks.setLibraryCovered = [this](bool value) { covered.append(value); };
        hooks.relayout = [this] { // as the content pane does: its floating views, the stage's among them
            ++relayouts;
            if (controller) controller->layout();
        };
        hooks.chromeChanged = [this] { ++chromeChanges; };
        hooks.closed = [this] { ++closings; };
        stage = new borealith::testing::FakeStage;
        controller = std::make_unique<StageController>(
            *model,
            [this](const QList<QUuid>& targets, const QUuid& current) { return services->session(targets, current); },
            stage, *pane, std::move(hooks));
        settle();
    }
    void TearDown() override
    {
        controller.reset();
        pane.reset();
        services.reset();
        ShellTest::TearDown();
    }
};

} // namespace

// Opening covers the library and shows the stage's header over the pane's top; closing
// uncovers it and, once the photo has flown back, hands the pane the keyboard. Framing from the
// library flies from the photo's tile and lays the workspace over the whole pane.
TEST_F(StagePaneTest, TheStageAsksThePaneOnlyForTheLibrarySide)
{
    controller->open(photos[2], std::nullopt, std::nullopt);
    ASSERT_TRUE(stage->presented);
    EXPECT_EQ(stage->shown.photoIDs, photos);
    EXPECT_EQ(stage->shown.index, 2);
    EXPECT_EQ(stage->parentWidget(), pane.get());
    EXPECT_EQ(covered, QList<bool>{true});
    EXPECT_GE(relayouts, 1);
    EXPECT_GE(chromeChanges, 1);
    EXPECT_TRUE(controller->coversPaneTop());
    EXPECT_EQ(stage->geometry(), QRect(0, StageController::bandHeight, 900, 600 - StageController::bandHeight));

    model->setStageZoom(2);
    controller->close();
    EXPECT_FALSE(stage->presented);
    EXPECT_EQ(covered, (QList<bool>{true, false}));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(model->stagePhotoID().has_value());
    EXPECT_EQ(model->stageZoom(), 1);
    EXPECT_FALSE(controller->coversPaneTop());

    controller->enterFraming({photos[1]}, photos[1]);
    ASSERT_NE(model->framing(), nullptr);
    EXPECT_EQ(stage->presentedFrom, tile);
    // The stage flies open on this turn; the workspace follows on an idle turn, and the stage's
    // own band never shows meanwhile.
    EXPECT_EQ(controller->workspace(), nullptr);
    EXPECT_TRUE(controller->coversPaneTop());
    settle();
    ASSERT_NE(controller->workspace(), nullptr);
    EXPECT_EQ(controller->workspace()->parentWidget(), pane.get());
    EXPECT_EQ(controller->workspace()->geometry(), pane->rect());
    EXPECT_TRUE(controller->coversPaneTop());

    controller->leave();
    EXPECT_EQ(model->framing(), nullptr);
    EXPECT_FALSE(stage->presented);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(stage->parentWidget(), pane.get());
    EXPECT_FALSE(controller->coversPaneTop());
}

// Framing that ends, or opens on other photos, before its workspace's idle turn leaves no
// workspace of its own behind; a stage that stays open gets its own band back.
TEST_F(StagePaneTest, FramingEndedBeforeItsIdleTurnBuildsNoWorkspace)
{
    const QWidget* band = pane->findChild<QWidget*>(QStringLiteral("stage-band"));
    ASSERT_NE(band, nullptr);
    controller->enterFraming({photos[1]}, photos[1]);
    EXPECT_TRUE(band->isHidden());
    controller->exitFraming();
    settle();
    EXPECT_EQ(controller->workspace(), nullptr);
    EXPECT_TRUE(stage->presented);
    EXPECT_FALSE(band->isHidden());

    controller->enterFraming({photos[1]}, photos[1]);
    controller->enterFraming({photos[0], photos[2]}, photos[2]);
    const auto latest = model->framing();
    settle();
    ASSERT_NE(controller->workspace(), nullptr);
    EXPECT_EQ(&controller->workspace()->session(), latest.get());
    EXPECT_TRUE(band->isHidden());
}

TEST_F(StageTest, OpeningIsRefusedWhileOpenAndForPhotosNotShown)
{
    controller->open(QUuid::createUuid(), std::nullopt, std::nullopt);
    EXPECT_FALSE(stage->presented);
    controller->open(photos[2], QRectF(10, 10, 100, 80), std::nullopt);
    EXPECT_TRUE(stage->presented);
    EXPECT_EQ(stage->shown.index, 2);
    EXPECT_EQ(stage->shown.photoIDs, photos);
    EXPECT_EQ(model->stagePhotoID(), photos[2]);
    controller->open(photos[0], std::nullopt, std::nullopt);
    EXPECT_EQ(stage->presentations, 1);
    EXPECT_EQ(model->stagePhotoID(), photos[2]);
}

TEST_F(StageTest, AnInspectorOpenedFromTheStageClosesFirst)
{
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleInspectorFromStage();
    EXPECT_TRUE(model->isInspectorVisible());
    stage->callbacks.onCloseRequest(); // Escape
    EXPECT_FALSE(model->isInspectorVisible());
    EXPECT_TRUE(stage->presented);
    stage->callbacks.onCloseRequest();
    EXPECT_FALSE(stage->presented);
    EXPECT_FALSE(model->stagePhotoID().has_value());

    // Opened any other way, the inspector stays and the stage closes at once.
    controller->open(photos[0], std::nullopt, std::nullopt);
    model->setInspectorVisible(true);
    stage->callbacks.onCloseRequest();
    EXPECT_FALSE(stage->presented);
    EXPECT_TRUE(model->isInspectorVisible());
}

TEST_F(StageTest, FramingHidesTheSidebarShowsTheInspectorAndGivesThemBack)
{
    model->setSidebarVisible(false); // hidden before framing: stays hidden after
    context.setRequestedRoute(appcore::AppRoute::editor(photos[1]));
    settle();
    ASSERT_NE(model->framing(), nullptr);
    EXPECT_TRUE(stage->presented);
    EXPECT_EQ(stage->shown.index, 1);
    EXPECT_TRUE(model->isInspectorVisible());
    EXPECT_EQ(stage->stageMargin, QSizeF(30, 30));
    // The framing chrome lays the stage out and keeps the band under it free for its canvas bar.
    ASSERT_NE(controller->workspace(), nullptr);
    EXPECT_EQ(stage->parentWidget(), controller->workspace());
    EXPECT_EQ(stage->inset, controller->workspace()->stageBottomInset());

    // An editor route while framing is cleared and ignored.
    const auto session = model->framing();
    context.setRequestedRoute(appcore::AppRoute::editor(photos[3]));
    settle();
    EXPECT_EQ(model->framing(), session);
    EXPECT_FALSE(context.requestedRoute().has_value());

    stage->callbacks.onCloseRequest(); // Escape while framing: framing ends, the stage stays
    EXPECT_EQ(model->framing(), nullptr);
    EXPECT_TRUE(session->hasEnded());
    EXPECT_TRUE(stage->presented);
    EXPECT_FALSE(model->isSidebarVisible());
    EXPECT_FALSE(model->isInspectorVisible());
    EXPECT_EQ(stage->stageMargin, QSizeF(28, 20));
    EXPECT_EQ(controller->workspace(), nullptr);
    EXPECT_EQ(stage->parentWidget(), content.get());
    EXPECT_EQ(stage->inset, 24);
    stage->callbacks.onCloseRequest();
    EXPECT_FALSE(stage->presented);
}

// The workspace covers the whole pane: the library beneath is hidden meanwhile, so the panes
// sliding beside it never lay the grid out, and it comes back laid out for the pane's width.
TEST_F(StageTest, TheLibraryUnderTheWorkspaceIsHiddenAndComesBackAtThePanesWidth)
{
    content->resize(1000, 700);
    content->show();
    settle();
    browser::GridBrowserView* grid = content->browser()->grid();
    ASSERT_TRUE(grid->isVisible());

    controller->enterFraming({photos[1]}, photos[1]);
    settle();
    ASSERT_NE(controller->workspace(), nullptr);
    EXPECT_FALSE(grid->isVisible());
    const double framedWidth = grid->layout().width;
    content->resize(700, 700); // the sidebar and the inspector took their room
    settle();
    EXPECT_EQ(grid->layout().width, framedWidth);

    stage->callbacks.onCloseRequest(); // framing ends, the stage stays over the library
    settle();
    EXPECT_EQ(controller->workspace(), nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_LE(grid->viewport()->width(), 700);
    EXPECT_NEAR(grid->layout().width, grid->viewport()->width(), 0.5);
}

TEST_F(StageTest, ABatchStepsThroughItsTargetsOnly)
{
    controller->open(photos[0], std::nullopt, std::nullopt);
    context.setRequestedRoute(appcore::AppRoute::batchEditor({photos[3], photos[1]}));
    settle();
    ASSERT_NE(model->framing(), nullptr);
    EXPECT_EQ(model->framing()->targetIDs(), (QList<QUuid>{photos[3], photos[1]}));
    EXPECT_EQ(stage->shown.photoIDs, (QList<QUuid>{photos[3], photos[1]}));
    EXPECT_EQ(stage->shown.index, 0);
    controller->step(1);
    EXPECT_EQ(model->framing()->currentPhotoID(), photos[1]);
    EXPECT_EQ(model->stagePhotoID(), photos[1]);
}

TEST_F(StageTest, ASidebarChoiceLeavesTheStageAndFraming)
{
    context.setRequestedRoute(appcore::AppRoute::editor(photos[0]));
    settle();
    model->select(SidebarSelection::favorites());
    settle();
    EXPECT_FALSE(stage->presented);
    EXPECT_EQ(model->framing(), nullptr);
}

TEST_F(StageTest, WithoutPreviewGeometryNoDragStartsAndTinyOffsetsReadAsCentred)
{
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleFraming();
    auto& session = *model->framing();
    EXPECT_FALSE(controller->beginDrag({0.5, 0.5})); // no preview geometry yet
    EXPECT_EQ(StageController::currentPhotoPosition(session), framemodel::FramePhotoPosition{});
    StageController::setCurrentPhotoPosition(session, {0.00005, -0.00005});
    EXPECT_FALSE(session.configuration().photoPosition.has_value()); // within a ten-thousandth: centred
}

TEST_F(StageTest, TheFramedPreviewReplacesThePhotoAndADragMovesItInItsSlot)
{
    QImage source(600, 400, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    services->renderer.previews[photos[0]] = source;
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleFraming();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage->overrideImage.has_value(); }, 5000));
    EXPECT_EQ(stage->comparison->size(), source.size());
    const QSizeF canvas = controller->canvasSize();
    EXPECT_EQ(std::max(canvas.width(), canvas.height()), 900); // the quick pass
    ASSERT_TRUE(controller->photoSlot().has_value());

    // A square frame that fills its window with the 3:2 photo leaves it room sideways.
    auto& session = *model->framing();
    session.editConfiguration([](framemodel::FrameConfiguration& frame) {
        frame.ratio = framemodel::AspectRatioOption::square;
        frame.fitsPhoto = false;
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return controller->photoSlot() && controller->photoSlot()->viewport.maximumOffset.width() > 1; }, 5000));
    const QSizeF square = controller->canvasSize();
    const QRectF slot = controller->photoSlot()->viewport.rect;
    const QPointF centre(slot.center().x() / square.width(), slot.center().y() / square.height());
    ASSERT_TRUE(controller->beginDrag(centre));
    controller->moveDrag({0.5, 0.5}); // far: clamped
    controller->endDrag();
    ASSERT_TRUE(session.configuration().photoPosition.has_value());
    EXPECT_EQ(session.configuration().photoPosition->x, 1.0);
    EXPECT_EQ(session.configuration().photoPosition->y, 0.0); // no room upwards: unchanged
}

TEST_F(StageTest, ALayerChosenInTheInspectorOrOnTheStageIsOneSelectionShownOnTheCover)
{
    using framemodel::MagazineTextRole;
    magazine::installMagazineCoverComposition();
    QImage source(600, 400, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    services->renderer.previews[photos[0]] = source;
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleFraming();
    auto& session = *model->framing();
    session.setMode(framemodel::EditorMode::magazine);
    const auto frameOf = [&](MagazineTextRole role) { return controller->textLayerRect(role); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(MagazineTextRole::title).has_value(); }, 5000));
    EXPECT_FALSE(stage->outline.has_value()); // nothing chosen yet

    // Chosen in the inspector: the cover's selected role changes and the stage outlines it, also
    // once the preview that the change asks for has been rendered.
    const auto chooseInInspector = [&](MagazineTextRole role) {
        framemodel::MagazineConfiguration cover = session.magazine();
        cover.selectedRole = role;
        session.setMagazine(cover);
        controller->outlineChosenTextLayer(role);
    };
    const int previews = stage->overrideImages;
    chooseInInspector(MagazineTextRole::subtitle);
    ASSERT_TRUE(frameOf(MagazineTextRole::subtitle).has_value());
    EXPECT_EQ(stage->outline, frameOf(MagazineTextRole::subtitle));
    // Both preview passes of the change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage->overrideImages >= previews + 2; }, 5000));
    EXPECT_EQ(stage->outline, frameOf(MagazineTextRole::subtitle));

    // Chosen on the stage: the same selection, which the inspector shows.
    const QPointF title = frameOf(MagazineTextRole::title)->center();
    ASSERT_TRUE(controller->beginDrag(title));
    controller->cancelDrag();
    EXPECT_EQ(session.magazine().selectedRole, MagazineTextRole::title);
    EXPECT_EQ(stage->outline, frameOf(MagazineTextRole::title));

    // Moved by anything else while outlined (an undo): the outline follows.
    framemodel::MagazineConfiguration cover = session.magazine();
    cover.selectedRole = MagazineTextRole::subtitle;
    session.setMagazine(cover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage->outline == frameOf(MagazineTextRole::subtitle); }, 5000));

    // A click beside every layer puts the outline away; choosing the selected layer again in
    // the inspector brings it back.
    controller->beginDrag({0.01, 0.99});
    controller->cancelDrag();
    EXPECT_FALSE(stage->outline.has_value());
    chooseInInspector(MagazineTextRole::subtitle);
    EXPECT_EQ(stage->outline, frameOf(MagazineTextRole::subtitle));
}

// A press or a drag that began on a text layer asks the inspector, once it ends, for the layer's
// text with the keyboard in it; a drag once selected the layer and left the inspector where it
// was. A press beside the layers asks nothing.
TEST_F(StageTest, APressOrADragOnATextLayerAsksForItsTextWhenItEnds)
{
    using framemodel::MagazineTextRole;
    magazine::installMagazineCoverComposition();
    QImage source(600, 400, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    services->renderer.previews[photos[0]] = source;
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleFraming();
    auto& session = *model->framing();
    session.setMode(framemodel::EditorMode::magazine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->textLayerRect(MagazineTextRole::title).has_value(); }, 5000));
    const QPointF title = controller->textLayerRect(MagazineTextRole::title)->center();
    struct Case {
        const char* what;
        QPointF start;
        bool moves;
        bool cancelled;
        int asks;
    };
    const std::vector<Case> cases{
        {"a click on the title", title, false, true, 1},
        {"a drag of the title", title, true, false, 1},
        {"a drag of the title, cancelled", title, true, true, 1},
        {"a click beside every layer", {0.01, 0.99}, false, true, 0},
    };
    for (const Case& c : cases) {
        const int before = session.magazineFocusRequest();
        controller->beginDrag(c.start);
        if (c.moves) controller->moveDrag({0.02, 0.01});
        if (c.cancelled)
            controller->cancelDrag();
        else
            controller->endDrag();
        EXPECT_EQ(session.magazineFocusRequest() - before, c.asks) << c.what;
    }
}

// One header stands above the stage in every mode, never over it: the stage header while a
// photo is viewed, the framing workspace's while it is framed.
TEST_F(StageTest, OneStageHeaderAboveTheStageInEveryMode)
{
    content->resize(1000, 700);
    content->show();
    const auto shownHeaders = [&] {
        QList<framing::StageHeaderView*> shown;
        for (auto* header : content->findChildren<framing::StageHeaderView*>())
            if (header->isVisible()) shown.append(header);
        return shown;
    };
    const auto expectOneHeaderAboveTheStage = [&](const char* mode) {
        settle();
        const auto headers = shownHeaders();
        ASSERT_EQ(headers.size(), 1) << mode;
        const QRect header(headers[0]->mapTo(content.get(), QPoint(0, 0)), headers[0]->size());
        const QRect shownStage(stage->mapTo(content.get(), QPoint(0, 0)), stage->size());
        EXPECT_EQ(header.height(), 52) << mode;
        EXPECT_LE(header.bottom(), shownStage.top() - 1) << mode;
        EXPECT_EQ(headers[0]->titleLabel()->toolTip(), store->photo(photos[1])->filename) << mode;
    };

    controller->open(photos[1], std::nullopt, std::nullopt);
    expectOneHeaderAboveTheStage("viewing");
    framing::StageHeaderView* viewing = shownHeaders().value(0);
    ASSERT_NE(viewing, nullptr);
    EXPECT_TRUE(viewing->subtitleLabel()->text().startsWith(QStringLiteral("2 / 4")));
    EXPECT_TRUE(viewing->favoriteButton()->isVisible());

    // Its buttons act on the stage and the library.
    viewing->zoomButton()->click();
    EXPECT_EQ(stage->zoom, 2);
    viewing->favoriteButton()->click();
    EXPECT_TRUE(store->photo(photos[1])->isFavorite);
    viewing->frameButton()->click();
    ASSERT_NE(model->framing(), nullptr);
    expectOneHeaderAboveTheStage("framing");
    EXPECT_NE(shownHeaders().value(0), viewing);

    model->framing()->setMode(framemodel::EditorMode::magazine);
    expectOneHeaderAboveTheStage("magazine");

    controller->exitFraming();
    expectOneHeaderAboveTheStage("viewing again");
    viewing->backButton()->click();
    EXPECT_FALSE(stage->presented);
    settle();
    EXPECT_TRUE(shownHeaders().isEmpty());
}

// "Back to Library" says where it goes: from framing too it ends framing and closes the stage,
// while "Done" goes back to viewing the photo.
TEST_F(StageTest, BackToLibraryInFramingClosesTheStage)
{
    content->resize(1000, 700);
    content->show();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back to library" : "done");
        controller->open(photos[1], std::nullopt, std::nullopt);
        controller->toggleFraming();
        settle();
        ASSERT_NE(content->stage().workspace(), nullptr);
        framing::StageHeaderView* framingHeader = content->stage().workspace()->header();
        (back ? static_cast<QAbstractButton*>(framingHeader->backButton()) : framingHeader->frameButton())->click();
        settle();
        EXPECT_EQ(model->framing(), nullptr);
        EXPECT_EQ(stage->presented, !back);
        if (stage->presented) controller->leave();
        settle();
    }
}

// Leaving framing writes the draft once the stage is still; framing again before that opens the
// draft just left, not the one before it.
TEST_F(StageTest, FramingAgainWhileTheStageStillMovesOpensTheDraftJustLeft)
{
    controller->open(photos[0], std::nullopt, std::nullopt);
    controller->toggleFraming();
    model->framing()->editConfiguration(
        [](framemodel::FrameConfiguration& frame) { frame.ratio = framemodel::AspectRatioOption::square; });
    stage->flying = true;
    controller->exitFraming();
    settle();
    EXPECT_FALSE(recipes->studioDraft(photos[0]).has_value()); // not while the stage moves

    controller->toggleFraming();
    ASSERT_NE(model->framing(), nullptr);
    EXPECT_EQ(model->framing()->configuration().ratio, framemodel::AspectRatioOption::square);
    stage->flying = false;
}
