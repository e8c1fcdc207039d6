/*
 * Sizes a logo from its pixel proportions and draws it either as it is or as a tinted mask,
 * depending on `isSolidBadge`.
 */
#include "templates/shoton/OverlayLogoMark.h"

#include "composition/ColorHex.h"

namespace borealith::templates::shoton {

using namespace view;

double overlayLogoWidth(const QImage& image, double height)
{
    // An image of 300 × 100 pixels at height 20 gives 6000 / 100 = 60. A null image has width 0
    // and so gives 0.
    double width = double(image.width()) * height;
    if (image.height() > 0) width /= double(image.height());
    return width;
}

Node overlayLogoMark(const composition::PluginMakerLogo::OverlayLogo& logo, double height,
                     const framemodel::FrameTemplateOptions& options)
{
    const double width = overlayLogoWidth(logo.image, height);
    // The frame follows the image's proportions, so stretching the image does not distort it.
    if (logo.isSolidBadge) return Image(logo.image).resizable().frame(width, height);
    // As a mask the image lends only its shape, so its own colours do not show.
    return Image(logo.image)
        .renderingMode(ImageRenderingMode::templateMask)
        .resizable()
        .foregroundColor(composition::colorFromHex(options.textColor))
        .frame(width, height);
}

} // namespace borealith::templates::shoton
