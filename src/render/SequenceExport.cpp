/*
 * Renders a sequence to encoded files in memory. Single mode hands over to the framed photo
 * export; otherwise the photo is loaded once, its geometry and metadata are worked out once, and
 * each card is painted on the batch pool and then encoded before the next begins. The files come
 * back in card order.
 */
#include "platform/signpost/Signposter.h"
#include "platform/tasks/BatchPool.h"
#include "platform/tasks/MainThread.h"
#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/ExportSteps.h"
#include "render/FrameRenderError.h"
#include "render/FramedPhotoExport.h"
#include "render/OffscreenRender.h"
#include "render/SequenceCardContent.h"

namespace borealith::render {

QCoro::Task<QList<RenderedExport>>
renderSequenceExports(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                      framemodel::SequenceConfiguration sequence, framemodel::ExportConfiguration exportSettings,
                      platform::CancellationToken token, ExportSourceLoader loadSource)
{
    const platform::SignpostScope interval = platform::Signposter::library().scoped("SequenceExport");
    // This branch returns, so the loader is moved here or in the load below, but not in both.
    if (sequence.outputMode == framemodel::SequenceOutputMode::single) {
        auto framed = renderFramedExport(photo, configuration, exportSettings, token, std::move(loadSource));
        RenderedExport file = co_await std::move(framed);
        co_return QList<RenderedExport>{std::move(file)};
    }

    // A cancel during the load ends quietly, as it does for a single framed photo.
    auto load = loadExportSource(photo, exportSettings, token, std::move(loadSource));
    const QImage image = co_await std::move(load);
    platform::assertMainThread();

    // The long edge follows the decoded image's size, so the geometry and the slices taken from it
    // refer to the pixels actually loaded.
    const qint64 cardLength = exportCanvasLongEdge(exportSettings, image.size());
    const framemodel::SequenceGeometry geometry(QSizeF(image.size()), sequence, int(cardLength));
    auto read = sourceProperties(photo, exportSettings.metadataPolicy);
    const std::optional<FrameSourceProperties> properties = co_await std::move(read);
    const framemodel::ResolvedFrameMetadata metadata = configuration.resolvedMetadata(photo);
    // Rounded to whole pixels once, so all files have the same size: 1080 × 1349.6 becomes 1080 ×
    // 1350.
    const QSize card = geometry.cardSize.toSize();
    const int count = sequence.cardCount();

    QList<RenderedExport> files;
    files.reserve(count);
    for (int index = 0; index < count; ++index) {
        // A cancel between cards throws, and the files finished so far are dropped with the list
        // instead of being returned as a partial set.
        token.throwIfCancelled();
        // Each card is laid out and painted on a batch thread, so the window keeps taking input while
        // large cards draw; the cards are still painted and encoded one after another.
        auto paint = [image, photo, configuration, sequence, geometry, index, card] {
            // The card's view tree is built inside the job too, so an error for a bad crop is
            // raised there. The captures are copies; QImage shares its pixels, so this doesn't
            // duplicate the photo for each card.
            return renderContent(sequenceCardContent(image, photo, configuration, sequence, geometry, index), card);
        };
        auto painting = platform::awaitJob(platform::BatchPool::shared(), paint, token);
        QImage rendered = co_await std::move(painting);
        auto encode = encodeExport(std::move(rendered), exportSettings, properties, metadata,
                                   sequenceCardFilename(photo.filename, photo.id, index, exportSettings.format), token);
        RenderedExport file = co_await std::move(encode);
        // Appended only after encoding has finished, so a list position equals its card index.
        files.append(std::move(file));
    }
    co_return files;
}

} // namespace borealith::render
