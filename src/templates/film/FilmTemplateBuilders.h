#pragma once

// The builders of the film family: the film frame (with or without a glow on its lower-left
// lines) and the film border with its compact and wide caption bands. Both return their
// finished view.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

view::Node filmTemplate(const composition::TemplateContext& context);
view::Node filmGlowTemplate(const composition::TemplateContext& context);
view::Node filmBorderTemplate(const composition::TemplateContext& context);

// An option clamped to lo...hi; a value that is not a number gives lo.
double clampedOption(double value, double lo, double hi);

} // namespace borealith::templates
