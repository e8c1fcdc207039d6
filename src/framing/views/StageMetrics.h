#pragma once

// The stage's geometry as plain functions: where the photo sits when fitted, where it is drawn
// at a zoom and pan (the pan clamped so a photo larger than the view always covers it), the pan
// that keeps the point under an anchor in place while zooming, and the pixel size to decode for
// the screen. The stage view calls them; tests pin them.

#include "photo/PhotoAsset.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace borealith::framing::StageMetrics {

inline constexpr double kMinZoom = 1;
inline constexpr double kMaxZoom = 8;
// Above this zoom a click no longer closes and the zoom toggle goes back to fit.
inline constexpr double kZoomedThreshold = 1.01;
// At or below this zoom the pan is reset.
inline constexpr double kFittedThreshold = 1.001;
inline constexpr int kPixelQuantum = 512;
inline constexpr int kMaxPixels = 6144;

double clampZoom(double zoom);

// The rectangle the photo of `aspect` (width / height) fills at zoom 1: the view less the bottom
// inset, inset by `margin` (horizontal, vertical), the photo fitted and centred in it. The zero
// rectangle when nothing is left.
QRectF fitRect(QSizeF bounds, double bottomInset, QSizeF margin, double aspect);

struct Displayed {
    QRectF rect;
    QPointF pan; // the pan after clamping
};
// Where the photo is drawn at `zoom` and `pan` (offset of its centre from the fit rect's). On an
// axis where it is smaller than the view it is centred on the fit rect; where larger it always
// covers the view from edge to edge.
Displayed displayedRect(QSizeF bounds, QRectF fit, double zoom, QPointF pan);

// The pan (before clamping) at `zoom` that keeps the image point under `anchor` where it was in
// `oldRect`; zero at or below the fitted threshold.
QPointF panForZoom(QRectF oldRect, QPointF anchor, QRectF fit, double zoom);

// The long side to decode: the fit rect's long side in device pixels times the zoom, rounded up
// to a multiple of 512 and capped at 6144; 0 for an empty fit rect.
int neededPixels(QRectF fit, double deviceScale, double zoom);

// Width / height of an image (its height at least 1).
double aspectOf(const QImage& image);
// Width / height from the photo's metadata, clamped to 0.1…10 (1.5 when not finite); none when
// a side is unknown.
std::optional<double> aspectOf(const photo::PhotoAsset& photo);

} // namespace borealith::framing::StageMetrics
