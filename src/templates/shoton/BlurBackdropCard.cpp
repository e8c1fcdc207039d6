/*
 * Computes the photo card and the caption plate from paddings, scale and photo proportions, with
 * floors that keep the sizes positive.
 */
#include "templates/shoton/BlurBackdropCard.h"

#include <algorithm>

namespace borealith::templates::shoton {

BlurBackdropCard blurBackdropCard(const framemodel::FrameTemplateOptions& o, double scale, double W, double H,
                                  double aspect)
{
    // The floored scale serves the bands and margins only; the corner radius and shadow use scale
    // itself.
    const double k = std::max(scale, 0.0001);
    const double t = std::max(o.paddingTop, 0.0) * k;
    const double b = std::max(o.paddingBottom, 0.0) * k;
    const double m = std::max({o.paddingLeft, o.paddingRight, 0.0}) * k;

    const double availableWidth = std::max(W - 2 * m, 1.0);
    const double availableHeight = std::max(H - t - b, 1.0);
    // An aspect that is not a number fails this test too and becomes 0.01, so the division below
    // is defined.
    const double a = aspect >= 0.01 ? aspect : 0.01;
    // The height is tried first and the width caps it: 900 by 1200 available at aspect 1.5 gives
    // min(1800, 900) = 900 and a height of 600.
    const double w = std::min(availableHeight * a, availableWidth);
    const double h = w / a;
    const double x = (W - w) / 2;
    const double y = t + (availableHeight - h) / 2;

    double radius = 16;
    // An absent radius means 16, while zero or less gives square corners.
    if (o.blurCornerRadius) radius = *o.blurCornerRadius > 0 ? std::min(*o.blurCornerRadius, 400.0) : 0;

    BlurBackdropCard card;
    card.card = QRectF(x, y, w, h);
    card.cornerRadius = radius * scale;
    card.shadowSize = std::max(o.shadowSize, 0.0) * scale;
    card.sideMargin = m;
    card.bottomBand = b;
    card.plateWidth = availableWidth;
    card.plateCentre = QPointF(W / 2, std::min(y + h + b / 2, H - b / 4));
    return card;
}

} // namespace borealith::templates::shoton
