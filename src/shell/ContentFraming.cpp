// Framing mode: a framing session for one photo or a selection, the sidebar hidden and the
// inspector shown while it lasts, the stage showing the framed preview.

#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "library/PhotoLibraryStore.h"

namespace borealith::shell {

namespace {
constexpr QSizeF kBrowsingMargin{28, 20};
constexpr double kBrowsingBottomInset = 24;
constexpr QSizeF kFramingMargin{30, 30};
// Room for the template strip, the filmstrip and the canvas bar under the photo; without them
// (the plain stage) only the browsing inset.
constexpr double kFramingBottomInset = kBrowsingBottomInset;
} // namespace

void ContentViewController::enterFraming(const QList<QUuid>& targets, const QUuid& photoID)
{
    if (!m_stage->isPresented()) {
        const QList<QUuid> context = targets.size() >= 2 ? targets : m_lastPhotoIDs;
        const int index = int(context.indexOf(photoID));
        if (index < 0) return;
        m_model.setStagePhotoID(photoID);
        layoutFloatingViews();
        std::optional<QRectF> from;
        if (auto close = stageCloseTarget(photoID)) from = close->rect; // the tile's frame, not its image
        m_stage->present({context, index}, from, std::nullopt);
        setBrowsersCovered(true);
        setStageChromeShown(true);
    } else if (targets.size() >= 2 && targets.contains(photoID)) {
        m_stage->present({targets, int(targets.indexOf(photoID))}, std::nullopt, std::nullopt);
    }

    std::shared_ptr<framing::FramingSession> session = m_makeSession(targets, photoID);
    if (!session) return;
    m_model.setFraming(session);
    m_model.stores().commandContext->setIsFraming(true);
    session->loadSourceImage();
    m_sidebarWasVisibleBeforeFraming = m_model.isSidebarVisible();
    m_inspectorWasVisibleBeforeFraming = m_model.isInspectorVisible();
    m_model.setSidebarVisible(false);
    m_model.setInspectorVisible(true);

    setStageLayout(kFramingMargin, kFramingBottomInset);
}

void ContentViewController::exitFraming()
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    session->saveDraft();
    session->detachUndoManager();
    m_previewTask.cancel();
    m_previewKey.reset();
    m_model.setFraming(nullptr);
    m_model.stores().commandContext->setIsFraming(false);
    m_stage->setComparing(false);
    m_stage->setComparisonImage(std::nullopt);
    m_stage->setOverrideImage(std::nullopt);
    setStageLayout(kBrowsingMargin, kBrowsingBottomInset);
    m_model.setSidebarVisible(m_sidebarWasVisibleBeforeFraming);
    m_model.setInspectorVisible(m_inspectorWasVisibleBeforeFraming);
}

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
    if (session->sourceImage()) requestStagePreview(*session, *photo);
}

} // namespace borealith::shell
