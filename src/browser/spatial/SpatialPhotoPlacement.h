#pragma once

// One tile of the free canvas: a photo and the frame it occupies on the plane.

#include <QRectF>
#include <QString>
#include <QUuid>

namespace borealith::browser {

struct SpatialPhotoPlacement {
    QString id; // the photo id's upper-case UUID text; the tile renderer's key
    QUuid photoID;
    int photoIndex = 0; // position in the photo list the layout was computed for
    QRectF frame; // on the plane

    friend bool operator==(const SpatialPhotoPlacement&, const SpatialPhotoPlacement&) = default;
};

} // namespace borealith::browser
