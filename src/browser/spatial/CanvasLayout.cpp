/*
 * Places photos in two passes over the ids. The first measures tiles with stored centres and
 * counts the photos lacking one, because the new block's size and position depend on both. The
 * second emits placements in photo order, filling the block row by row.
 */
#include "browser/spatial/CanvasLayout.h"

#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace borealith::browser {

namespace {

double canvasRatio(const std::vector<double>& ratios, std::size_t index)
{
    if (index >= ratios.size()) return 1.5;
    const double ratio = ratios[index];
    if (!std::isfinite(ratio) || ratio <= 0) return 1.5;
    return std::clamp(ratio, 0.2, 5.0);
}

QRectF tileCenteredOn(double x, double y, QSizeF size)
{
    return QRectF(x - size.width() / 2, y - size.height() / 2, size.width(), size.height());
}

} // namespace

// The long edge gets the full size: at 210, a ratio of 1.5 gives 210 by 140 and 0.5 gives 105 by
// 210.
QSizeF spatialTileSize(double ratio, double tileSize)
{
    if (ratio >= 1) return QSizeF(tileSize, tileSize / ratio);
    return QSizeF(ratio * tileSize, tileSize);
}

std::vector<SpatialPhotoPlacement> canvasLayout(const std::vector<QUuid>& ids, const std::vector<double>& ratios,
                                                const SpatialCenters& stored, double tileSize, double gap)
{
    std::vector<SpatialPhotoPlacement> placements;
    if (ids.empty()) return placements;

    const double tile = std::isfinite(tileSize) ? std::clamp(tileSize, 64.0, 360.0) : CanvasLayoutMetrics::tileSize;
    const double spacing = !std::isfinite(gap) ? CanvasLayoutMetrics::gap : std::min(std::max(gap, 0.0), 240.0);
    const double columnPitch = tile + spacing;
    const double rowPitch = 0.78 * tile + spacing;

    // Photos with a stored centre keep it; the lowest of their tiles decides where new ones go.
    std::size_t missing = 0;
    // Starts at minus infinity because stored tiles may lie wholly above the origin, with negative
    // bottoms.
    double lowestBottom = -std::numeric_limits<double>::infinity();
    bool anyStored = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto center = stored.constFind(ids[i]);
        if (center == stored.constEnd()) {
            ++missing;
            continue;
        }
        anyStored = true;
        const QSizeF size = spatialTileSize(canvasRatio(ratios, i), tile);
        lowestBottom = std::max(lowestBottom, tileCenteredOn(center->x, center->y, size).bottom());
    }

    // Five missing photos give 3 columns and 2 rows. The minimum of 1 keeps the divisions by
    // columns valid when none is missing.
    const auto columns = std::max<std::size_t>(1, std::size_t(std::ceil(std::sqrt(double(missing)))));
    const auto rows = std::max<std::size_t>(1, (missing + columns - 1) / columns);
    // Half the full tile is added because y is a centre, so even the tallest new tile clears the
    // lowest stored one by the spacing. With nothing stored, two rows at the default sizes sit at
    // -105.9 and 105.9.
    const double firstRowY = anyStored ? lowestBottom + spacing + tile / 2 : -(double(rows) - 1) / 2 * rowPitch;

    placements.reserve(ids.size());
    std::size_t missingNumber = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QSizeF size = spatialTileSize(canvasRatio(ratios, i), tile);
        double x = 0;
        double y = 0;
        if (const auto center = stored.constFind(ids[i]); center != stored.constEnd()) {
            x = center->x;
            y = center->y;
        } else {
            const std::size_t column = missingNumber % columns;
            const std::size_t row = missingNumber / columns;
            // Three columns at the default pitch of 258 are centred on -258, 0 and 258; a short
            // last row fills from the left.
            x = (double(column) - (double(columns) - 1) / 2) * columnPitch;
            y = double(row) * rowPitch + firstRowY;
            ++missingNumber;
        }
        placements.push_back({platform::json::uuidString(ids[i]), ids[i], int(i), tileCenteredOn(x, y, size)});
    }
    return placements;
}

} // namespace borealith::browser
