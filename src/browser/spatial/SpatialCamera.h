#pragma once

// What part of the spatial browser's plane the user sees: the plane point at the middle of the
// view and the zoom (view points per plane unit). The plane's x grows to the right and its y
// downward, like the view's; a plane point p shows at (p − centre) × scale + viewSize / 2.
//
// A normalised camera has a finite centre within ±1e9 and a scale within 0.06 … 8. Every
// operation here is pure and answers the camera unchanged (or an empty rectangle) for input
// that is not finite, so gesture input never breaks the camera.

#include "platform/json/Json.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace borealith::browser {

struct SpatialCamera {
    static constexpr double minimumScale = 0.06;
    static constexpr double maximumScale = 8;

    double centerX = 0;
    double centerY = 0;
    double scale = 1;

    friend bool operator==(const SpatialCamera&, const SpatialCamera&) = default;

    // Non-finite centre coordinates become 0 and others stay within ±1e9; a non-finite scale
    // becomes 1 and others stay within 0.06 … 8.
    SpatialCamera normalized() const;
    // Zoomed by `factor` about `anchor` (view coordinates): the plane point under the anchor
    // stays under it.
    SpatialCamera zoomed(double factor, QPointF anchor, QSizeF viewSize) const;
    // Moved with the pointer: a delta of Δ view points moves the plane Δ on screen.
    SpatialCamera panned(QPointF delta) const;

    // The plane point shown at a view point.
    QPointF canvasPoint(QPointF viewPoint, QSizeF viewSize) const;
    // The part of the plane the view shows; empty for an empty or non-finite view.
    QRectF visibleRect(QSizeF viewSize) const;
    // Where a plane rectangle shows in the view; empty for a rectangle that is not finite or has
    // a negative size.
    QRectF viewRect(const QRectF& planeRect, QSizeF viewSize) const;

    // The "centerX,centerY,scale" text of the performance probe (0.0,0.0,1.0 at the start).
    QString signature() const;
};

// JSON: {"centerX", "centerY", "scale"}. Reading takes a missing or null centre as 0 and scale
// as 1, ignores other members and normalises; a present member that is not a number, or a
// document that is not an object, makes the camera unreadable (none).
platform::json::Json cameraJson(const SpatialCamera& camera);
std::optional<SpatialCamera> cameraFromJson(const platform::json::Json& json);

} // namespace borealith::browser
