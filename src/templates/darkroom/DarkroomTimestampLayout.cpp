/*
 * Derives the block in one pass in which each step needs the earlier ones: row sizes, the height
 * of the rows present, margins, width and finally the centre. Row sizes and the gap stay in
 * reference units, while the block and margins already include `s`, so a caller must scale only
 * the former.
 */
#include "templates/darkroom/DarkroomTimestampLayout.h"

#include <algorithm>

namespace borealith::templates::darkroom {

namespace {

double clamped(double v, double lo, double hi)
{
    // The argument order sends a NaN to `lo`: both comparisons are false, so min passes it on and
    // max keeps `lo`.
    return std::max(lo, std::min(v, hi));
}

// A fraction of the canvas: its fallback when unset, 0 for anything not above 0, at most 1.
double placeFraction(std::optional<double> option, double fallback)
{
    if (!option) return fallback;
    // The negated test also catches NaN.
    if (!(*option > 0)) return 0;
    return std::min(1.0, *option);
}

} // namespace

DarkroomTimestampLayout DarkroomTimestampLayout::make(const framemodel::FrameTemplateOptions& options, double s,
                                                      double W, double H, DarkroomRows rows)
{
    DarkroomTimestampLayout l;
    l.t0 = clamped(options.fontSize, 28, 180);
    l.t1 = clamped(options.detailSize > 0 ? options.detailSize : 0.5 * l.t0, 18, 100);
    l.t2 = clamped(0.78 * l.t1, 16, 82);

    const int n = rows.count();
    l.g = n >= 2 ? std::max(8.0, 0.08 * options.margin) : 0;
    double rowHeights = 0;
    if (rows.timestamp) rowHeights += 1.12 * l.t0;
    if (rows.exposure) rowHeights += 1.15 * l.t1;
    if (rows.location) rowHeights += 1.15 * l.t2;
    l.bh = std::max(1.0, s * (rowHeights + l.g * std::max(0, n - 1)));

    const double S = std::min(W, H);
    l.mx = std::min(W / 2, std::max(44 * s, 0.06 * S));
    l.my = std::max(24 * s, 0.045 * S);

    const double fx = placeFraction(options.darkroomTimestampX, 0.5);
    const double fy = placeFraction(options.darkroomTimestampY, 0.17);

    l.w0 = std::min(std::max(160 * s, 0.16 * W), std::max(0.0, W - 2 * l.mx));
    l.cx = std::min(W - l.mx - l.w0 / 2, std::max(fx * W, l.mx + l.w0 / 2));
    // The block widens evenly about `cx` until it meets the nearer margin. On a 1000 × 1000 canvas
    // with s = 1 the margin is 60 and `w0` 160: cx = 500 gives a width of 880, cx = 140 only 160.
    l.bw = std::max(l.w0, 2 * std::min(l.cx - l.mx, W - l.mx - l.cx));

    // A block taller than the room between the margins keeps its top edge on the top margin.
    const double lo = l.my + l.bh / 2;
    const double hi = H - l.my - l.bh / 2;
    l.cy = std::min(std::max(lo, hi), std::max(fy * H, lo));
    return l;
}

} // namespace borealith::templates::darkroom
