#include "render/FramedPhotoExport.h"

#include "platform/signpost/Signposter.h"
#include "platform/tasks/MainThread.h"
#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/ExportSteps.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"

namespace borealith::render {

QCoro::Task<RenderedExport> renderFramedExport(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                                               framemodel::ExportConfiguration exportSettings,
                                               platform::CancellationToken token, ExportSourceLoader loadSource)
{
    const platform::SignpostScope interval = platform::Signposter::library().scoped("ExportRender");
    auto load = loadExportSource(photo, exportSettings, token, std::move(loadSource));
    QImage image = co_await std::move(load);

    platform::assertMainThread();
    std::optional<qint64> nativeEdge;
    if (exportSettings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        nativeEdge = nativeResolutionLongEdge(image, photo, configuration, QSizeF(image.size()));
    const qint64 longEdge = exportCanvasLongEdge(exportSettings, image.size(), nativeEdge);
    const QSize canvas = canvasSize(image.size(), photo, configuration, longEdge);

    auto read = sourceProperties(photo, exportSettings.metadataPolicy);
    std::optional<FrameSourceProperties> properties = co_await std::move(read);

    const view::Node content = framedCanvas(makeFramedRenderView(image, photo, configuration), canvas);
    QImage rendered;
    if (rendersInTiles(canvas)) {
        auto tiled = renderTiled(content, QSizeF(canvas), kExportTileSize, token);
        rendered = co_await std::move(tiled);
    } else {
        rendered = renderContent(content, canvas);
    }
    image = QImage(); // the decoded source is no longer needed while the file is encoded

    auto encode =
        encodeExport(std::move(rendered), exportSettings, std::move(properties), configuration.resolvedMetadata(photo),
                     framedExportFilename(photo.filename, photo.id, exportSettings.format), token);
    RenderedExport file = co_await std::move(encode);
    co_return file;
}

} // namespace borealith::render
