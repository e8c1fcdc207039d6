#pragma once

// Where the blur backdrop puts its photo card and caption plate: the card keeps the photo's
// proportions between a top band, a deeper bottom band and equal side margins; the plate is
// centred half a bottom band below the card, never nearer the bottom edge than a quarter band.

#include "composition/TemplateBuilders.h"

#include <QPointF>
#include <QRectF>

namespace borealith::templates::shoton {

struct BlurBackdropCard {
    QRectF card; // points, in the W × H area
    double cornerRadius = 0;
    double shadowSize = 0;
    double sideMargin = 0; // m: the larger side padding, kept on both sides
    double bottomBand = 0; // b
    double plateWidth = 0;
    QPointF plateCentre;
};

BlurBackdropCard blurBackdropCard(const framemodel::FrameTemplateOptions& options, double scale, double W, double H,
                                  double aspect);

} // namespace borealith::templates::shoton
