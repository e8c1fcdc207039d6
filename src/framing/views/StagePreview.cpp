/*
 * Renders the session's settings over a source image into one canvas. The editor mode picks the
 * composition and the canvas size, a shared render call draws it, and a probe installed around
 * that call picks up where the photo slot lies. A FrameRenderError ends in an empty result.
 */
#include "framing/views/StagePreview.h"

#include "framing/FramingSession.h"
#include "framing/views/TemplatePreviews.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"

#include <cmath>

namespace borealith::framing {

std::optional<StagePreview> renderStagePreview(const FramingSession& session, const photo::PhotoAsset& photo,
                                               const QImage& source, int longEdge)
{
    if (source.isNull() || longEdge < 1) return std::nullopt;
    StagePreview preview;
    std::optional<view::Node> content;
    if (session.mode() == framemodel::EditorMode::magazine) {
        const QSize shape = magazinePreviewSize(session.magazine().outputRatio);
        // Scales the shape so its longer side meets longEdge: 900 by 1200 at 600 becomes 450 by
        // 600. The floor of 1 keeps a very narrow side from vanishing.
        const double scale = double(longEdge) / std::max(shape.width(), shape.height());
        preview.canvas = QSize(std::max(1, int(std::ceil(shape.width() * scale))),
                               std::max(1, int(std::ceil(shape.height() * scale))));
        if (auto cover = render::makeMagazineRenderView(source, photo, session.magazine()))
            content = render::framedCanvas(*cover, preview.canvas);
    } else {
        const framemodel::FrameConfiguration& configuration = session.configuration();
        preview.canvas = render::canvasSize(source.size(), photo, configuration, longEdge);
        content = render::framedCanvas(render::makeFramedRenderView(source, photo, configuration), preview.canvas);
    }
    if (!content || preview.canvas.isEmpty()) return std::nullopt;
    composition::FramePhotoViewportProbe probe;
    try {
        // The probe has to be in place before the render call, since its viewport is read once
        // drawing is over.
        const composition::ScopedFramePhotoViewportProbe installed(&probe);
        preview.image = render::renderContent(*content, preview.canvas);
    } catch (const render::FrameRenderError&) {
        return std::nullopt;
    }
    if (session.mode() != framemodel::EditorMode::magazine) preview.viewport = probe.viewport;
    return preview;
}

} // namespace borealith::framing
