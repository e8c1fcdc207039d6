#pragma once

// The editorial poster: the photo over the whole composition and five single lines of type set
// flush left over it, three hanging from a top inset and two standing on a bottom inset. Its
// layers are registered to be stacked under one shadow of the whole.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

// The vertical centres of the five lines, in points from the top edge.
struct PosterLinePlaces {
    double y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0;
};
PosterLinePlaces posterLinePlaces(const framemodel::FrameTemplateOptions& options, double s, double H);

// The text of line `index` (1 to 5): the option as stored, expanded only when it holds "{";
// line 4 falls back to the location when it ends up empty.
QString posterLineText(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options,
                       int index);

// Six layers, bottom first: the photo on its ground, then lines 1 to 5 (a Group).
view::Node posterTemplate(const composition::TemplateContext& context);

} // namespace borealith::templates
