/*
 * Paints the backdrop from the bottom up: the background colour, then the blurred photo and a
 * black dimming layer. When the photo is not wanted, is null or yields no blurred image, the plain
 * colour is all that remains.
 */
#include "templates/shoton/BlurredBackdropLayer.h"

#include "composition/ColorHex.h"
#include "composition/FrameBackdropBlur.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::shoton {

using namespace view;

namespace {

// An option limited to 0 … 1; absent or not a number takes the fallback.
double unitOption(std::optional<double> value, double fallback)
{
    // Not a number is caught first because std::clamp would pass it through unchanged. Other
    // values are limited, so 1.7 becomes 1.
    if (!value || std::isnan(*value)) return fallback;
    return std::clamp(*value, 0.0, 1.0);
}

} // namespace

Node blurredBackdropLayer(const composition::FrameCompositionView& view,
                          const framemodel::FrameTemplateOptions& options, double width, double height)
{
    std::vector<Node> layers{Color(composition::colorFromHex(options.backgroundColor))};

    // An option that is not set counts as the blurred photo.
    const bool wantsPhoto = options.backdropStyle.value_or(framemodel::FrameBackdropStyle::blurredPhoto) !=
        framemodel::FrameBackdropStyle::color;
    if (wantsPhoto && !view.image.isNull()) {
        const double strength = unitOption(options.backdropBlur, kDefaultBackdropBlur);
        if (const std::optional<QImage> blurred = composition::FrameBackdropBlur::blurred(view.image, strength);
            blurred && !blurred->isNull()) {
            // Filling keeps the proportions and may overhang the frame, so it is clipped: a 3:2
            // photo in a 1000 by 1000 area becomes 1500 wide and loses 250 on each side.
            layers.push_back(Image(*blurred)
                                 .resizable()
                                 .interpolation(ImageInterpolation::high)
                                 .scaledToFill()
                                 .frame(width, height)
                                 .clipped());
            const double dim = unitOption(options.backdropDim, kDefaultBackdropDim);
            // Added only together with the photo, so a plain colour ground is never darkened.
            layers.push_back(Color(QColor::fromRgbF(0, 0, 0, float(dim))));
        }
    }
    return ZStack(std::move(layers)).frame(width, height).allowsHitTesting(false);
}

} // namespace borealith::templates::shoton
