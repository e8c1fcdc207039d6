#pragma once

// The middle pane of the main window and the hub of the library window: it hosts the browser,
// the empty state and the index progress, the stage on which one photo is viewed or framed, and
// the framing mode around it; it keeps the window's command context in step with the library
// model (enabling the menus and installing their actions), carries out the routes the menus
// request, and shows import errors.
//
// Its reactions to the models are observation tokens armed when it is made, one per concern.
// The work is split by topic:
//   ContentViewController.cpp   layout, tokens, routes, import errors
//   ContentBrowserHosting.cpp   browser, empty state, progress
//   ContentStage.cpp            opening and closing the stage and its handlers
//   ContentFraming.cpp          framing mode
//   ContentStageEditing.cpp     the stage's menu, drags and hit tests
//   ContentStagePreview.cpp     the framed preview renders
//   ContentCommandState.cpp     the command context and zoom
// Main thread only.

#include "photo/PhotoAsset.h"
#include "library/PhotoGridDensity.h"
#include "platform/observation/ObservationToken.h"
#include "platform/tasks/CancellationToken.h"
#include "shell/StageGeometry.h"
#include "shell/StageHost.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {
class LibraryBrowserView;
class LibraryModel;
struct BrowserActions;
} // namespace borealith::browser

namespace borealith::framing {
class FramingSession;
class FramingWorkspace;
class StageHeaderView;
} // namespace borealith::framing

namespace borealith::ui {
class ChromeButton;
} // namespace borealith::ui

namespace borealith::shell {

class IndexProgressView;
class LibraryEmptyState;

class ContentViewController : public QWidget {
    Q_OBJECT
public:
    // Makes the framing session of `targets` showing `current`.
    using SessionFactory =
        std::function<std::shared_ptr<framing::FramingSession>(const QList<QUuid>& targets, const QUuid& current)>;

    // `stage` is owned by the controller; the framing stage view when none is given.
    ContentViewController(browser::LibraryModel& model, SessionFactory makeSession = {}, StageHost* stage = nullptr,
                          QWidget* parent = nullptr);
    ~ContentViewController() override;

    browser::LibraryModel& model() const { return m_model; }
    StageHost& stage() const { return *m_stage; }
    // The framing chrome around the stage while framing.
    framing::FramingWorkspace* workspace() const { return m_workspace; }

    // Escape outside the stage: hides the inspector, else ends selection mode; false when there
    // was nothing to do (and always while the stage is open, which has its own keys).
    bool handleEscape();

    // Footer actions: frame the selection, its contact sheet, leave selection mode.
    void startBatch();
    void openContactSheet(const QList<QUuid>& photoIDs);
    void startContactSheet();
    void finishSelecting();

    // The stage.
    void openStage(const QUuid& photoID, std::optional<QRectF> from, std::optional<QImage> image);
    void closeStage();
    void leaveStage();
    void stepStage(int count);
    bool isInspectorOpenedFromStage() const { return m_inspectorOpenedFromStage; }
    void setInspectorOpenedFromStage(bool opened) { m_inspectorOpenedFromStage = opened; }
    // The stage header's info button: shows or hides the inspector, remembering it was this.
    void toggleInspectorFromStage();

    // Framing mode.
    void enterFraming(const QList<QUuid>& targets, const QUuid& photoID);
    void exitFraming();
    void toggleFraming();

    // The context menus of the browsers' photos and of the stage: the window's commands, laid
    // out by the shell, which installs them; until it does there are none.
    struct ContextMenus {
        std::function<std::unique_ptr<QMenu>(const QList<QUuid>& photos, QWidget* parent)> photos;
        std::function<std::unique_ptr<QMenu>(QWidget* parent)> stage;
    };
    void setContextMenus(ContextMenus menus) { m_contextMenus = std::move(menus); }

    // The stage's menu (none without a known photo on it), hit test and drags.
    std::unique_ptr<QMenu> makeStageMenu();
    std::optional<QRectF> stageElementRect(QPointF point);
    bool beginStageDrag(QPointF point);
    void moveStageDrag(QPointF translation);
    void endStageDrag();
    void cancelStageDrag();
    void centerStagePhoto();
    // A text layer chosen in the magazine inspector: the stage outlines it, as a click on it
    // would. The stage and the inspector share one selection, the cover's selected role.
    void outlineChosenTextLayer(framemodel::MagazineTextRole role);

    // Publishes the model's state to the command context (n = photos shown) and installs the
    // menus' actions.
    void syncCommandContext(qsizetype shownPhotos);
    // Zoom of the stage when it is open, else of the browser: ×1.25 in, ×0.8 out.
    void stepZoom(double factor);
    void setStageZoom(double zoom);

    // Where the photo sits in the session's current mode (centred when none is stored), and
    // storing one (none when within a ten-thousandth of the centre).
    static framemodel::FramePhotoPosition currentPhotoPosition(const framing::FramingSession& session);
    static void setCurrentPhotoPosition(framing::FramingSession& session, framemodel::FramePhotoPosition position);

    LibraryEmptyState* emptyState() const { return m_emptyState; }
    IndexProgressView* progressView() const { return m_progress; }
    ui::ChromeButton* showSidebarButton() const { return m_showSidebarButton; }
    QWidget* browserContainer() const { return m_browserContainer; }
    browser::LibraryBrowserView* browser() const { return m_browser; }
    // The callbacks the browsers act through.
    browser::BrowserActions makeBrowserActions();
    const QList<QUuid>& shownPhotoIDs() const { return m_lastPhotoIDs; }
    // Geometry of the last applied preview render.
    const std::optional<StagePhotoSlot>& stagePhotoSlot() const { return m_stagePhotoSlot; }
    QSizeF stageCanvasSize() const { return m_stageCanvasSize; }
    // Where a text layer of the last rendered cover sits, normalised to the preview.
    std::optional<QRectF> stageTextLayerRect(framemodel::MagazineTextRole role) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildView();
    void buildStageBand();
    void wireStage();
    void armTokens();
    void applyLanguage();
    void installProbeHooks(); // the performance probe's stage hooks (ContentProbeHooks.cpp)
    void layoutFloatingViews();

    // Tokens (ContentViewController.cpp).
    void applySidebarVisibility();
    void applyRoute();
    void applyImportError();
    void applyStageBand();
    void applyStageExit();

    // Browser hosting (ContentBrowserHosting.cpp).
    void applyCollection();
    void applySelection();
    void applyEmptyStateAndProgress();
    void applyGridDensity();
    void setBrowsersCovered(bool covered);

    // The stage (ContentStage.cpp).
    void focusBrowser();
    void setStageChromeShown(bool shown);
    std::optional<StageHost::CloseTarget> stageCloseTarget(const QUuid& photoID);
    void stageIndexChanged(const QUuid& photoID);
    void stageZoomChanged(double zoom);

    // Framing and its preview (ContentFraming.cpp, ContentStagePreview.cpp).
    void setStageLayout(QSizeF margin, double bottomInset);
    void showWorkspace(const std::shared_ptr<framing::FramingSession>& session);
    void hideWorkspace();
    void updateWorkspaceChrome();
    void applyFramingPreview();
    void applyStageOutline();
    void requestStagePreview(framing::FramingSession& session, const photo::PhotoAsset& photo);
    void applyStagePreview(std::optional<QImage> image, std::optional<composition::FramePhotoViewport> viewport,
                           TextLayerFrames textLayers);

    // Text layers of a magazine preview (ContentStageEditing.cpp).
    std::optional<framemodel::MagazineTextRole> hitTextRole(QPointF point) const;
    void selectTextRole(framemodel::MagazineTextRole role, framing::FramingSession& session);

    browser::LibraryModel& m_model;
    SessionFactory m_makeSession;
    ContextMenus m_contextMenus;
    std::unique_ptr<StageHost> m_ownedStage;
    StageHost* m_stage;
    framing::FramingWorkspace* m_workspace = nullptr; // while framing
    QWidget* m_topBand;
    framing::StageHeaderView* m_stageHeader;
    QWidget* m_browserContainer;
    ui::ChromeButton* m_showSidebarButton;
    LibraryEmptyState* m_emptyState;
    IndexProgressView* m_progress;

    browser::LibraryBrowserView* m_browser = nullptr;
    QList<QUuid> m_lastPhotoIDs;
    std::optional<library::PhotoGridDensity> m_lastAppliedDensity;
    bool m_isShowingImportError = false;
    bool m_inspectorOpenedFromStage = false;
    qint64 m_lastStageExitRequest = 0;
    bool m_sidebarWasVisibleBeforeFraming = true;
    bool m_inspectorWasVisibleBeforeFraming = false;

    // The framed preview (ContentStagePreview.cpp) and what the stage's editing reads of it.
    platform::CancellationToken m_previewTask;
    std::optional<std::size_t> m_previewKey;
    std::optional<StagePhotoSlot> m_stagePhotoSlot;
    TextLayerFrames m_stageTextLayers;
    QSizeF m_stageCanvasSize;
    std::optional<framemodel::MagazineTextRole> m_stageSelectedRole;
    std::optional<framemodel::FramePhotoPosition> m_photoDragStartPosition;
    std::optional<framemodel::MagazineTextLayer> m_textDragStart;

    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::shell
