#pragma once

// Where the darkroom timestamp's block of glowing rows sits: the row sizes, the spacing, the
// block's size and centre, kept inside margins that grow with the canvas. Pure geometry, computed
// before anything is drawn.

#include "framemodel/FrameTemplateOptions.h"

namespace borealith::templates::darkroom {

// Which of the three rows (timestamp, exposure, location) have text.
struct DarkroomRows {
    bool timestamp = false;
    bool exposure = false;
    bool location = false;

    int count() const { return int(timestamp) + int(exposure) + int(location); }
};

struct DarkroomTimestampLayout {
    // Row sizes and spacing in reference units (× s for points).
    double t0 = 0, t1 = 0, t2 = 0, g = 0;
    // Block and margins in points.
    double mx = 0, my = 0, w0 = 0;
    double cx = 0, cy = 0, bw = 0, bh = 0;

    // The block for the scale `s`, a W × H canvas, the options and the rows present.
    static DarkroomTimestampLayout make(const framemodel::FrameTemplateOptions& options, double s, double W, double H,
                                        DarkroomRows rows);
};

} // namespace borealith::templates::darkroom
