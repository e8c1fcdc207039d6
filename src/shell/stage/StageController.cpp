// The stage of the content pane: opening it on a photo, closing it, stepping through its photos,
// its header and the handlers of its events.

#include "shell/stage/StageController.h"

#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingWorkspace.h"
#include "framing/views/StageHeaderView.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "shell/stage/StageViewHost.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"

#include <QMenu>
#include <QVBoxLayout>

namespace borealith::shell {

// Connects three parties: the buttons and host callbacks that ask for changes, the model that
// stores the staged photo, zoom, inspector and framing session, and the pane hooks that lay out
// and cover the library. Host events are written into the model, and the apply methods armed as
// tokens carry model values back to the header and host. The band with its header, and the framing
// workspace, take turns at the top of the pane. Opening goes through present(); closing leaves
// framing first, then dismisses the host, and clears the staged photo only in the dismissal
// callback.
StageController::StageController(browser::LibraryModel& model, SessionFactory makeSession, StageHost* host,
                                 QWidget& pane, Pane paneHooks)
    : m_model(model),
      m_makeSession(std::move(makeSession)),
      m_pane(pane),
      m_paneHooks(std::move(paneHooks)),
      m_host(host)
{
    // Only a host made here is held by m_ownedHost. One passed in is kept as a plain pointer and
    // must outlive the controller.
    if (!m_host) {
        m_ownedHost = std::make_unique<StageViewHost>();
        m_host = m_ownedHost.get();
    }
    buildHeader();
    // The stage covers the library below the band.
    m_host->widget()->setParent(&m_pane);
    m_host->widget()->hide();
    wireHost();
    // Last, because the functions armed here use the header and the host.
    armTokens();
}

StageController::~StageController()
{
    // The token functions capture a plain this, so they are dropped while the members they use
    // still exist.
    m_previewTask.cancel();
    m_tokens.clear();
}

void StageController::buildHeader()
{
    // The header lies over the library's header while the stage is open: the band is opaque so
    // that the two never show through each other.
    m_band = new QWidget(&m_pane);
    m_band->setObjectName(QStringLiteral("stage-band"));
    m_band->setAutoFillBackground(true);
    auto* bands = new QVBoxLayout(m_band);
    bands->setContentsMargins(0, 0, 0, 0);
    // The one header of the stage while a photo is viewed; the framing workspace brings its own
    // while framing, and this one then stands down.
    m_header = new framing::StageHeaderView(m_band);
    bands->addWidget(m_header);
    m_band->hide();

    // The buttons are children of the pane and can outlive the controller, so their handlers test
    // a QPointer, which turns null when the controller is destroyed.
    QPointer self(this);
    m_header->backButton()->setOnClick([self] {
        if (self) self->leave();
    });
    m_header->previousButton()->setOnClick([self] {
        if (self) self->step(-1);
    });
    m_header->nextButton()->setOnClick([self] {
        if (self) self->step(1);
    });
    m_header->favoriteButton()->setOnClick([self] {
        if (!self) return;
        if (const auto& staged = self->m_model.stagePhotoID()) self->m_model.stores().library->toggleFavorite(*staged);
    });
    m_header->zoomButton()->setOnClick([self] {
        // The margin above 1 keeps a tiny rounding remainder from counting as zoomed: 1.005 goes
        // to 2, while 1.5 goes back to 1.
        if (self) self->m_host->setZoom(self->m_host->zoomScale() > 1.01 ? 1 : 2, std::nullopt, true);
    });
    m_header->infoButton()->setActiveSymbol(QStringLiteral("info.circle.fill"));
    m_header->infoButton()->setOnClick([self] {
        if (self) self->toggleInspectorFromStage();
    });
    connect(m_header->frameButton(), &QAbstractButton::clicked, this, [self] {
        if (self) self->toggleFraming();
    });
}

void StageController::wireHost()
{
    QPointer self(this);
    StageHost::Callbacks callbacks;
    callbacks.photoProvider = [self](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        if (!self) return std::nullopt;
        return self->m_model.stores().library->photo(id);
    };
    callbacks.closeTarget = [self](const QUuid& id) -> std::optional<StageHost::CloseTarget> {
        return self ? self->m_paneHooks.closeTarget(id) : std::nullopt;
    };
    callbacks.onIndexChange = [self](const QUuid& id) {
        if (self) self->indexChanged(id);
    };
    callbacks.onZoomChange = [self](double zoom) {
        if (self) self->zoomChanged(zoom);
    };
    // Goes all the way back to the library: with the flag cleared, close() can't stop at hiding
    // the inspector.
    callbacks.onLibraryRequest = [self] {
        if (!self) return;
        self->exitFraming();
        self->m_inspectorOpenedFromStage = false;
        self->close();
    };
    // Takes one step back per request. With framing active over an inspector the stage had opened
    // earlier, the first request ends framing, the second hides the inspector and the third closes
    // the stage.
    callbacks.onCloseRequest = [self] {
        if (!self) return;
        if (self->m_model.framing())
            self->exitFraming(); // the stage stays
        else
            self->close();
    };
    // A click doesn't close anything while framing; otherwise it closes in one go and leaves the
    // inspector as it is.
    callbacks.onClickClose = [self] {
        if (!self || self->m_model.framing()) return;
        self->m_inspectorOpenedFromStage = false;
        self->close();
    };
    callbacks.menuProvider = [self] { return self ? self->makeMenu() : nullptr; };
    callbacks.photoDrag = {[self](QPointF point) { return self && self->beginDrag(point); },
                           [self](QPointF translation) {
                               if (self) self->moveDrag(translation);
                           },
                           [self] {
                               if (self) self->endDrag();
                           },
                           [self] {
                               if (self) self->cancelDrag();
                           }};
    callbacks.elementHitTest = [self](QPointF point) { return self ? self->elementRect(point) : std::nullopt; };
    m_host->setCallbacks(std::move(callbacks));
}

void StageController::armTokens()
{
    m_tokens.emplace_back([this] { applyLanguage(); });
    m_tokens.emplace_back([this] { applyHeader(); });
    m_tokens.emplace_back([this] { applyFramingPreview(); });
    m_tokens.emplace_back([this] { applyOutline(); });
    m_tokens.emplace_back([this] { applyExitRequest(); });
}

bool StageController::coversPaneTop() const
{
    // The waiting flag covers the gap between framing opening and its workspace being built, when
    // neither band nor workspace is there to see.
    return m_band->isVisible() || m_workspace || m_workspaceWaits;
}

void StageController::layout()
{
    const QRect pane = m_pane.rect();
    m_band->setGeometry(0, 0, pane.width(), bandHeight);
    // The workspace fills the pane and has the stage inside it, so the stage is placed here only
    // without one. In a pane of 1000 by 800 it then gets y 52 and height 748.
    if (m_workspace)
        m_workspace->setGeometry(pane);
    else
        m_host->widget()->setGeometry(0, bandHeight, pane.width(), pane.height() - bandHeight);
}

void StageController::open(const QUuid& photoID, std::optional<QRectF> from, std::optional<QImage> image)
{
    if (isOpen()) return;
    const QList<QUuid> shown = m_paneHooks.shownPhotoIDs();
    const int index = int(shown.indexOf(photoID));
    // indexOf gives -1 for a photo the library doesn't show, and the stage then stays closed.
    if (index < 0) return;
    present(shown, index, from, std::move(image));
    platform::detach(m_model.stores().library->loadMetadata(photoID));
}

void StageController::present(const QList<QUuid>& context, int index, std::optional<QRectF> from,
                              std::optional<QImage> image)
{
    // The index must be valid in context, which both callers check. The relayout comes before the
    // host presents, so the stage has its place in the pane when it starts to fly.
    m_model.setStagePhotoID(context.at(index));
    m_paneHooks.relayout();
    m_host->present({context, index}, from, std::move(image));
    m_paneHooks.setLibraryCovered(true);
    setChromeShown(true);
}

void StageController::close()
{
    if (!isOpen()) return;
    if (m_model.isInspectorVisible() && m_inspectorOpenedFromStage) {
        m_model.setInspectorVisible(false);
        m_inspectorOpenedFromStage = false;
        return; // the first close only hides the inspector the stage opened
    }
    // Must come before the chrome is hidden: ending framing gives the stage back to the pane and,
    // as the stage is still open, shows the band again.
    exitFraming();
    setChromeShown(false);
    m_paneHooks.setLibraryCovered(false);
    QPointer self(this);
    // The staged photo and zoom stay in the model until the host reports the dismissal done, so
    // whatever reads them still has a photo while the stage flies back.
    m_host->dismiss([self] {
        if (!self) return;
        self->m_model.setStagePhotoID(std::nullopt);
        self->m_model.setStageZoom(1);
        self->m_paneHooks.closed();
    });
}

void StageController::leave()
{
    m_inspectorOpenedFromStage = false;
    close();
}

void StageController::step(int count)
{
    m_host->stepPhoto(count);
}

void StageController::toggleInspectorFromStage()
{
    const bool shown = !m_model.isInspectorVisible();
    m_model.setInspectorVisible(shown);
    // Hiding the inspector here clears the flag too, so a later close() doesn't spend its first
    // call on it.
    m_inspectorOpenedFromStage = shown;
}

void StageController::setZoom(double zoom)
{
    m_host->setZoom(zoom, std::nullopt, true);
}

void StageController::setChromeShown(bool shown)
{
    // Asking for the chrome isn't enough to show the band: it stays hidden while a workspace
    // exists or is awaited.
    m_band->setVisible(shown && !m_workspace && !m_workspaceWaits); // the workspace brings its own header
    // raise() puts the band above its siblings, then stackUnder() moves it directly beneath the
    // stage widget. That works only between siblings, hence the parent check, as the stage leaves
    // the pane while the workspace holds it.
    m_band->raise();
    // Over the library, but read before the stage below it.
    if (m_host->widget()->parentWidget() == &m_pane) m_band->stackUnder(m_host->widget());
    m_paneHooks.chromeChanged();
}

void StageController::indexChanged(const QUuid& photoID)
{
    m_model.setStagePhotoID(photoID);
    // A session already on this photo is left alone, so its source isn't loaded again. Otherwise a
    // session of one photo is switched to the new one, while a session of several only changes
    // which of them is current.
    if (const auto& session = m_model.framing(); session && session->currentPhotoID() != photoID) {
        if (session->targetIDs().size() < 2)
            session->switchPhoto(photoID);
        else
            session->setCurrentPhotoID(photoID);
        session->loadSourceImage();
    }
    platform::detach(m_model.stores().library->loadMetadata(photoID));
    updateWorkspaceChrome();
}

void StageController::zoomChanged(double zoom)
{
    // The stage header gets the zoom from the model through applyHeader(); the workspace chrome is
    // handed the host's own scale.
    m_model.setStageZoom(zoom);
    updateWorkspaceChrome();
}

void StageController::applyLanguage()
{
    const l10n::AppLanguage language = m_model.language();
    m_header->setLanguage(language);
    m_host->setLanguage(language);
}

void StageController::applyHeader()
{
    // The model values are read ahead of the early return, so the same ones are read whether or
    // not a photo is staged.
    const auto& staged = m_model.stagePhotoID();
    const bool inspectorShown = m_model.isInspectorVisible();
    const bool framing = m_model.framing() != nullptr;
    const double zoom = m_model.stageZoom();
    if (!staged) return;
    const auto photo = m_model.stores().library->photo(*staged);
    const StageHost::Context context = m_host->context();
    m_header->updateHeader(photo, context.index, int(context.photoIDs.size()), zoom);
    m_header->infoButton()->setActive(inspectorShown);
    m_header->setFramingActive(framing);
}

void StageController::applyExitRequest()
{
    const qint64 request = m_model.stageExitRequest();
    // The request is a number that counts as new when it differs from the last one seen. It is
    // recorded even while the stage is closed: a change from 3 to 4 then won't close a stage
    // opened later.
    if (request == m_lastExitRequest) return;
    m_lastExitRequest = request;
    if (!isOpen()) return;
    // Ending framing restores the inspector's earlier visibility, so the inspector is hidden after
    // it. Clearing the flag as well lets close() run through in a single call.
    exitFraming();
    if (m_inspectorOpenedFromStage) {
        m_model.setInspectorVisible(false);
        m_inspectorOpenedFromStage = false;
    }
    close();
}

} // namespace borealith::shell
