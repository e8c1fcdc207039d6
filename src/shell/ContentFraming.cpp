// Framing mode: a framing session for one photo or a selection, the sidebar hidden and the
// inspector shown while it lasts, the stage showing the framed preview inside the framing
// workspace's chrome (header, canvas bar, template strip, filmstrip).

#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingWorkspace.h"
#include "library/PhotoLibraryStore.h"
#include "shell/IndexProgressView.h"

#include <QKeyEvent>

namespace borealith::shell {

namespace {
// Stage margin for plain viewing; exitFraming puts it back together with the inset below.
constexpr QSizeF kBrowsingMargin{28, 20};
constexpr double kBrowsingBottomInset = 24;
// Stage margin while framing. The bottom inset that goes with it is asked of the workspace, and
// kBrowsingBottomInset stands in only when there is no workspace.
constexpr QSizeF kFramingMargin{30, 30};
} // namespace

// Opens the stage if it is closed, then puts a framing session over it. Two or more targets become
// the list the stage steps through; a single target keeps the list of an open stage, or takes the
// whole shown list when the stage has to open. Framing one photo out of 40 shown therefore still
// lets the user step through all 40.
void ContentViewController::enterFraming(const QList<QUuid>& targets, const QUuid& photoID)
{
    if (!m_stage->isPresented()) {
        const QList<QUuid> context = targets.size() >= 2 ? targets : m_lastPhotoIDs;
        const int index = int(context.indexOf(photoID));
        // Checked before anything changes, so a photo missing from the list leaves the model and
        // the stage as they were.
        if (index < 0) return;
        m_model.setStagePhotoID(photoID);
        layoutFloatingViews();
        std::optional<QRectF> from;
        if (auto close = stageCloseTarget(photoID)) from = close->rect; // the tile's frame, not its image
        m_stage->present({context, index}, from, std::nullopt);
        setBrowsersCovered(true);
        setStageChromeShown(true);
    } else if (targets.size() >= 2 && targets.contains(photoID)) {
        // The stage is open already, so it is only handed the targets as its new list, with no
        // tile frame to start from.
        m_stage->present({targets, int(targets.indexOf(photoID))}, std::nullopt, std::nullopt);
    }

    std::shared_ptr<framing::FramingSession> session = m_makeSession(targets, photoID);
    if (!session) return;
    m_model.setFraming(session);
    m_model.stores().commandContext->setIsFraming(true);
    session->loadSourceImage();
    // Both values are read before the setters below overwrite them; exitFraming restores them.
    m_sidebarWasVisibleBeforeFraming = m_model.isSidebarVisible();
    m_inspectorWasVisibleBeforeFraming = m_model.isInspectorVisible();
    m_model.setSidebarVisible(false);
    m_model.setInspectorVisible(true);

    showWorkspace(session);
    // Has to follow showWorkspace, since the inset comes from the workspace made there.
    setStageLayout(kFramingMargin, m_workspace ? m_workspace->stageBottomInset() : kBrowsingBottomInset);
}

// Builds the chrome around the stage for this session. An earlier workspace is taken down first,
// which brings the stage widget back under this pane before the new one receives it.
void ContentViewController::showWorkspace(const std::shared_ptr<framing::FramingSession>& session)
{
    hideWorkspace();
    QPointer self(this);
    // The stage is looked up at each call, so an action that runs after the controller is gone
    // gets null and does nothing.
    const auto stage = [self]() -> StageHost* { return self ? self->m_stage : nullptr; };
    framing::FramingWorkspace::Actions actions;
    actions.step = [self](int count) {
        if (self) self->stepStage(count);
    };
    actions.setZoom = [self](double zoom) {
        if (self) self->setStageZoom(zoom);
    };
    actions.toggleZoom = [stage] {
        // The 1.01 leaves room for rounding: a scale of 1.005 counts as not zoomed and goes to 2,
        // while 1.5 goes back to 1.
        if (StageHost* host = stage()) host->setZoom(host->zoomScale() > 1.01 ? 1 : 2, std::nullopt, true);
    };
    actions.compare = [stage](bool held) {
        if (StageHost* host = stage()) host->setComparing(held);
    };
    actions.backdropChanged = [stage] {
        if (StageHost* host = stage()) host->updateBackdropColor();
    };
    actions.key = [stage](QKeyEvent* event) {
        StageHost* host = stage();
        return host && host->handleKeyDown(event);
    };
    actions.done = [self] {
        if (self) self->exitFraming();
    };
    actions.info = [self] {
        if (self) self->toggleInspectorFromStage();
    };
    m_workspace = new framing::FramingWorkspace(session, m_stage->widget(), std::move(actions), {}, this);
    m_topBand->hide();
    applySidebarVisibility();
    layoutFloatingViews();
    m_workspace->show();
    m_workspace->raise();
    // Raised after the workspace, which would otherwise cover the progress view.
    m_progress->raise();
    m_stage->widget()->setFocus(Qt::OtherFocusReason);
    updateWorkspaceChrome();
}

// Does nothing without a workspace, so callers need not check. m_workspace is cleared before
// setStageChromeShown runs, because that method shows the top band only when the pointer is null.
void ContentViewController::hideWorkspace()
{
    if (!m_workspace) return;
    // The stage comes back to the pane before its chrome goes (later: a button of the chrome may
    // be the caller).
    QWidget* stage = m_stage->widget();
    // Leaving the stage as a child of the workspace would delete it along with the chrome.
    // Changing the parent also hides a widget, hence the show() further down.
    stage->setParent(this);
    framing::FramingWorkspace* workspace = m_workspace;
    m_workspace = nullptr;
    workspace->hide();
    workspace->deleteLater();
    layoutFloatingViews();
    if (m_stage->isPresented()) {
        stage->show();
        stage->setFocus(Qt::OtherFocusReason);
        setStageChromeShown(true);
    }
}

void ContentViewController::updateWorkspaceChrome()
{
    if (!m_workspace) return;
    const StageHost::Context context = m_stage->context();
    std::optional<photo::PhotoAsset> photo;
    // An empty list or an index of -1 sends the chrome no photo instead of reading outside the
    // list.
    if (context.index >= 0 && context.index < context.photoIDs.size())
        photo = m_model.stores().library->photo(context.photoIDs.at(context.index));
    m_workspace->updateChrome(context, photo, m_stage->zoomScale());
}

// Ends framing and leaves the stage open. Without a session it returns at once, so closeStage can
// call it even right after another caller already has.
void ContentViewController::exitFraming()
{
    // This copy keeps the session alive to the end of the method, after the model has let go of
    // it.
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    session->saveDraft();
    session->detachUndoManager();
    // Queued preview passes check this token; without the cancel, one could put a framed image
    // back after the override is cleared below.
    m_previewTask.cancel();
    // A key left in place could match when the same photo is framed again, and requestStagePreview
    // would then skip the render although the override image is gone.
    m_previewKey.reset();
    m_model.setFraming(nullptr);
    m_model.stores().commandContext->setIsFraming(false);
    m_stage->setComparing(false);
    m_stage->setComparisonImage(std::nullopt);
    m_stage->setOverrideImage(std::nullopt);
    hideWorkspace();
    setStageLayout(kBrowsingMargin, kBrowsingBottomInset);
    m_model.setSidebarVisible(m_sidebarWasVisibleBeforeFraming);
    m_model.setInspectorVisible(m_inspectorWasVisibleBeforeFraming);
}

// On a closed stage the values are only stored; the photo is laid out again only while one is
// presented.
void ContentViewController::setStageLayout(QSizeF margin, double bottomInset)
{
    const bool presented = m_stage->isPresented();
    if (m_stage->margin() != margin) {
        m_stage->setMargin(margin);
        if (presented) m_stage->layoutPhoto(true);
    }
    m_stage->setBottomInset(bottomInset);
    if (presented) m_stage->layoutPhoto(true);
}

void ContentViewController::toggleFraming()
{
    if (m_model.framing()) {
        exitFraming();
        return;
    }
    const auto staged = m_model.stagePhotoID();
    if (!staged) return;
    enterFraming({*staged}, *staged);
}

void ContentViewController::applyFramingPreview()
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    m_stage->setComparisonImage(session->sourceImage());
    const auto photo = m_model.stores().library->photo(session->currentPhotoID());
    if (!photo) return;
    // requestStagePreview dereferences the source image, so nothing is rendered until the session
    // has one.
    if (session->sourceImage()) requestStagePreview(*session, *photo);
}

} // namespace borealith::shell
