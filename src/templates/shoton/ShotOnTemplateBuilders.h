#pragma once

// The builders of the shot-on family: the shot line (a text bar under the photo, stacked on
// narrow portraits), the shot stack (a label above the photo, three lines below), the overlay
// mark (a caption floating over the full-bleed photo) and the blur backdrop (a rounded card on
// a blurred copy of the photo with a caption plate under it). The shot stack returns its layers
// as a view::Group; the others return their finished view.

#include "composition/TemplateBuilders.h"

namespace borealith::templates::shoton {

// Portrait (strictly) and narrower than 2800 units (strictly): the shot line stacks its caption.
bool isCompactShotLine(double scale, double width, double height);

view::Node shotLineTemplate(const composition::TemplateContext& context);
view::Node shotStackTemplate(const composition::TemplateContext& context);
view::Node overlayMarkTemplate(const composition::TemplateContext& context);
view::Node blurBackdropTemplate(const composition::TemplateContext& context);

// The rows of the shot line's stacked caption: heading, exposure (when shown) and location.
std::vector<view::Node> shotLineStackedText(const composition::FrameCompositionView& view,
                                            const framemodel::FrameTemplateOptions& options, const QString& heading,
                                            double scale);
// The items of the shot line's one-line caption: label (when not empty), camera and lens, a
// flexible gap and the exposure (when shown).
std::vector<view::Node> shotLineInlineText(const composition::FrameCompositionView& view,
                                           const framemodel::FrameTemplateOptions& options, const QString& label,
                                           double scale);

} // namespace borealith::templates::shoton
