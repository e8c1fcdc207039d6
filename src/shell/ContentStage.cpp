// The stage of the content pane: opening it on a photo, closing it, stepping through its photos
// and the handlers of its events.

#include "shell/ContentViewController.h"

#include "browser/LibraryBrowserView.h"
#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "shell/IndexProgressView.h"

#include <QMenu>
#include <QPointer>

namespace borealith::shell {

// Hands the stage its callbacks. They hold the controller weakly: once it is gone they return
// nothing or false, or do nothing.
void ContentViewController::wireStage()
{
    QPointer self(this);
    StageHost::Callbacks callbacks;
    callbacks.photoProvider = [self](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        if (!self) return std::nullopt;
        return self->m_model.stores().library->photo(id);
    };
    callbacks.closeTarget = [self](const QUuid& id) -> std::optional<StageHost::CloseTarget> {
        return self ? self->stageCloseTarget(id) : std::nullopt;
    };
    callbacks.onIndexChange = [self](const QUuid& id) {
        if (self) self->stageIndexChanged(id);
    };
    callbacks.onZoomChange = [self](double zoom) {
        if (self) self->stageZoomChanged(zoom);
    };
    callbacks.onLibraryRequest = [self] {
        if (!self) return;
        self->exitFraming();
        // With the mark cleared, closeStage does not stop at hiding the inspector, so this request
        // leaves framing and the stage in one go.
        self->m_inspectorOpenedFromStage = false;
        self->closeStage();
    };
    callbacks.onCloseRequest = [self] {
        if (!self) return;
        // Each request goes back one step. From framing with a stage-opened inspector still
        // showing afterwards, the first ends framing, the second hides the inspector and the third
        // closes the stage.
        if (self->m_model.framing())
            self->exitFraming(); // the stage stays
        else
            self->closeStage();
    };
    callbacks.onClickClose = [self] {
        // A click does not close the stage while framing; otherwise it closes in one go, whatever
        // opened the inspector.
        if (!self || self->m_model.framing()) return;
        self->m_inspectorOpenedFromStage = false;
        self->closeStage();
    };
    callbacks.menuProvider = [self] { return self ? self->makeStageMenu() : nullptr; };
    callbacks.photoDrag = {[self](QPointF point) { return self && self->beginStageDrag(point); },
                           [self](QPointF translation) {
                               if (self) self->moveStageDrag(translation);
                           },
                           [self] {
                               if (self) self->endStageDrag();
                           },
                           [self] {
                               if (self) self->cancelStageDrag();
                           }};
    callbacks.elementHitTest = [self](QPointF point) { return self ? self->stageElementRect(point) : std::nullopt; };
    m_stage->setCallbacks(std::move(callbacks));
}

// Opens the stage on a photo of the shown list, which becomes the list it steps through. Nothing
// happens when the stage is already open or the photo is not in that list.
void ContentViewController::openStage(const QUuid& photoID, std::optional<QRectF> from, std::optional<QImage> image)
{
    if (m_stage->isPresented()) return;
    const int index = int(m_lastPhotoIDs.indexOf(photoID));
    if (index < 0) return;
    m_model.setStagePhotoID(photoID);
    layoutFloatingViews();
    m_stage->present({m_lastPhotoIDs, index}, from, std::move(image));
    setBrowsersCovered(true);
    setStageChromeShown(true);
    platform::detach(m_model.stores().library->loadMetadata(photoID));
}

// Framing ends first, because that returns the stage widget from the workspace to this pane before
// it is dismissed. The model's staged photo is cleared later, by focusBrowser, when the stage
// calls back.
void ContentViewController::closeStage()
{
    if (!m_stage->isPresented()) return;
    // Both conditions count: if the inspector was hidden some other way, a mark left behind does
    // not cost an extra close.
    if (m_model.isInspectorVisible() && m_inspectorOpenedFromStage) {
        m_model.setInspectorVisible(false);
        m_inspectorOpenedFromStage = false;
        return; // the first close only hides the inspector the stage opened
    }
    exitFraming();
    setStageChromeShown(false);
    setBrowsersCovered(false);
    QPointer self(this);
    m_stage->dismiss([self] {
        if (self) self->focusBrowser();
    });
}

void ContentViewController::leaveStage()
{
    m_inspectorOpenedFromStage = false;
    closeStage();
}

// The model is not touched here; it follows in stageIndexChanged when the stage reports its new
// photo.
void ContentViewController::stepStage(int count)
{
    m_stage->stepPhoto(count);
}

void ContentViewController::toggleInspectorFromStage()
{
    const bool shown = !m_model.isInspectorVisible();
    m_model.setInspectorVisible(shown);
    // Hiding the inspector clears the mark as well, so the next closeStage goes straight to
    // closing the stage.
    m_inspectorOpenedFromStage = shown;
}

// The last step of closing: resets the staged photo and zoom in the model, then gives the keyboard
// to the current browser, or to the container when there is none.
void ContentViewController::focusBrowser()
{
    m_model.setStagePhotoID(std::nullopt);
    m_model.setStageZoom(1);
    applyEmptyStateAndProgress();
    if (!window()) return;
    if (QWidget* browser = m_browser->currentBrowser())
        browser->setFocus(Qt::OtherFocusReason);
    else
        m_browserContainer->setFocus(Qt::OtherFocusReason);
}

void ContentViewController::setStageChromeShown(bool shown)
{
    m_topBand->setVisible(shown && !m_workspace); // the workspace brings its own header
    // Lifts the band over the browser; the stackUnder below then slips it beneath the stage. That
    // call works between siblings only, hence the check that the stage is a child of this pane and
    // not of the workspace.
    m_topBand->raise();
    // Over the library, but read before the stage below it.
    if (m_stage->widget()->parentWidget() == this) m_topBand->stackUnder(m_stage->widget());
    applySidebarVisibility();
    m_progress->raise();
}

// Where the photo sits in the browser and how it looks there, or nothing when the browser has no
// snapshot of it. enterFraming also uses the rectangle as the stage's starting frame.
std::optional<StageHost::CloseTarget> ContentViewController::stageCloseTarget(const QUuid& photoID)
{
    const auto snapshot = m_browser->transitionSnapshot(photoID);
    if (!snapshot) return std::nullopt;
    return StageHost::CloseTarget{snapshot->frame, snapshot->image};
}

void ContentViewController::stageIndexChanged(const QUuid& photoID)
{
    m_model.setStagePhotoID(photoID);
    // A session already on this photo is left alone, so its source image is not loaded a second
    // time.
    if (const auto& session = m_model.framing(); session && session->currentPhotoID() != photoID) {
        // A session of one photo is switched to the new photo; one over a selection, say of five,
        // keeps its targets and only changes which is current.
        if (session->targetIDs().size() < 2)
            session->switchPhoto(photoID);
        else
            session->setCurrentPhotoID(photoID);
        session->loadSourceImage();
    }
    platform::detach(m_model.stores().library->loadMetadata(photoID));
    updateWorkspaceChrome();
}

void ContentViewController::stageZoomChanged(double zoom)
{
    m_model.setStageZoom(zoom);
    // The chrome reads the zoom from the stage itself, not from the model value set above.
    updateWorkspaceChrome();
}

} // namespace borealith::shell
