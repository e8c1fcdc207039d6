#pragma once

// Where a contact sheet's frame images come from, through the image loader: small preview
// thumbnails (480 pixels) shared with the library's own thumbnail cache, and export images at
// the page's frame size, loaded past the cache. Main thread; never fail (none instead).

#include "imaging/PhotoImageLoader.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"

#include <QImage>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace borealith::contactsheet::ContactSheetImages {

inline constexpr int kPreviewThumbnailSize = 480;

// The photo's 480-pixel thumbnail: from the thumbnail cache, else decoded and put into it.
QCoro::Task<std::optional<QImage>> previewThumbnail(imaging::PhotoImageLoader& loader, photo::PhotoAsset photo,
                                                    platform::CancellationToken token);

// The image of the photo at sheet index `index` at `pixelSize`; none for an index outside the
// photos, a size under 1, a failed load or a cancelled token. `photos` is read before the first
// suspension only.
QCoro::Task<std::optional<QImage>> exportImage(imaging::PhotoImageLoader& loader, qint64 index,
                                               const std::vector<photo::PhotoAsset>& photos, int pixelSize,
                                               platform::CancellationToken token);

} // namespace borealith::contactsheet::ContactSheetImages
