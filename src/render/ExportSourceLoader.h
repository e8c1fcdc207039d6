#pragma once

// How an export gets its decoded photo: the longer side at most the decode size, upright, or
// none when the photo cannot be loaded. The standard loader goes through the image loader's
// export-image broker; tests and benchmarks hand in their own.

#include "photo/PhotoAsset.h"
#include "platform/imageio/ImageSource.h"
#include "platform/tasks/CancellationToken.h"

#include <QImage>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace borealith::render {

using ExportSourceLoader = std::function<QCoro::Task<std::optional<QImage>>(photo::PhotoAsset photo, int decodeSize,
                                                                            platform::CancellationToken token)>;

// How an export gets its photo decoded straight at the size it is drawn at: `drawnSize` (called
// on a worker thread) is handed the photo's upright size and answers the size it needs; none
// when it declines or the photo cannot be decoded that way, and the export then loads it whole.
// With `rowFed`, for a composition that reads the photo only where it draws it, the photo may
// come as a row-fed image decoded as its rows are drawn (platform/memory/RowFedImage.h).
using DrawnExportSourceLoader = std::function<QCoro::Task<std::optional<platform::ImageSource::DrawnImage>>(
    photo::PhotoAsset photo, platform::ImageSource::DrawnSizeFor drawnSize, platform::CancellationToken token,
    bool rowFed)>;

// The shared image loader's export images: one attempt, 30 seconds, user-initiated priority,
// keyed by the photo's identity and "pixels-" with the decode size. Main thread.
ExportSourceLoader standardExportSourceLoader();

} // namespace borealith::render
