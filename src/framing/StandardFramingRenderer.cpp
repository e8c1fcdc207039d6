/*
 * Connects a framing session to the image loader for previews and to the render functions for
 * exports. The constructor settles how many photos are in flight and builds two source loaders
 * over one shared decoder, which the export methods then hand to the render calls. Apart from the
 * resolution query, the methods are coroutines that pass on the result of the task they await.
 */
#include "framing/ExportMemoryBudget.h"
#include "framing/ExportSourceDecoder.h"
#include "framing/FramingRenderer.h"

#include "imaging/PhotoImageLoader.h"
#include "render/FramedPhotoExport.h"
#include "render/FramedRenderContent.h"

namespace borealith::framing {

// Zero or a negative count means no explicit choice, and photosInFlightFor() decides instead.
StandardFramingRenderer::StandardFramingRenderer(int photosInFlight)
{
    m_photosInFlight = photosInFlight > 0 ? photosInFlight : photosInFlightFor();
    auto decoder = std::make_shared<ExportSourceDecoder>(m_photosInFlight);
    // This loader takes a copy of the pointer and the next one moves it away, so the order of the
    // two lines matters. Both loaders end up with the same decoder, created with a single count
    // for the two of them.
    m_loadSource = ExportSourceDecoder::loader(decoder);
    m_loadDrawnSource = ExportSourceDecoder::drawnLoader(std::move(decoder));
}

StandardFramingRenderer& StandardFramingRenderer::shared()
{
    // Created on first use and never deleted, so no destructor runs at program exit while a task
    // may still refer to it.
    static auto* renderer = new StandardFramingRenderer();
    return *renderer;
}

// The photo and token are taken by value and live in the coroutine's frame, so the caller's own
// objects may go away while the load is suspended.
QCoro::Task<std::optional<QImage>> StandardFramingRenderer::previewImage(photo::PhotoAsset photo, int pixelSize,
                                                                         platform::CancellationToken token)
{
    auto load =
        imaging::PhotoImageLoader::shared().image(std::move(photo), pixelSize, imaging::PhotoResourceKind::preview,
                                                  imaging::PhotoImageLoadPriority::userInitiated, false, token);
    std::optional<QImage> image = co_await std::move(load);
    co_return image;
}

QCoro::Task<render::RenderedExport>
StandardFramingRenderer::renderFramed(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                                      framemodel::ExportConfiguration exportSettings, platform::CancellationToken token,
                                      std::shared_ptr<render::ExportFootprint> footprint)
{
    // The framed export is the one that also receives the drawn-source loader and a footprint; the
    // sequence and magazine exports pass just m_loadSource.
    auto job = render::renderFramedExport(std::move(photo), std::move(configuration), exportSettings, token,
                                          m_loadSource, m_loadDrawnSource, std::move(footprint));
    render::RenderedExport file = co_await std::move(job);
    co_return file;
}

QCoro::Task<QList<render::RenderedExport>> StandardFramingRenderer::renderSequence(
    photo::PhotoAsset photo, framemodel::FrameConfiguration configuration, framemodel::SequenceConfiguration sequence,
    framemodel::ExportConfiguration exportSettings, platform::CancellationToken token)
{
    auto job = render::renderSequenceExports(std::move(photo), std::move(configuration), std::move(sequence),
                                             exportSettings, token, m_loadSource);
    QList<render::RenderedExport> files = co_await std::move(job);
    co_return files;
}

QCoro::Task<render::RenderedExport> StandardFramingRenderer::renderMagazine(
    photo::PhotoAsset photo, framemodel::MagazineConfiguration magazine, framemodel::FrameConfiguration configuration,
    framemodel::ExportConfiguration exportSettings, platform::CancellationToken token)
{
    auto job = render::renderMagazineExport(std::move(photo), std::move(magazine), std::move(configuration),
                                            exportSettings, token, m_loadSource);
    render::RenderedExport file = co_await std::move(job);
    co_return file;
}

std::optional<qint64>
StandardFramingRenderer::nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                                  const framemodel::FrameConfiguration& configuration,
                                                  QSizeF sourceSize)
{
    return render::nativeResolutionLongEdge(image, photo, configuration, sourceSize);
}

} // namespace borealith::framing
