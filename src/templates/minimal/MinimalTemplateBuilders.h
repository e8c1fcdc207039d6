#pragma once

// The builders of the minimal family: the photo alone, a plain border, a gallery label, a
// letterboxed cinema frame and an exhibition caption. Stacked builders return their layers as a
// view::Group; the exhibit caption returns its finished view.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

view::Node originalTemplate(const composition::TemplateContext& context);
view::Node borderTemplate(const composition::TemplateContext& context);
view::Node galleryLabelTemplate(const composition::TemplateContext& context);
view::Node cinemaTemplate(const composition::TemplateContext& context);
view::Node exhibitCaptionTemplate(const composition::TemplateContext& context);

} // namespace borealith::templates
