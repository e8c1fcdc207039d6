#pragma once

// The slide mount's card, its window and the border between them, in canvas points: a card that
// fills a share of the canvas in its limiting direction, centred, with a border of 3.1 % of the
// window's longer side. Computed by the slide mount template and read by its markings.

#include "framemodel/FrameTemplateOptions.h"

#include <QRectF>

namespace borealith::templates::darkroom {

struct SlideMountGeometry {
    QRectF card;
    QRectF window; // the card inset by the border on every side
    double border = 0;

    // The mount on a W × H canvas for a photo of `photoRatio` (width ÷ height), reading
    // `slideMountScale` and `slideSquareWindow`.
    static SlideMountGeometry make(const framemodel::FrameTemplateOptions& options, double W, double H,
                                   double photoRatio);

    friend bool operator==(const SlideMountGeometry&, const SlideMountGeometry&) = default;
};

// The share of the canvas the card fills: 0.89 when unset, kept within 0.3 … 1.
double slideMountShare(std::optional<double> option);

} // namespace borealith::templates::darkroom
