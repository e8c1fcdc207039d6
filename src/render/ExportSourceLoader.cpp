/*
 * Wraps the shared photo image loader in a coroutine lambda that requests the export-image kind at
 * user-initiated priority, passes the cancellation token on, and returns the loaded image or none.
 */
#include "render/ExportSourceLoader.h"

#include "imaging/PhotoImageLoader.h"

namespace borealith::render {

ExportSourceLoader standardExportSourceLoader()
{
    return [](photo::PhotoAsset photo, int decodeSize,
              platform::CancellationToken token) -> QCoro::Task<std::optional<QImage>> {
        auto load = imaging::PhotoImageLoader::shared().image(
            std::move(photo), decodeSize, imaging::PhotoResourceKind::exportImage,
            imaging::PhotoImageLoadPriority::userInitiated, false, token);
        std::optional<QImage> image = co_await std::move(load);
        co_return image;
    };
}

} // namespace borealith::render
