/*
 * Converts between plane and view coordinates and turns gestures into new cameras, which are
 * returned as values while the camera asked stays as it was. The zoom and pan results pass through
 * normalized(), as does a camera read from JSON, so their bounds come from one place. The
 * rectangle functions put the scale through finiteScale themselves and answer an empty rectangle
 * when the centre is not finite.
 */
#include "browser/spatial/SpatialCamera.h"

#include "browser/spatial/SpatialPhotoCenter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

// The finite test comes first because std::clamp hands NaN back unchanged; an infinite scale also
// becomes 1, not the maximum.
double finiteScale(double scale)
{
    return std::isfinite(scale) ? std::clamp(scale, SpatialCamera::minimumScale, SpatialCamera::maximumScale) : 1.0;
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

bool isFinite(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height());
}

// The shortest decimal text that reads back as the same double, with a decimal point for whole
// numbers (1.0, not 1).
QString decimalText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // "inf" and "nan" get no ".0".
    if (std::isfinite(value) && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

// An empty result comes only together with `readable` set to false. The flag is never set back to
// true here, so one flag can collect the outcome of several reads.
std::optional<double> numberMember(const platform::json::Json& json, const char* key, double absent, bool& readable)
{
    const auto member = json.find(key);
    if (member == json.end() || member->is_null()) return absent;
    if (!member->is_number()) {
        readable = false;
        return std::nullopt;
    }
    return member->get<double>();
}

} // namespace

SpatialCamera SpatialCamera::normalized() const
{
    return {storableCenterCoordinate(centerX), storableCenterCoordinate(centerY), finiteScale(scale)};
}

SpatialCamera SpatialCamera::zoomed(double factor, QPointF anchor, QSizeF viewSize) const
{
    if (!std::isfinite(factor) || factor <= 0 || !isFinite(anchor) || !isFinite(viewSize)) return *this;
    if (!std::isfinite(centerX) || !std::isfinite(centerY)) return *this;
    if (viewSize.width() <= 0 || viewSize.height() <= 0) return *this;
    const double from = finiteScale(scale);
    // Clamped before the centre is worked out: at a zoom limit `to` equals `from`, the two terms
    // below cancel and the centre stays put.
    const double to = std::clamp(factor * from, minimumScale, maximumScale);
    const double dx = anchor.x() - viewSize.width() / 2;
    const double dy = anchor.y() - viewSize.height() / 2;
    // The anchor's offset from the view's middle covers dx / from plane units before and dx / to
    // after; the centre takes up the difference. In a view 800 wide, centre 0, scale 1, anchor x
    // 600 and factor 2 give dx 200 and a new centre of 200 - 100 = 100; plane point 200 then shows
    // at (200 - 100) × 2 + 400 = 600 again.
    return SpatialCamera{centerX + dx / from - dx / to, centerY + dy / from - dy / to, to}.normalized();
}

SpatialCamera SpatialCamera::panned(QPointF delta) const
{
    if (!isFinite(delta)) return *this;
    const double s = finiteScale(scale);
    // The centre moves against the pointer: 50 points to the right at scale 2 take it 25 units
    // left.
    return SpatialCamera{centerX - delta.x() / s, centerY - delta.y() / s, s}.normalized();
}

QPointF SpatialCamera::canvasPoint(QPointF viewPoint, QSizeF viewSize) const
{
    return {(viewPoint.x() - viewSize.width() / 2) / scale + centerX,
            (viewPoint.y() - viewSize.height() / 2) / scale + centerY};
}

QRectF SpatialCamera::visibleRect(QSizeF viewSize) const
{
    const double s = finiteScale(scale);
    if (!isFinite(viewSize) || viewSize.width() <= 0 || viewSize.height() <= 0) return {};
    if (!std::isfinite(centerX) || !std::isfinite(centerY)) return {};
    const double width = viewSize.width() / s;
    const double height = viewSize.height() / s;
    // A huge finite view divided by a scale below 1 can still overflow to infinity.
    if (!std::isfinite(width) || !std::isfinite(height)) return {};
    // Only the corner is held to the plane's limit; the size is not cut.
    const double left = std::clamp(centerX - width / 2, -spatialPlaneLimit, spatialPlaneLimit);
    const double top = std::clamp(centerY - height / 2, -spatialPlaneLimit, spatialPlaneLimit);
    return QRectF(left, top, width, height);
}

QRectF SpatialCamera::viewRect(const QRectF& planeRect, QSizeF viewSize) const
{
    if (!isFinite(planeRect.topLeft()) || !isFinite(planeRect.size())) return {};
    if (planeRect.width() < 0 || planeRect.height() < 0) return {};
    if (!isFinite(viewSize) || !std::isfinite(centerX) || !std::isfinite(centerY)) return {};
    const double s = finiteScale(scale);
    return QRectF(viewSize.width() / 2 + (planeRect.left() - centerX) * s,
                  viewSize.height() / 2 + (planeRect.top() - centerY) * s, planeRect.width() * s,
                  planeRect.height() * s);
}

QString SpatialCamera::signature() const
{
    return decimalText(centerX) + QLatin1Char(',') + decimalText(centerY) + QLatin1Char(',') + decimalText(scale);
}

platform::json::Json cameraJson(const SpatialCamera& camera)
{
    return {{"centerX", camera.centerX}, {"centerY", camera.centerY}, {"scale", camera.scale}};
}

std::optional<SpatialCamera> cameraFromJson(const platform::json::Json& json)
{
    if (!json.is_object()) return std::nullopt;
    bool readable = true;
    const auto x = numberMember(json, "centerX", 0, readable);
    const auto y = numberMember(json, "centerY", 0, readable);
    const auto scale = numberMember(json, "scale", 1, readable);
    if (!readable) return std::nullopt;
    // Reading the three values is allowed here because a missing one would have cleared
    // `readable`.
    return SpatialCamera{*x, *y, *scale}.normalized();
}

} // namespace borealith::browser
