#pragma once

// The batch the probe's export phase runs (with "-BorealithPerfExportPhotos N"): generated 24-megapixel photos framed and exported
// through the app's own renderer and export pipeline, on the window's main thread, while the
// probe scrolls and clicks. The photos are drawn once into "<caches>/PerfExport-v1-<count>" and
// reused; each run writes into a temporary folder of its own that goes when the batch does.
// Main thread only.

#include "platform/launch/LaunchArguments.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

namespace borealith::perf {

inline constexpr QSize kPerfExportPhotoSize{6000, 4000};
// The launch argument that asks for the export phase, followed by the number of photos.
inline constexpr const char* kPerfExportPhotosFlag = platform::launch::perfExportPhotos;

class PerfExportBatch {
public:
    PerfExportBatch();
    ~PerfExportBatch();
    PerfExportBatch(const PerfExportBatch&) = delete;
    PerfExportBatch& operator=(const PerfExportBatch&) = delete;

    // Draws the photos that are missing (on worker threads); their paths, empty when they could
    // not be written.
    static QCoro::Task<QStringList> preparePhotos(int count);

    // Starts exporting `photos` framed with the strap template at 3840 pixels, JPEG 0.92;
    // false when the batch cannot start.
    bool start(const QStringList& photos);
    bool isRunning() const;
    // The photos whose files have been written so far, and the notice the batch ended with.
    int writtenPhotos() const;
    QString notice() const;

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};

} // namespace borealith::perf
