#pragma once

// Where the exhibit caption template puts the photo and its caption on the sheet.

#include "framemodel/FrameTemplateOptions.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace borealith::templates {

struct ExhibitCaptionLayout {
    QSizeF canvasSize;
    QRectF photoRect; // the photo, hung from the top padding and centred on the width
    double captionCenterY = 0;
    double textWidth = 1; // the frame of every caption line, centred on the area
};

// The geometry for a photo of proportion `aspect` (width ÷ height) on a W × H sheet at scale s.
ExhibitCaptionLayout exhibitCaptionLayout(const framemodel::FrameTemplateOptions& options, double aspect, double s,
                                          double W, double H);

// The centre y of each of `lineCount` caption lines: the block is centred on the anchor but never
// starts above the photo's bottom edge nor ends below the sheet's bottom edge (the bottom wins).
std::vector<double> exhibitCaptionLineCentres(const framemodel::FrameTemplateOptions& options,
                                              const ExhibitCaptionLayout& layout, double s, int lineCount);

// The hairline's width in points: the option clamped to 0 … 200 (2 when absent), times s.
double exhibitHairlineWidth(const framemodel::FrameTemplateOptions& options, double s);

} // namespace borealith::templates
