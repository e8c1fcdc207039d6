/*
 * Loads the decoded source for an export, and encodes a finished image into bytes with a content
 * type and filename. Loading derives the decode size from the settings and the recorded photo
 * size, then awaits the supplied loader. If no usable image comes back, it examines the file on
 * the shared pool and throws an error carrying the cause, so a returned image is never null.
 */
#include "render/ExportSteps.h"

#include "render/ExportFileNaming.h"
#include "render/ExportSizing.h"
#include "render/FrameRenderError.h"
#include "platform/imageio/ImageSource.h"
#include "platform/imageio/SourceProblem.h"
#include "platform/tasks/AwaitJob.h"

namespace borealith::render {

QCoro::Task<QImage> loadExportSource(photo::PhotoAsset photo, framemodel::ExportConfiguration exportSettings,
                                     platform::CancellationToken token, ExportSourceLoader loadSource)
{
    // No decoder reads so many pixels: say so, rather than blame the folder's permissions.
    if (double(photo.metadata.pixelWidth) * double(photo.metadata.pixelHeight) >
        double(platform::ImageSource::maximumSourcePixels))
        throw FrameRenderError::unreadableSource(photo.filename, platform::ImageSource::SourceProblem::tooLarge);
    const qint64 target = exportSourceTarget(exportSettings, photo.metadata.pixelWidth, photo.metadata.pixelHeight);
    const int decodeSize = int(exportDecodeSize(target));
    std::optional<QImage> image;
    // Calling an empty std::function would throw bad_function_call; without a loader the image
    // stays empty and takes the failure path below.
    if (loadSource) {
        auto load = loadSource(photo, decodeSize, token);
        image = co_await std::move(load);
    }
    // Comes before the image is looked at, so a cancelled export ends as cancelled even if the
    // load came back empty, and no time goes into diagnosing the file.
    token.throwIfCancelled();
    if (image && !image->isNull()) co_return std::move(*image);
    // The diagnosis below needs a file to open, so a photo without one gets the general error.
    if (!photo.fileURL) throw FrameRenderError(FrameRenderError::Case::sourceUnavailable);
    // The loader only says that it failed: the file says why, for the notice that names it.
    auto diagnose = [path = photo.filePath()] { return platform::ImageSource::diagnoseSourceProblem(path); };
    auto diagnosing = platform::awaitJob(platform::SerialExecutor::sharedPool(), diagnose, token);
    const platform::ImageSource::SourceProblem problem = co_await std::move(diagnosing);
    throw FrameRenderError::unreadableSource(photo.filename, problem);
}

QCoro::Task<RenderedExport> encodeExport(QImage image, framemodel::ExportConfiguration exportSettings,
                                         std::optional<FrameSourceProperties> sourceProperties,
                                         framemodel::ResolvedFrameMetadata metadata, QString filename,
                                         platform::CancellationToken token)
{
    FrameEncodingRequest request;
    // Moved, so this coroutine's own parameter keeps no second reference to the pixels while the
    // encoder is awaited.
    request.outputImage = std::move(image);
    request.format = exportSettings.format;
    request.quality = exportSettings.quality;
    request.metadataPolicy = exportSettings.metadataPolicy;
    request.sourceProperties = std::move(sourceProperties);
    request.metadata = std::move(metadata);
    auto encode = FrameImageEncoder::shared().encode(std::move(request), token);
    QByteArray data = co_await std::move(encode);
    co_return RenderedExport{std::move(data), exportContentType(exportSettings.format), std::move(filename)};
}

} // namespace borealith::render
