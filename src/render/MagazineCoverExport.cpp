/*
 * Turns one photo into an encoded magazine cover file, as a coroutine that suspends at each slow
 * step. Loading comes first because the decoded image's size helps fix the canvas's long edge; the
 * source's properties are read next, then the cover is painted on a batch thread and the result
 * encoded. The cancellation token goes to loading, painting and encoding, and a missing cover
 * builder ends the export as a render failure.
 */
#include "platform/signpost/Signposter.h"
#include "platform/tasks/BatchPool.h"
#include "platform/tasks/MainThread.h"
#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/ExportSteps.h"
#include "render/FrameRenderError.h"
#include "render/FramedPhotoExport.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"

namespace borealith::render {

// Arguments are taken by value, so the coroutine frame owns them across suspensions.
// `configuration` supplies only the resolved metadata; the cover's look comes from `magazine`.
QCoro::Task<RenderedExport> renderMagazineExport(photo::PhotoAsset photo, framemodel::MagazineConfiguration magazine,
                                                 framemodel::FrameConfiguration configuration,
                                                 framemodel::ExportConfiguration exportSettings,
                                                 platform::CancellationToken token, ExportSourceLoader loadSource)
{
    const platform::SignpostScope interval = platform::Signposter::library().scoped("ExportRender");
    auto load = loadExportSource(photo, exportSettings, token, std::move(loadSource));
    const QImage image = co_await std::move(load);
    platform::assertMainThread();

    const qint64 longEdge = exportCanvasLongEdge(exportSettings, image.size());
    const QSize cover = magazineCoverSize(magazine.outputRatio, longEdge);
    auto read = sourceProperties(photo, exportSettings.metadataPolicy);
    std::optional<FrameSourceProperties> properties = co_await std::move(read);

    // Covers are drawn in one pass whatever their size, on a batch thread, so the window keeps taking
    // input while a large cover draws.
    auto paint = [image, photo, magazine, cover] {
        const std::optional<view::Node> content = makeMagazineRenderView(image, photo, magazine);
        if (!content) throw FrameRenderError(FrameRenderError::Case::renderFailed);
        return renderContent(framedCanvas(*content, cover), cover);
    };
    // The job captured copies, so it refers to none of this coroutine's locals from the other
    // thread.
    auto painting = platform::awaitJob(platform::BatchPool::shared(), paint, token);
    QImage rendered = co_await std::move(painting);

    auto encode =
        encodeExport(std::move(rendered), exportSettings, std::move(properties), configuration.resolvedMetadata(photo),
                     magazineExportFilename(photo.filename, photo.id, exportSettings.format), token);
    RenderedExport file = co_await std::move(encode);
    co_return file;
}

} // namespace borealith::render
