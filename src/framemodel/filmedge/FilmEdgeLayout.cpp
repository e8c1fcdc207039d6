/*
 * Chooses the strip's orientation from the photo, then derives its geometry from the format
 * tables. Lengths and rectangles are worked out in unrotated film millimetres, and orientation
 * enters only in the aspect ratio and the mapping to the view. The transform and viewRect must
 * describe the same quarter turn, or parts placed by one would drift from those placed by the
 * other.
 */
#include "framemodel/filmedge/FilmEdgeLayout.h"

#include <algorithm>
#include <cmath>

namespace borealith::framemodel {

namespace {

// The unexposed film before the frame window; for 135 film at least the gap between frames.
double leadIn(FilmEdgeFormat format)
{
    const auto& kind = kindMeasures(format);
    // With the present table the minimum of 4.55 wins for each 135 format, as the widest gap is
    // 4.25.
    return is135(format) ? std::max(kind.minimumLeadIn, frameGap(format)) : kind.minimumLeadIn;
}

} // namespace

FilmEdgeLayout FilmEdgeLayout::make(FilmEdgeFormat format, bool showsBackground, double photoAspectRatio)
{
    bool vertical = false;
    switch (format) {
    case FilmEdgeFormat::f135Half:
    case FilmEdgeFormat::f645:
        // Upright native frame: a landscape, square or unknown photo turns the strip.
        vertical = !(photoAspectRatio < 1);
        break;
    // A square frame gains nothing from turning.
    case FilmEdgeFormat::f66: vertical = false; break;
    default:
        vertical = photoAspectRatio < 1; // NaN compares false: horizontal
        break;
    }
    return FilmEdgeLayout{format, vertical, showsBackground};
}

double FilmEdgeLayout::segmentLength() const
{
    const auto& kind = kindMeasures(format);
    // For f135 the segment is 36.25 + 2 × 4.55 = 45.35 mm. The 120 spacing of 15.86 is likewise
    // twice its lead-in of 7.93, which centres the window.
    double spacing = is135(format) ? 2 * leadIn(format) : kind.segmentSpacing120;
    return frameLength(format) + spacing;
}

double FilmEdgeLayout::acrossExtent() const
{
    return filmWidth(format) + (showsBackground ? backgroundMargin(format) : 0);
}

double FilmEdgeLayout::aspectRatio() const
{
    double along = segmentLength();
    double across = acrossExtent();
    return isVertical ? across / along : along / across;
}

QRectF FilmEdgeLayout::frameWindowRect() const
{
    const auto& kind = kindMeasures(format);
    double height = row(format).frameHeight;
    // Centred across the film: f135 gives (35 − 24.3) / 2 = 5.35, or 7.8 with the background
    // margin above it.
    double y = (kind.filmWidth - height) / 2 + (showsBackground ? kind.marginPerEdge : 0);
    return QRectF(leadIn(format), y, frameLength(format), height);
}

std::vector<QRectF> FilmEdgeLayout::perforationRects() const
{
    std::vector<QRectF> holes;
    const auto& kind = kindMeasures(format);
    if (!is135(format)) return holes;
    const double length = segmentLength();
    const double pitch = kind.perforationPitch;
    const double shift = showsBackground ? kind.marginPerEdge : 0;
    // Holes are centred on half pitches either side of the segment's middle.
    const int n = int(std::ceil(length / pitch));
    // The range deliberately overshoots both ends; the overlap test below drops holes wholly
    // outside and keeps those cut by an end. For f135, i runs from -10 to 9 and -5 to 4 survive,
    // giving ten holes per row.
    for (int i = -n; i * pitch <= length; ++i) {
        double x = (i + 0.5) * pitch + length / 2 - kind.perforationWidth / 2;
        if (!(x + kind.perforationWidth > 0 && x < length)) continue;
        holes.emplace_back(x, kind.perforationTopRowY + shift, kind.perforationWidth, kind.perforationHeight);
        holes.emplace_back(x, kind.perforationBottomRowY + shift, kind.perforationWidth, kind.perforationHeight);
    }
    return holes;
}

double FilmEdgeLayout::viewScale(const QSizeF& viewSize) const
{
    // The strip's length lies along the view's height when vertical.
    return (isVertical ? viewSize.height() : viewSize.width()) / segmentLength();
}

QTransform FilmEdgeLayout::filmToViewTransform(const QSizeF& viewSize) const
{
    double s = viewScale(viewSize);
    if (!isVertical) return QTransform::fromScale(s, s);
    // (x, y) → ((W − y)·s, x·s): along-film x becomes view y, the film's top edge lies on the right.
    return QTransform(0, s, -s, 0, acrossExtent() * s, 0);
}

QRectF FilmEdgeLayout::viewRect(const QRectF& filmRect, const QSizeF& viewSize) const
{
    double s = viewScale(viewSize);
    if (!isVertical) return QRectF(filmRect.x() * s, filmRect.y() * s, filmRect.width() * s, filmRect.height() * s);
    double w = acrossExtent();
    // The film's bottom edge becomes the left side, and width and height swap. On 135 film without
    // background, the top holes (y 2.0 to 4.8) start at 35 − 4.8 = 30.2, near the right.
    return QRectF((w - filmRect.bottom()) * s, filmRect.left() * s, filmRect.height() * s, filmRect.width() * s);
}

} // namespace borealith::framemodel
