/*
 * Computes the sheet geometry without drawing anything. exhibitCaptionLayout fits the photo and
 * sets the caption anchor, and exhibitCaptionLineCentres takes that result to spread the lines
 * around the anchor.
 */
#include "templates/minimal/ExhibitCaptionLayout.h"

#include <algorithm>

namespace borealith::templates {

ExhibitCaptionLayout exhibitCaptionLayout(const framemodel::FrameTemplateOptions& o, double aspect, double s, double W,
                                          double H)
{
    const double a = std::max(aspect, 0.01);
    // A NaN scale fails the comparison and so becomes 0.0001 as well.
    const double scale = s >= 0.0001 ? s : 0.0001;
    const double top = std::max(o.paddingTop, 0.0) * scale;
    const double right = std::max(o.paddingRight, 0.0) * scale;
    const double bottom = std::max(o.paddingBottom, 0.0) * scale;
    const double left = std::max(o.paddingLeft, 0.0) * scale;

    const double areaWidth = std::max(W - left - right, 1.0);
    const double areaHeight = std::max(H - top - bottom, 1.0);
    // Takes the largest width that fits both ways: an 800 × 1300 area with proportion 1.5 gives
    // min(1950, 800) = 800, hence a height of 533.
    const double photoWidth = std::min(areaHeight * a, areaWidth);
    const double photoHeight = photoWidth / a;

    ExhibitCaptionLayout layout;
    layout.canvasSize = QSizeF(W, H);
    layout.photoRect = QRectF((W - photoWidth) / 2, top, photoWidth, photoHeight);
    const double p = std::clamp(o.exhibitCaptionPosition.value_or(0.33), 0.0, 1.0);
    const double maxY = layout.photoRect.bottom();
    layout.captionCenterY = maxY + p * (H - maxY);
    // Taking the larger side padding twice keeps the text frame symmetrical about the middle of
    // the sheet.
    layout.textWidth = std::max(W - 2 * std::max(left, right), 1.0);
    return layout;
}

std::vector<double> exhibitCaptionLineCentres(const framemodel::FrameTemplateOptions& o,
                                              const ExhibitCaptionLayout& layout, double s, int lineCount)
{
    std::vector<double> centres;
    if (lineCount < 1) return centres;
    const double size = std::max(o.fontSize, 0.0) * s;
    const double step = size + std::max(o.margin, 0.0) * s;
    // Two lines of size 40 with margin 10 make a block of 50 + 40 = 90, their centres 20 and 70
    // below its top.
    const double blockHeight = (lineCount - 1) * step + size;
    const double H = layout.canvasSize.height();
    // std::clamp would be undefined here once the block is taller than the space under the photo,
    // as its lower bound would then exceed the upper.
    const double blockTop =
        std::min(H - blockHeight, std::max(layout.captionCenterY - blockHeight / 2, layout.photoRect.bottom()));
    for (int i = 0; i < lineCount; ++i) centres.push_back(blockTop + size / 2 + i * step);
    return centres;
}

double exhibitHairlineWidth(const framemodel::FrameTemplateOptions& o, double s)
{
    return std::clamp(o.exhibitHairlineWidth.value_or(2.0), 0.0, 200.0) * s;
}

} // namespace borealith::templates
