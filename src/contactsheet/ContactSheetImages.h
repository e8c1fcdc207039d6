#pragma once

// Where a contact sheet's frame images come from: thumbnails through the image loader and its
// thumbnail cache, decoded at the size a frame needs and never at full size. The window loads one
// thumbnail of each photo for its preview, at the size the export's frames need for the settings
// it opens with (never under 480 pixels): an export at those settings draws them from the cache
// without decoding again, one at other settings decodes (and caches) thumbnails at its own frame
// size, and a second export of the same sheet decodes nothing. Main thread; never fail (none
// instead).

#include "contactsheet/ContactSheetExport.h"
#include "imaging/PhotoImageLoader.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"

#include <QImage>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace borealith::contactsheet::ContactSheetImages {

inline constexpr int kPreviewThumbnailSize = 480;

// The photo's thumbnail at `pixelSize`: from the thumbnail cache, else decoded and put into it.
QCoro::Task<std::optional<QImage>> previewThumbnail(imaging::PhotoImageLoader& loader, photo::PhotoAsset photo,
                                                    int pixelSize, platform::CancellationToken token);

// The pixel size loaded for a frame that needs `framePixels`: at least the preview's.
int thumbnailSize(int framePixels);
// The pixel size of the frames of an export at these settings, loaded for the preview too.
int sheetThumbnailSize(const ContactSheetConfiguration& configuration);

// The image of the photo at sheet index `index`, loaded at thumbnailSize(pixelSize) and decoded
// under `decodeSlots`; none for an index outside the photos, a size under 1, a failed load or a
// cancelled token. `photos` is read before the first suspension only.
QCoro::Task<std::optional<QImage>> exportImage(imaging::PhotoImageLoader& loader, qint64 index,
                                               const std::vector<photo::PhotoAsset>& photos, int pixelSize,
                                               platform::CancellationToken token,
                                               imaging::PhotoImageLoader::DecodeSlots decodeSlots);

// The image source of one export over the sheet's photos: exportImage() with decode slots of its
// own, exportDecodesInFlight() of them.
ContactSheetExportImages exportImages(imaging::PhotoImageLoader& loader, std::vector<photo::PhotoAsset> photos);

} // namespace borealith::contactsheet::ContactSheetImages
