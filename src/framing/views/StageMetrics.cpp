/*
 * Plain geometry with no state of its own. fitRect places the photo at zoom 1, and its result
 * feeds displayedRect, panForZoom and neededPixels. A zoom step takes the rect drawn so far, gets
 * a pan from panForZoom and passes it through displayedRect, which clamps it.
 */
#include "framing/views/StageMetrics.h"

#include <algorithm>
#include <cmath>

namespace borealith::framing::StageMetrics {

double clampZoom(double zoom)
{
    if (!std::isfinite(zoom)) return kMinZoom;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

QRectF fitRect(QSizeF bounds, double bottomInset, QSizeF margin, double aspect)
{
    const QRectF area = QRectF(0, 0, bounds.width(), std::max(bounds.height() - bottomInset, 1.0))
                            .adjusted(margin.width(), margin.height(), -margin.width(), -margin.height());
    // The negated test also turns away a NaN aspect. With bounds 1000 by 800, inset 100 and margin
    // 50 by 40 the area is 900 by 620, and an aspect of 1.5 gives 900 by 600.
    if (area.width() <= 0 || area.height() <= 0 || !(aspect > 0)) return {};
    QSizeF size(area.width(), area.width() / aspect);
    if (area.height() < size.height()) size = QSizeF(area.height() * aspect, area.height());
    QRectF rect(QPointF(), size);
    rect.moveCenter(area.center());
    return rect;
}

namespace {

// One axis of the displayed rect: its origin.
double placeAxis(double length, double boundsLength, double fitCenter, double center)
{
    // A shorter photo ignores the pan; a longer one keeps its origin between boundsLength - length
    // and 0, so 1600 over a view of 1000 starts between -600 and 0.
    if (length <= boundsLength) return fitCenter - length / 2;
    return std::min(0.0, std::max(boundsLength - length, center - length / 2));
}

} // namespace

Displayed displayedRect(QSizeF bounds, QRectF fit, double zoom, QPointF pan)
{
    const QSizeF size = fit.size() * zoom;
    const QPointF center = fit.center() + pan;
    const double x = placeAxis(size.width(), bounds.width(), fit.center().x(), center.x());
    const double y = placeAxis(size.height(), bounds.height(), fit.center().y(), center.y());
    const QRectF rect(QPointF(x, y), size);
    return {rect, rect.center() - fit.center()};
}

QPointF panForZoom(QRectF oldRect, QPointF anchor, QRectF fit, double zoom)
{
    if (zoom <= kFittedThreshold) return {};
    // The anchor as a fraction of the old rect; the pan below puts that same fraction of the new
    // size back under the anchor.
    const QPointF relative((anchor.x() - oldRect.x()) / std::max(oldRect.width(), 1.0),
                           (anchor.y() - oldRect.y()) / std::max(oldRect.height(), 1.0));
    const QSizeF size = fit.size() * zoom;
    return QPointF(size.width() / 2 + anchor.x() - relative.x() * size.width() - fit.center().x(),
                   size.height() / 2 + anchor.y() - relative.y() * size.height() - fit.center().y());
}

int neededPixels(QRectF fit, double deviceScale, double zoom)
{
    const double longSide = std::max(fit.width(), fit.height()) * deviceScale * zoom;
    if (!(longSide > 0)) return 0;
    // A long side of 900 points at scale 2 gives 1800, rounded up to 2048, so small zoom changes
    // ask for the same size.
    const double quantised = std::ceil(longSide / kPixelQuantum) * kPixelQuantum;
    return int(std::min<double>(quantised, kMaxPixels));
}

double aspectOf(const QImage& image)
{
    return double(image.width()) / std::max(image.height(), 1);
}

std::optional<double> aspectOf(const photo::PhotoAsset& photo)
{
    const auto width = photo.metadata.pixelWidth;
    const auto height = photo.metadata.pixelHeight;
    if (width < 1 || height < 1) return std::nullopt;
    const double ratio = double(width) / double(height);
    if (!std::isfinite(ratio)) return 1.5;
    return std::clamp(ratio, 0.1, 10.0);
}

} // namespace borealith::framing::StageMetrics
