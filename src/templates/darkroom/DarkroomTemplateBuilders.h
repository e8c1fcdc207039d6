#pragma once

// The builders of the darkroom family: the glowing date stamp over the photo and the slide in its
// mount on a blurred backdrop. Each returns its finished view, covering W × H.

#include "composition/TemplateBuilders.h"

namespace borealith::templates::darkroom {

view::Node darkroomTimestampTemplate(const composition::TemplateContext& context);
view::Node slideMountTemplate(const composition::TemplateContext& context);

} // namespace borealith::templates::darkroom
