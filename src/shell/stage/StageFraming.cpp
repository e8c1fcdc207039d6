// Framing mode: a framing session for one photo or a selection, the sidebar hidden and the
// inspector shown while it lasts, the stage showing the framed preview inside the framing
// workspace's chrome (header, canvas bar, template strip, filmstrip).

#include "shell/stage/StageController.h"

#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingWorkspace.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/IdleTurn.h"

#include <QKeyEvent>

namespace borealith::shell {

namespace {
constexpr QSizeF kBrowsingMargin{28, 20};
constexpr double kBrowsingBottomInset = 24;
constexpr QSizeF kFramingMargin{30, 30};
// Should the window stay busy, the workspace comes after this all the same.
constexpr std::chrono::milliseconds kLongestWorkspaceWait{50};
} // namespace

void StageController::enterFraming(const QList<QUuid>& targets, const QUuid& photoID)
{
    if (!isOpen()) {
        const QList<QUuid> context = targets.size() >= 2 ? targets : m_paneHooks.shownPhotoIDs();
        const int index = int(context.indexOf(photoID));
        if (index < 0) return;
        std::optional<QRectF> from;
        if (auto close = m_paneHooks.closeTarget(photoID)) from = close->rect; // the tile's frame, not its image
        m_workspaceWaits = true; // the stage opens without its band: the workspace brings a header
        present(context, index, from, std::nullopt);
    } else if (targets.size() >= 2 && targets.contains(photoID)) {
        m_host->present({targets, int(targets.indexOf(photoID))}, std::nullopt, std::nullopt);
    }

    m_endedDraft.flush(); // the new session may open the draft the last one left
    std::shared_ptr<framing::FramingSession> session = m_makeSession(targets, photoID);
    if (!session) {
        if (std::exchange(m_workspaceWaits, false) && isOpen()) setChromeShown(true);
        return;
    }
    // The stage starts flying open on this turn and the window paints it; the workspace is built
    // on the next idle turn and painted on the one after, rather than all three on one turn.
    // Asked for first, it comes before the inspector the new session also builds on an idle turn.
    m_workspaceWaits = true;
    std::weak_ptr<framing::FramingSession> opened = session;
    platform::runWhenIdle(
        this, // dropped with the controller
        [this, opened] {
            const std::shared_ptr<framing::FramingSession> current = opened.lock();
            if (current && m_model.framing() == current) buildWorkspace(current);
        },
        kLongestWorkspaceWait);

    m_model.setFraming(session);
    session->loadSourceImage();
    m_sidebarWasVisibleBeforeFraming = m_model.isSidebarVisible();
    m_inspectorWasVisibleBeforeFraming = m_model.isInspectorVisible();
    m_model.setSidebarVisible(false);
    m_model.setInspectorVisible(true);
}

void StageController::buildWorkspace(const std::shared_ptr<framing::FramingSession>& session)
{
    if (!std::exchange(m_workspaceWaits, false)) return; // built already, or framing ended meanwhile
    showWorkspace(session);
    setStageLayout(kFramingMargin, m_workspace ? m_workspace->stageBottomInset() : kBrowsingBottomInset);
}

void StageController::showWorkspace(const std::shared_ptr<framing::FramingSession>& session)
{
    hideWorkspace();
    QPointer self(this);
    const auto stage = [self]() -> StageHost* { return self ? self->m_host : nullptr; };
    framing::FramingWorkspace::Actions actions;
    actions.step = [self](int count) {
        if (self) self->step(count);
    };
    actions.setZoom = [self](double zoom) {
        if (self) self->setZoom(zoom);
    };
    actions.toggleZoom = [stage] {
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
    actions.keyUp = [stage](QKeyEvent* event) {
        if (StageHost* host = stage()) host->handleKeyUp(event);
    };
    actions.done = [self] {
        if (self) self->exitFraming();
    };
    actions.library = [self] {
        if (self) self->leave();
    };
    actions.info = [self] {
        if (self) self->toggleInspectorFromStage();
    };
    m_workspace = new framing::FramingWorkspace(session, m_host->widget(), std::move(actions), {}, &m_pane);
    m_band->hide();
    m_paneHooks.relayout();
    m_workspace->show();
    m_workspace->raise();
    m_paneHooks.chromeChanged();
    m_host->widget()->setFocus(Qt::OtherFocusReason);
    updateWorkspaceChrome();
}

void StageController::hideWorkspace()
{
    if (!m_workspace) return;
    // The stage comes back to the pane before its chrome goes (later: a button of the chrome may
    // be the caller).
    QWidget* stage = m_host->widget();
    stage->setParent(&m_pane);
    framing::FramingWorkspace* workspace = m_workspace;
    m_workspace = nullptr;
    workspace->hide();
    workspace->deleteLater();
    m_paneHooks.relayout();
    if (isOpen()) {
        stage->show();
        stage->setFocus(Qt::OtherFocusReason);
        setChromeShown(true);
    }
}

void StageController::updateWorkspaceChrome()
{
    if (!m_workspace) return;
    const StageHost::Context context = m_host->context();
    std::optional<photo::PhotoAsset> photo;
    if (context.index >= 0 && context.index < context.photoIDs.size())
        photo = m_model.stores().library->photo(context.photoIDs.at(context.index));
    m_workspace->updateChrome(context, photo, m_host->zoomScale());
}

void StageController::exitFraming()
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    const bool workspaceWaited = std::exchange(m_workspaceWaits, false);
    session->detachUndoManager();
    session->end();
    m_previewTask.cancel();
    m_previewKey.reset();
    m_model.setFraming(nullptr);
    m_host->setComparing(false);
    m_host->setComparisonImage(std::nullopt);
    m_host->setOverrideImage(std::nullopt);
    hideWorkspace();
    if (workspaceWaited && isOpen()) setChromeShown(true); // the stage's own header, hidden for the workspace
    setStageLayout(kBrowsingMargin, kBrowsingBottomInset);
    m_model.setSidebarVisible(m_sidebarWasVisibleBeforeFraming);
    m_model.setInspectorVisible(m_inspectorWasVisibleBeforeFraming);
    m_endedDraft.hold(session);
}

void StageController::setStageLayout(QSizeF margin, double bottomInset)
{
    const bool presented = m_host->isPresented();
    if (m_host->margin() != margin) {
        m_host->setMargin(margin);
        if (presented) m_host->layoutPhoto(true);
    }
    m_host->setBottomInset(bottomInset);
    if (presented) m_host->layoutPhoto(true);
}

void StageController::toggleFraming()
{
    if (m_model.framing()) {
        exitFraming();
        return;
    }
    const auto staged = m_model.stagePhotoID();
    if (!staged) return;
    enterFraming({*staged}, *staged);
}

void StageController::applyFramingPreview()
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    m_host->setComparisonImage(session->sourceImage());
    const auto photo = m_model.stores().library->photo(session->currentPhotoID());
    if (!photo) return;
    if (session->sourceImage()) requestPreview(*session, *photo);
}

} // namespace borealith::shell
