#include "framing/ExportMemoryBudget.h"

#include "framing/FramingLibrary.h"

#include <algorithm>

namespace borealith::framing {

namespace {

constexpr qint64 kFixedPhotoBytes = qint64(64) << 20;
constexpr qint64 kBytesPerOutputPixel = 8;
constexpr qint64 kUnknownPhotoLongEdge = 6000;

} // namespace

qint64 preparedPhotoBytes(qint64 longEdge)
{
    const qint64 edge = std::max<qint64>(longEdge, 1);
    return kFixedPhotoBytes + kBytesPerOutputPixel * edge * (edge * 2 / 3);
}

qint64 largestOutputLongEdge(const framemodel::ExportConfiguration& settings, const QList<QUuid>& targets,
                             const FramingLibrary& library)
{
    if (settings.longEdge != framemodel::ExportConfiguration::kPhotoSizeLongEdge) return settings.resolvedLongEdge(0);
    qint64 largest = 0;
    for (const QUuid& id : targets) {
        const std::optional<photo::PhotoAsset> photo = library.photo(id);
        const qint64 edge = photo ? std::max(photo->metadata.pixelWidth, photo->metadata.pixelHeight) : 0;
        largest = std::max(largest, edge > 0 ? edge : kUnknownPhotoLongEdge);
    }
    return settings.resolvedLongEdge(largest);
}

int photosWithinBudget(const framemodel::ExportConfiguration& settings, const QList<QUuid>& targets,
                       const FramingLibrary& library, int cap)
{
    const qint64 fitting = kBatchMemoryBudget / preparedPhotoBytes(largestOutputLongEdge(settings, targets, library));
    return int(std::clamp<qint64>(fitting, 1, std::max(cap, 1)));
}

} // namespace borealith::framing
