/*
 * Hands thumbnail requests from tiles to the shared PhotoImageLoader, always for the thumbnail
 * kind of resource.
 */
#include "browser/tiles/TileImageSource.h"

#include "imaging/PhotoImageLoader.h"

namespace borealith::browser {

namespace {

class LoaderThumbnails final : public TileImageSource {
public:
    QCoro::Task<std::optional<QImage>> thumbnail(photo::PhotoAsset photo, int pixelSize,
                                                 imaging::PhotoImageLoadPriority priority,
                                                 platform::CancellationToken token) override
    {
        return imaging::PhotoImageLoader::shared().image(
            std::move(photo), pixelSize, imaging::PhotoResourceKind::thumbnail, priority, true, std::move(token));
    }
};

} // namespace

TileImageSource& TileImageSource::standard()
{
    // Created on the first call and kept until the program ends, so the plain pointer in
    // TileEnvironment stays valid.
    static LoaderThumbnails source;
    return source;
}

} // namespace borealith::browser
