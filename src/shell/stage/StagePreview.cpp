// The framed preview on the stage: painted twice per change of what the stage shows, a
// 900-pixel pass at once and a full pass (up to 2400 pixels) once edits have paused for 160 ms.
// Both are painted on the painting pool, so the window keeps taking input while a slow frame is
// drawn. A newer change cancels what has not run yet, and a pass it overtook is not shown.

#include "shell/stage/StageController.h"

#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "shell/stage/StagePreviewRender.h"

#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/Sleep.h"

#include <QPointer>
#include <QWidget>

namespace borealith::shell {

namespace {

// Both passes; `apply` takes each on the main thread and answers whether the stage still wants
// the next one.
QCoro::Task<void> paintStagePreviewPasses(StagePreviewInputs inputs, int target, platform::CancellationToken token,
                                          std::function<bool(StagePreviewResult)> apply)
{
    const int passes[] = {kQuickPreviewLongEdge, fullPreviewLongEdge(target)};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass > 0) {
            // A newer request, or the stage going away, ends the pause at once.
            auto pause = platform::sleep(platform::seconds(kFullPreviewDelayMs / 1000.0), token);
            try {
                co_await std::move(pause);
            } catch (const platform::CancellationError&) {
                co_return;
            }
        }
        if (token.isCancelled()) co_return;
        const int longEdge = passes[pass];
        auto job = [inputs, longEdge] { return renderStagePreview(inputs, longEdge); };
        std::optional<StagePreviewResult> result;
        try {
            result = co_await platform::awaitJob(platform::paintingPool(), job, token);
        } catch (const platform::CancellationError&) {
            co_return;
        }
        if (token.isCancelled() || !apply(std::move(*result))) co_return;
    }
}

} // namespace

void StageController::requestPreview(framing::FramingSession& session, const photo::PhotoAsset& photo)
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
    const double scale = m_pane.window() ? m_pane.window()->devicePixelRatioF() : 2.0;
    const int target = stagePreviewTargetLongEdge(m_host->fitRect().size(), scale);
    QPointer self(this);
    auto apply = [self](StagePreviewResult result) {
        if (!self) return false;
        self->applyPreview(std::move(result.image), result.viewport, std::move(result.textLayers));
        return true;
    };
    platform::detach(paintStagePreviewPasses(std::move(inputs), target, m_previewTask, std::move(apply)));
}

void StageController::applyPreview(std::optional<QImage> image, std::optional<composition::FramePhotoViewport> viewport,
                                   TextLayerFrames textLayers)
{
    m_photoSlot.reset();
    if (viewport && image) m_photoSlot = StagePhotoSlot{*viewport, double(image->width()), double(image->height())};
    m_textLayers = std::move(textLayers);
    m_canvasSize = image ? QSizeF(image->size()) : QSizeF();

    applyOutline();
    m_host->setOverrideImage(std::move(image));
}

void StageController::applyOutline()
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
    if (magazine && m_selectedRole) {
        m_selectedRole = selected;
        for (const auto& layer : session->magazine().currentLayers())
            if (layer.role == *selected && !layer.isHidden) keepsOutline = true;
    }
    if (keepsOutline) {
        showOutline(textLayerRect(*m_selectedRole));
    } else {
        m_selectedRole.reset();
        showOutline(std::nullopt);
    }
}

} // namespace borealith::shell
