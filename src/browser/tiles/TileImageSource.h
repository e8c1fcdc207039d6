#pragma once

// Where tiles get their thumbnails: the thumbnail cache (memory, then disk) first, else a decode
// of the photo's file through the thumbnail broker, whose result goes back into the cache. The
// standard source is the image loader's; tests give tiles a source of their own.

#include "imaging/PhotoImageLoadPriority.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"

#include <QImage>

#include <qcoro/qcorotask.h>

#include <optional>

namespace borealith::browser {

class TileImageSource {
public:
    virtual ~TileImageSource() = default;

    // An image of the photo no larger than `pixelSize` on its long edge, or nothing. Called on
    // the main thread; decoding happens off it. Resumes on the main thread.
    virtual QCoro::Task<std::optional<QImage>> thumbnail(photo::PhotoAsset photo, int pixelSize,
                                                         imaging::PhotoImageLoadPriority priority,
                                                         platform::CancellationToken token) = 0;

    // The image loader's thumbnails.
    static TileImageSource& standard();
};

} // namespace borealith::browser
