#pragma once

// The process-wide encoder of exported images: turns an upright rendered bitmap into file bytes
// carrying the metadata that the user's policy keeps, and reads the source photos' metadata.
// Encodes and source reads run on the worker pool, several at once: a batch keeps a few photos
// in flight, and one encode at a time would leave most cores idle while they wait for it. How
// many run at once is bounded by the photos a batch keeps in flight.

#include "framemodel/ExportFormat.h"
#include "framemodel/ResolvedFrameMetadata.h"
#include "photo/PhotoAsset.h"
#include "platform/imageio/ImageDestinationMetadata.h"
#include "platform/imageio/ImageRowSource.h"
#include "platform/tasks/CancellationToken.h"

#include <QByteArray>
#include <QImage>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <variant>

namespace borealith::render {

// The source photo's metadata as read once per export.
struct FrameSourceProperties {
    platform::imageio::SourceMetadataSnapshot values;
};

// Where source properties come from: the photo's file, or its original bytes.
struct FrameSourceFile {
    QString path;
};
using FrameSourceMetadata = std::variant<FrameSourceFile, QByteArray>;

struct FrameEncodingRequest {
    QImage outputImage; // always upright
    // Without an output image, its rows as the encoder reads them (JPEG, PNG and TIFF never hold
    // the whole image then).
    std::shared_ptr<platform::imageio::ImageRowSource> outputRows;
    framemodel::ExportFormat format = framemodel::ExportFormat::jpeg;
    double quality = 0.92;
    framemodel::MetadataExportPolicy metadataPolicy = framemodel::MetadataExportPolicy::removeLocation;
    std::optional<FrameSourceProperties> sourceProperties; // none under removeAll or when unreadable
    framemodel::ResolvedFrameMetadata metadata;

    QSize outputSize() const { return outputImage.isNull() && outputRows ? outputRows->size() : outputImage.size(); }
};

class FrameImageEncoder {
public:
    static FrameImageEncoder& shared();

    // Checks `token` on the worker, then encodes; throws FrameRenderError(encodeFailed) or
    // CancellationError.
    QCoro::Task<QByteArray> encode(FrameEncodingRequest request, platform::CancellationToken token = {});
    QCoro::Task<std::optional<FrameSourceProperties>> readSourceProperties(FrameSourceMetadata source);

    // The synchronous cores, run on a worker.
    static QByteArray encodeNow(const FrameEncodingRequest& request);
    static std::optional<FrameSourceProperties> readSourcePropertiesNow(const FrameSourceMetadata& source);

    // What the policy writes over the source's metadata; none under removeAll (the file then
    // carries no metadata at all).
    static std::optional<platform::imageio::MetadataStamp> destinationStamp(const FrameEncodingRequest& request);
};

// The source properties an export of `photo` carries under `policy`: none under removeAll
// (the source is not even opened), else read from the photo's file on a worker.
QCoro::Task<std::optional<FrameSourceProperties>> sourceProperties(photo::PhotoAsset photo,
                                                                   framemodel::MetadataExportPolicy policy);

// Seconds from a shutter text: "1/250", "1/250s", "1/250 sec", "0.5", "30s"; none for anything
// else (division by zero, more than one slash, spaces around the slash, other units).
std::optional<double> exifExposureTime(const std::optional<QString>& shutter);

// A date as the EXIF original date: local wall-clock time, "yyyy:MM:dd HH:mm:ss".
QString exifDateText(const platform::Date& date);

} // namespace borealith::render
