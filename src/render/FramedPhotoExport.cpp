#include "render/FramedPhotoExport.h"

#include "platform/signpost/Signposter.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"
#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/ExportSteps.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"

namespace borealith::render {

namespace {

// The photo at the size the export draws it, when the loader can decode it so and the canvas
// does not depend on the decoded pixels (the photo's own size does).
QCoro::Task<std::optional<platform::ImageSource::DrawnImage>>
loadDrawnSource(const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                const framemodel::ExportConfiguration& exportSettings, platform::CancellationToken token,
                const DrawnExportSourceLoader& loadDrawn)
{
    if (!loadDrawn || exportSettings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        co_return std::nullopt;
    platform::ImageSource::DrawnSizeFor drawnSize = [photo, configuration,
                                                     exportSettings](QSize source) -> std::optional<QSize> {
        const QSize canvas = canvasSize(source, photo, configuration, exportCanvasLongEdge(exportSettings, source));
        return drawnPhotoPixels(source, photo, configuration, canvas);
    };
    auto load = loadDrawn(photo, std::move(drawnSize), token);
    std::optional<platform::ImageSource::DrawnImage> drawn = co_await std::move(load);
    co_return drawn;
}

// Lays the frame out and paints it; any thread.
QImage paintFramed(const QImage& image, QSize sourceSize, const photo::PhotoAsset& photo,
                   const framemodel::FrameConfiguration& configuration,
                   const framemodel::ExportConfiguration& exportSettings, const platform::CancellationToken& token)
{
    std::optional<qint64> nativeEdge;
    if (exportSettings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        nativeEdge = nativeResolutionLongEdge(image, photo, configuration, QSizeF(sourceSize));
    const qint64 longEdge = exportCanvasLongEdge(exportSettings, sourceSize, nativeEdge);
    const QSize canvas = canvasSize(sourceSize, photo, configuration, longEdge);
    const view::Node content = framedCanvas(makeFramedRenderView(image, photo, configuration), canvas);
    token.throwIfCancelled();
    if (rendersInTiles(canvas)) return renderTiledNow(content, QSizeF(canvas), kExportTileSize, token);
    return renderContent(content, canvas);
}

} // namespace

QCoro::Task<RenderedExport> renderFramedExport(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                                               framemodel::ExportConfiguration exportSettings,
                                               platform::CancellationToken token, ExportSourceLoader loadSource,
                                               DrawnExportSourceLoader loadDrawn)
{
    const platform::SignpostScope interval = platform::Signposter::library().scoped("ExportRender");
    QImage image;
    QSize sourceSize;
    auto loadAtDrawnSize = loadDrawnSource(photo, configuration, exportSettings, token, loadDrawn);
    std::optional<platform::ImageSource::DrawnImage> drawn = co_await std::move(loadAtDrawnSize);
    if (drawn) {
        image = std::move(drawn->image);
        sourceSize = drawn->sourceSize;
        drawn.reset();
    } else {
        auto load = loadExportSource(photo, exportSettings, token, std::move(loadSource));
        image = co_await std::move(load);
        sourceSize = image.size();
    }
    token.throwIfCancelled();

    auto read = sourceProperties(photo, exportSettings.metadataPolicy);
    // Painted on a batch thread, so the window stays responsive while several photos render; the
    // decoded source goes with the job and is gone before the file is encoded.
    auto paint = [image = std::move(image), sourceSize, photo, configuration, exportSettings, token] {
        return paintFramed(image, sourceSize, photo, configuration, exportSettings, token);
    };
    auto painting = platform::awaitJob(platform::BatchPool::shared(), paint, token);
    QImage rendered = co_await std::move(painting);
    std::optional<FrameSourceProperties> properties = co_await std::move(read);

    auto encode =
        encodeExport(std::move(rendered), exportSettings, std::move(properties), configuration.resolvedMetadata(photo),
                     framedExportFilename(photo.filename, photo.id, exportSettings.format), token);
    RenderedExport file = co_await std::move(encode);
    co_return file;
}

} // namespace borealith::render
