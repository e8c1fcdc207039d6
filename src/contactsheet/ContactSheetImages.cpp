/*
 * Loads frame images for the preview and the export through one image loader, asking for
 * thumbnails in both cases. Both sizes pass through the same lower bound, which lets an export ask
 * for the size the preview already loaded. A cancelled load ends as no image.
 */
#include "contactsheet/ContactSheetImages.h"

#include "contactsheet/ContactSheetGeometry.h"

#include <algorithm>

namespace borealith::contactsheet::ContactSheetImages {

using imaging::PhotoImageLoadPriority;
using imaging::PhotoResourceKind;

int thumbnailSize(int framePixels)
{
    return std::max(framePixels, kPreviewThumbnailSize);
}

// Six frames at a long edge of 1600 need 216 pixels and load at 480; at 16384 they need 2207 and
// load at that.
int sheetThumbnailSize(const ContactSheetConfiguration& configuration)
{
    const int f = ContactSheetRenderer::effectiveFramesPerStrip(configuration.framesPerStrip);
    return thumbnailSize(ContactSheetRenderer::thumbnailPixelSize(f, configuration.longEdge));
}

QCoro::Task<std::optional<QImage>> previewThumbnail(imaging::PhotoImageLoader& loader, photo::PhotoAsset photo,
                                                    int pixelSize, platform::CancellationToken token)
{
    auto load = loader.image(std::move(photo), pixelSize, PhotoResourceKind::thumbnail,
                             PhotoImageLoadPriority::userInitiated, true, token);
    std::optional<QImage> image = co_await std::move(load);
    // The load may finish after the cancellation, and its image is then dropped.
    if (token.isCancelled()) co_return std::nullopt;
    co_return image;
}

QCoro::Task<std::optional<QImage>> exportImage(imaging::PhotoImageLoader& loader, qint64 index,
                                               const std::vector<photo::PhotoAsset>& photos, int pixelSize,
                                               platform::CancellationToken token,
                                               imaging::PhotoImageLoader::DecodeSlots decodeSlots)
{
    // The bounds check comes before the index is cast to an unsigned type, where a negative one
    // would turn huge.
    if (index < 0 || index >= qint64(photos.size()) || pixelSize < 1 || token.isCancelled()) co_return std::nullopt;
    auto load = loader.image(photos[std::size_t(index)], thumbnailSize(pixelSize), PhotoResourceKind::thumbnail,
                             PhotoImageLoadPriority::userInitiated, true, token, std::move(decodeSlots));
    std::optional<QImage> image = co_await std::move(load);
    if (token.isCancelled()) co_return std::nullopt;
    co_return image;
}

ContactSheetExportImages exportImages(imaging::PhotoImageLoader& loader, std::vector<photo::PhotoAsset> photos)
{
    // Shared by every call of the returned function, so the limit holds across all frames of the
    // export and not for each frame alone.
    auto slots = std::make_shared<imaging::ImageIODecodeLimiter>(exportDecodesInFlight());
    return
        [&loader, photos = std::move(photos), slots](qint64 index, int pixelSize, platform::CancellationToken token) {
            // Not a coroutine itself: it hands on the task of exportImage(), which reads the
            // captured photos before it first suspends. The loader is held by reference and must
            // outlive the function and its tasks.
            return exportImage(loader, index, photos, pixelSize, token, slots);
        };
}

} // namespace borealith::contactsheet::ContactSheetImages
