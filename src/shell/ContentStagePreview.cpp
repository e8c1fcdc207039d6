// The framed preview on the stage: rendered on the main thread twice per change of what the
// stage shows, a 900-pixel pass at once and a full pass (up to 2400 pixels) once edits have
// paused for 160 ms. A newer change cancels what has not run yet.

#include "shell/ContentViewController.h"

#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "shell/StagePreviewRender.h"

#include <QPointer>
#include <QTimer>

namespace borealith::shell {

void ContentViewController::requestStagePreview(framing::FramingSession& session, const photo::PhotoAsset& photo)
{
    session.updateOriginalSizeEstimate();
    const QImage& source = *session.sourceImage();
    const std::size_t key = qHashMulti(0, session.previewSignature(), source.cacheKey());
    if (m_previewKey == key) return; // the preview on screen is current
    m_previewKey = key;
    m_previewTask.cancel();
    m_previewTask = platform::CancellationToken();

    StagePreviewInputs inputs{session.mode(),    source, photo, session.configuration(), session.sequence(),
                              session.magazine()};
    const double scale = window() ? window()->devicePixelRatioF() : 2.0;
    const int target = stagePreviewTargetLongEdge(m_stage->fitRect().size(), scale);
    const platform::CancellationToken token = m_previewTask;
    QPointer self(this);
    const auto pass = [self, inputs, token](int longEdge) {
        if (!self || token.isCancelled()) return false;
        StagePreviewResult result = renderStagePreview(inputs, longEdge);
        if (!self || token.isCancelled()) return false; // a newer request owns the stage
        self->applyStagePreview(std::move(result.image), result.viewport, std::move(result.textLayers));
        return true;
    };
    QTimer::singleShot(0, this, [this, pass, target, token] {
        if (!pass(kQuickPreviewLongEdge)) return;
        QTimer::singleShot(kFullPreviewDelayMs, this, [pass, target] { pass(fullPreviewLongEdge(target)); });
    });
}

void ContentViewController::applyStagePreview(std::optional<QImage> image,
                                              std::optional<composition::FramePhotoViewport> viewport,
                                              TextLayerFrames textLayers)
{
    m_stagePhotoSlot.reset();
    if (viewport && image)
        m_stagePhotoSlot = StagePhotoSlot{*viewport, double(image->width()), double(image->height())};
    m_stageTextLayers = std::move(textLayers);
    m_stageCanvasSize = image ? QSizeF(image->size()) : QSizeF();

    applyStageOutline();
    m_stage->setOverrideImage(std::move(image));
}

void ContentViewController::applyStageOutline()
{
    // Read before deciding, so that the token follows the session's mode and cover from the
    // start.
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    const bool magazine = session && session->mode() == framemodel::EditorMode::magazine;
    const std::optional<framemodel::MagazineTextRole> selected =
        session ? std::optional(session->magazine().selectedRole) : std::nullopt;

    // While a layer is outlined the outline is the cover's selected layer: it follows the
    // selection wherever it moves (the inspector, an undo) and goes when that layer is hidden
    // or gone.
    bool keepsOutline = false;
    if (magazine && m_stageSelectedRole) {
        m_stageSelectedRole = selected;
        for (const auto& layer : session->magazine().currentLayers())
            if (layer.role == *selected && !layer.isHidden) keepsOutline = true;
    }
    if (keepsOutline) {
        const auto outline = normalizedTextLayerRect(*m_stageSelectedRole, m_stageTextLayers, m_stageCanvasSize);
        if (outline != m_stage->selectedOutline()) m_stage->setSelectedOutline(outline);
    } else {
        m_stageSelectedRole.reset();
        if (m_stage->selectedOutline()) m_stage->setSelectedOutline(std::nullopt);
    }
}

} // namespace borealith::shell
