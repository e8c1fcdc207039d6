/*
 * Solves for the window's longer side `u` first, then derives border, card and window from it,
 * which keeps all three in proportion.
 */
#include "templates/darkroom/SlideMountGeometry.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::darkroom {

namespace {
constexpr double kBorderShare = 0.031; // of the window's longer side, on each edge
} // namespace

double slideMountShare(std::optional<double> option)
{
    const double share = option.value_or(0.89);
    // The negated test sends NaN to the lower limit too.
    if (!(share > 0.3)) return 0.3;
    return std::min(share, 1.0);
}

SlideMountGeometry SlideMountGeometry::make(const framemodel::FrameTemplateOptions& options, double W, double H,
                                            double photoRatio)
{
    const double share = slideMountShare(options.slideMountScale);
    const bool square = options.slideSquareWindow.value_or(true);
    // A ratio that is not finite counts as 1.5, and the floor keeps zero or negative ones from
    // giving an empty window.
    const double a = square ? 1 : std::max(std::isfinite(photoRatio) ? photoRatio : 1.5, 0.05);
    const double uw = a >= 1 ? 1 : a;
    const double uh = a >= 1 ? 1 / a : 1;
    // The tighter direction wins. A square window on 1000 × 800 at 0.89 gives min(890, 712) /
    // 1.062 ≈ 670.4, hence a card of 712 and a border of about 20.8.
    const double u = std::max(1.0, std::min(share * W / (uw + 2 * kBorderShare), share * H / (uh + 2 * kBorderShare)));

    SlideMountGeometry g;
    g.border = kBorderShare * u;
    const QSizeF card(u * (uw + 2 * kBorderShare), u * (uh + 2 * kBorderShare));
    g.card = QRectF(QPointF((W - card.width()) / 2, (H - card.height()) / 2), card);
    g.window = g.card.adjusted(g.border, g.border, -g.border, -g.border);
    return g;
}

} // namespace borealith::templates::darkroom
