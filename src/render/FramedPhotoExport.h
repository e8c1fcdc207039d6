#pragma once

// The three export operations: one photo and its settings in, encoded files in memory out.
// Each loads the photo at a size derived from the wanted long edge, renders its composition off
// screen, and encodes it with the metadata the policy keeps. Cancellation ends them with CancellationError, which callers take as a quiet end;
// everything else is a FrameRenderError. Nothing is written anywhere: callers write the files.
//
// Call from the main thread; name the task before awaiting it:
//   auto job = renderFramedExport(photo, frame, exportSettings, token);
//   RenderedExport file = co_await std::move(job);

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"
#include "render/ExportFootprint.h"
#include "render/ExportSourceLoader.h"
#include "render/RenderedExport.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace borealith::render {

// The framed photo: "<stem>_framed.<format>", painted on a worker thread. JPEG, PNG and TIFF are
// painted a band of rows at a time as the encoder writes them; a HEIC canvas of 8000 pixels or
// more on its longer side is rendered in tiles of 4096. With `loadDrawn`, a canvas of a set long
// edge first asks for the photo decoded straight at the size it is drawn at (the canvas then
// measured from the photo's whole size), and loads it at the decode size only when that is
// declined. `footprint` (optional) hears what the photo holds as it goes.
QCoro::Task<RenderedExport> renderFramedExport(photo::PhotoAsset photo, framemodel::FrameConfiguration configuration,
                                               framemodel::ExportConfiguration exportSettings,
                                               platform::CancellationToken token = {},
                                               ExportSourceLoader loadSource = standardExportSourceLoader(),
                                               DrawnExportSourceLoader loadDrawn = {},
                                               std::shared_ptr<ExportFootprint> footprint = {});

// The cards of a sequence, "<stem>_01.<format>" onwards, all or none; the single output mode
// gives the framed photo. A cancel while the source loads ends quietly too.
QCoro::Task<QList<RenderedExport>> renderSequenceExports(photo::PhotoAsset photo,
                                                         framemodel::FrameConfiguration configuration,
                                                         framemodel::SequenceConfiguration sequence,
                                                         framemodel::ExportConfiguration exportSettings,
                                                         platform::CancellationToken token = {},
                                                         ExportSourceLoader loadSource = standardExportSourceLoader());

// The magazine cover, "<stem>_magazine.<format>", always in one pass. The frame configuration
// only brings the user's metadata corrections. Fails with renderFailed while no magazine cover
// content is installed (see MagazineRenderContent.h).
QCoro::Task<RenderedExport> renderMagazineExport(photo::PhotoAsset photo, framemodel::MagazineConfiguration magazine,
                                                 framemodel::FrameConfiguration configuration,
                                                 framemodel::ExportConfiguration exportSettings,
                                                 platform::CancellationToken token = {},
                                                 ExportSourceLoader loadSource = standardExportSourceLoader());

} // namespace borealith::render
