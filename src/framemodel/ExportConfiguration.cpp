/*
 * Settles the details of an image export from its settings, such as the file extension and the
 * pixel length of the long edge, and moves those settings to and from JSON.
 */
#include "framemodel/ExportConfiguration.h"

#include "platform/json/StrictJson.h"

#include <algorithm>

namespace borealith::framemodel {

bool supportsQuality(ExportFormat format)
{
    return format == ExportFormat::jpeg || format == ExportFormat::heic;
}

QString fileExtension(ExportFormat format)
{
    return rawValueOf(format).toLower();
}

qint64 ExportConfiguration::resolvedLongEdge(qint64 photoSizeLongEdge) const
{
    qint64 edge = longEdge == kCustomLongEdge ? customLongEdge
        : longEdge == kPhotoSizeLongEdge      ? photoSizeLongEdge
                                              : longEdge;
    // The clamp comes after the choice, so it bounds the photo's own size too: a 400-pixel photo
    // gives 512. A stored edge of -5 matches neither special value and also ends at 512.
    return std::clamp(edge, kMinimumExportLongEdge, kMaximumExportLongEdge);
}

void to_json(platform::json::Json& j, const ExportConfiguration& value)
{
    j = platform::json::Json{
        {"format", value.format},
        {"longEdge", value.longEdge},
        {"customLongEdge", value.customLongEdge},
        {"quality", value.quality},
        {"metadataPolicy", value.metadataPolicy},
    };
}

void from_json(const platform::json::Json& j, ExportConfiguration& value)
{
    using namespace platform::json::strict;
    // Reads into a local and assigns last, so an exception part-way leaves `value` as it was.
    ExportConfiguration read;
    read.format = j.at("format").get<ExportFormat>();
    read.longEdge = requireInteger(j, "longEdge");
    read.customLongEdge = requireInteger(j, "customLongEdge");
    read.quality = requireDouble(j, "quality");
    read.metadataPolicy = j.at("metadataPolicy").get<MetadataExportPolicy>();
    value = read;
}

} // namespace borealith::framemodel
