#pragma once

// The steps the three export operations share: loading the source at the export's decode size
// and encoding a rendered image into a named file.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/ResolvedFrameMetadata.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"
#include "render/ExportSourceLoader.h"
#include "render/FrameImageEncoder.h"
#include "render/RenderedExport.h"

#include <QImage>

#include <qcoro/qcorotask.h>

namespace borealith::render {

// The decoded source at the export's decode size. A failed or empty load is sourceUnavailable;
// a cancelled token gives CancellationError.
QCoro::Task<QImage> loadExportSource(photo::PhotoAsset photo, framemodel::ExportConfiguration exportSettings,
                                     platform::CancellationToken token, ExportSourceLoader loadSource);

// Checks the token on the encoding worker, encodes, and names the result.
QCoro::Task<RenderedExport> encodeExport(QImage image, framemodel::ExportConfiguration exportSettings,
                                         std::optional<FrameSourceProperties> sourceProperties,
                                         framemodel::ResolvedFrameMetadata metadata, QString filename,
                                         platform::CancellationToken token);

} // namespace borealith::render
