#pragma once

// How framed images are written: format, long edge, quality and the metadata policy. Stored
// beside the frame settings in recipes and drafts.

#include "framemodel/ExportFormat.h"
#include "platform/json/Json.h"

namespace borealith::framemodel {

struct ExportConfiguration {
    // Long-edge values with a meaning of their own.
    static constexpr qint64 kPhotoSizeLongEdge = 0;
    static constexpr qint64 kCustomLongEdge = -1;
    static constexpr qint64 kMinimumExportLongEdge = 512;
    static constexpr qint64 kMaximumExportLongEdge = 15000;

    ExportFormat format = ExportFormat::jpeg;
    qint64 longEdge = 3840;
    qint64 customLongEdge = 5000;
    double quality = 0.92;
    MetadataExportPolicy metadataPolicy = MetadataExportPolicy::removeLocation;

    // The long edge to export at: -1 takes the custom edge, 0 the photo's own size (which
    // only the renderer knows, so it is passed in); held between 512 and 15000 pixels.
    qint64 resolvedLongEdge(qint64 photoSizeLongEdge) const;

    friend bool operator==(const ExportConfiguration&, const ExportConfiguration&) = default;
};

void to_json(platform::json::Json& j, const ExportConfiguration& value);
void from_json(const platform::json::Json& j, ExportConfiguration& value);

} // namespace borealith::framemodel
