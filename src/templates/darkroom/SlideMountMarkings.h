#pragma once

// The markings printed on the slide mount's card: along the top border the film name at the left,
// a second word running off the right edge and the two-digit frame number in the middle; along the
// bottom border the film name again and an arrow pointing right. A transparent layer the size of
// the card, in card coordinates; its text size follows the border.

#include "composition/FrameCompositionView.h"
#include "templates/darkroom/SlideMountGeometry.h"

namespace borealith::templates::darkroom {

// "01" … "99": the option when it is 1 or more (at most 99), else the file name's frame number.
QString slideMountFrameNumberText(std::optional<qint64> option, const QString& fileName);

view::Node slideMountMarkings(const composition::FrameCompositionView& view,
                              const framemodel::FrameTemplateOptions& options, const SlideMountGeometry& geometry,
                              double scale);

} // namespace borealith::templates::darkroom
