#include "render/FramedPhotoExport.h"

#include "platform/memory/RowFedImage.h"
#include "platform/signpost/Signposter.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"
#include "platform/tasks/CancellationError.h"
#include "render/CanvasRows.h"
#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/ExportSteps.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace borealith::render {

namespace {

// The photo at the size the export draws it, when the loader can decode it so: at the photo's
// own size, the whole photo.
QCoro::Task<std::optional<platform::ImageSource::DrawnImage>>
loadDrawnSource(const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                const framemodel::ExportConfiguration& exportSettings, platform::CancellationToken token,
                const DrawnExportSourceLoader& loadDrawn)
{
    if (!loadDrawn) co_return std::nullopt;
    // A composition that reads the whole photo (a blurred backdrop), and HEIC, which encodes the
    // canvas whole, hold the photo whole anyway: at its own size, in the fewest bytes, decoded as
    // the export always decoded it.
    const bool rowFed = exportSettings.format != framemodel::ExportFormat::heic &&
        framedCanvasReadsPhotoOnlyAsDrawn(photo, configuration);
    platform::ImageSource::DrawnSizeFor drawnSize;
    if (exportSettings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge) {
        if (!rowFed) co_return std::nullopt;
        drawnSize = [](QSize source) -> std::optional<QSize> {
            if (std::max(source.width(), source.height()) > kMaximumOutputLongEdge) return std::nullopt;
            return source;
        };
    } else {
        drawnSize = [photo, configuration, exportSettings](QSize source) -> std::optional<QSize> {
            const QSize canvas = canvasSize(source, photo, configuration, exportCanvasLongEdge(exportSettings, source));
            return drawnPhotoPixels(source, photo, configuration, canvas);
        };
    }
    auto load = loadDrawn(photo, std::move(drawnSize), token, rowFed);
    std::optional<platform::ImageSource::DrawnImage> drawn = co_await std::move(load);
    co_return drawn;
}

// What the framed canvas is made of, laid out and sized on the painting thread.
struct FramedCanvas {
    view::Node content;
    QSize size;
};

FramedCanvas framedCanvasOf(const QImage& image, QSize sourceSize, const photo::PhotoAsset& photo,
                            const framemodel::FrameConfiguration& configuration,
                            const framemodel::ExportConfiguration& exportSettings)
{
    std::optional<qint64> nativeEdge;
    if (exportSettings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        nativeEdge = nativeResolutionLongEdge(image, photo, configuration, QSizeF(sourceSize));
    const qint64 longEdge = exportCanvasLongEdge(exportSettings, sourceSize, nativeEdge);
    const QSize canvas = canvasSize(sourceSize, photo, configuration, longEdge);
    return {framedCanvas(makeFramedRenderView(image, photo, configuration), canvas), canvas};
}

// What the encoder reads while it writes a file a band of rows at a time: two strips of 128 rows
// of three bytes a pixel, and the file growing to about a byte a pixel.
qint64 bandedEncoderBytes(QSize canvas)
{
    return qint64(canvas.width()) * (2 * 128 * 3) + qint64(canvas.width()) * canvas.height();
}

// Paints the framed canvas and encodes it; any thread. JPEG, PNG and TIFF are painted a band of
// rows at a time as the encoder reads them, so the whole canvas never exists; HEIC needs it whole.
QByteArray paintAndEncode(QImage image, QSize sourceSize, const photo::PhotoAsset& photo,
                          const framemodel::FrameConfiguration& configuration,
                          const framemodel::ExportConfiguration& exportSettings, FrameEncodingRequest request,
                          const platform::CancellationToken& token, const std::shared_ptr<ExportFootprint>& footprint)
{
    const auto photoFailed = [&photo] {
        return FrameRenderError::unreadableSource(photo.filename, platform::ImageSource::SourceProblem::damaged);
    };
    const std::shared_ptr<const std::atomic<qint64>> residency = platform::rowFedResidency(image);
    ExportFootprint::Held source(footprint, ExportFootprint::Part::source,
                                 residency ? residency->load() : image.sizeInBytes());
    FramedCanvas canvas;
    try {
        canvas = framedCanvasOf(image, sourceSize, photo, configuration, exportSettings);
    } catch (const platform::RowFedImageError&) {
        throw photoFailed();
    }
    token.throwIfCancelled();
    if (exportSettings.format == framemodel::ExportFormat::heic) {
        try {
            // Painted whole: the photo's rows are all made first.
            platform::ensureAllRows(image);
            image = QImage();
            if (residency) {
                source.reset();
                source = ExportFootprint::Held(footprint, ExportFootprint::Part::source, residency->load());
            }
            request.outputImage = rendersInTiles(canvas.size)
                ? renderTiledNow(canvas.content, QSizeF(canvas.size), kExportTileSize, token)
                : renderContent(canvas.content, canvas.size);
        } catch (const platform::RowFedImageError&) {
            throw photoFailed();
        }
        canvas.content = view::Node();
        source.reset();
        const ExportFootprint::Held painted(footprint, ExportFootprint::Part::canvas,
                                            request.outputImage.sizeInBytes());
        return FrameImageEncoder::encodeNow(request);
    }
    auto rows = std::make_shared<CanvasRows>(std::move(canvas.content), canvas.size, token, footprint);
    rows->holdWithContent(std::move(source));
    rows->followRowFedPhoto(image);
    image = QImage(); // the content holds the photo now
    request.outputRows = rows;
    const ExportFootprint::Held encoder(footprint, ExportFootprint::Part::encoder, bandedEncoderBytes(canvas.size));
    try {
        return FrameImageEncoder::encodeNow(request);
    } catch (const FrameRenderError&) {
        // The rows stop at a cancel, or at a photo whose data fails part way, which fails the encode.
        token.throwIfCancelled();
        if (rows->photoFailed()) throw photoFailed();
        throw;
    }
}

} // namespace

QCoro::Task<RenderedExport> renderFramedExport(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                                               framemodel::ExportConfiguration exportSettings,
                                               platform::CancellationToken token, ExportSourceLoader loadSource,
                                               DrawnExportSourceLoader loadDrawn,
                                               std::shared_ptr<ExportFootprint> footprint)
{
    const platform::SignpostScope interval = platform::Signposter::library().scoped("ExportRender");
    // Read while the photo decodes, and awaited whatever the load gives.
    auto read = sourceProperties(photo, exportSettings.metadataPolicy);
    QImage image;
    QSize sourceSize;
    std::exception_ptr loadFailure;
    try {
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
    } catch (...) {
        loadFailure = std::current_exception();
    }
    std::optional<FrameSourceProperties> properties = co_await std::move(read);
    if (loadFailure) std::rethrow_exception(loadFailure);
    token.throwIfCancelled();
    if (footprint)
        footprint->sourceLoaded(platform::isRowFed(image) ? platform::rowFedHeldBytes(image) : image.sizeInBytes());

    FrameEncodingRequest request;
    request.format = exportSettings.format;
    request.quality = exportSettings.quality;
    request.metadataPolicy = exportSettings.metadataPolicy;
    request.sourceProperties = std::move(properties);
    request.metadata = configuration.resolvedMetadata(photo);
    // Painted and encoded on a batch thread, so the window stays responsive while several photos
    // render; the decoded source goes with the job and is gone once the last row is painted.
    auto job = [image = std::move(image), sourceSize, photo, configuration, exportSettings,
                request = std::move(request), token, footprint]() mutable {
        return paintAndEncode(std::move(image), sourceSize, photo, configuration, exportSettings, std::move(request),
                              token, footprint);
    };
    auto painting = platform::awaitJob(platform::BatchPool::shared(), job, token);
    QByteArray data = co_await std::move(painting);
    co_return RenderedExport{std::move(data), exportContentType(exportSettings.format),
                             framedExportFilename(photo.filename, photo.id, exportSettings.format)};
}

} // namespace borealith::render
