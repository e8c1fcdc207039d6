#pragma once

// The camera maker's logo as the overlay captions draw it: exactly `height` points high and as
// wide as its proportions ask. A solid badge keeps its own colours; lettering becomes a
// silhouette in the options' text colour.

#include "composition/PluginMakerLogo.h"
#include "framemodel/FrameTemplateOptions.h"
#include "view/View.h"

namespace borealith::templates::shoton {

// Pixel width × height ÷ pixel height (the division skipped for an image without height).
double overlayLogoWidth(const QImage& image, double height);

view::Node overlayLogoMark(const composition::PluginMakerLogo::OverlayLogo& logo, double height,
                           const framemodel::FrameTemplateOptions& options);

} // namespace borealith::templates::shoton
