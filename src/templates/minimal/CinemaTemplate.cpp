/*
 * Draws a cropped photo band across a black area with the location as a caption near the bottom.
 * cinemaBands supplies the band and bar heights, and the caption is sized from the longer side of
 * the area.
 */
#include "templates/minimal/MinimalTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "composition/PositionableFrameImage.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;

// A 2.35 : 1 photo band between black bars, the location in white in the lower bar. Its sizes
// follow the area's own long side, not the composition's layout reference.
Node cinemaTemplate(const composition::TemplateContext& ctx)
{
    const composition::FrameCompositionView& v = ctx.view;
    const composition::CinemaBands bands = composition::cinemaBands(ctx.W, ctx.H);
    const double W = ctx.W, H = ctx.H, h = bands.photoBandHeight, b = bands.barHeight;
    // A long side of 4096 gives 1, and 2048 × 1152 gives 0.5. The floor keeps the factor above
    // zero for an empty area.
    const double c = std::max(0.001, std::max(W, H) / 4096);

    composition::PositionableFrameImage band;
    band.image = v.image;
    band.fitsPhoto = false;
    band.position = v.configuration.photoPosition.value_or(framemodel::FramePhotoPosition{});
    band.scale = 1;

    const QString text = v.configuration.showsLocation ? v.locationText() : QString();
    // The caption sits in the middle of the lower bar but at least 35 above the bottom edge: a bar
    // of 40 puts it at 35, not 20.
    Node caption = Text(text)
                       .font(v.templateFont(v.configuration.captionFont, 48, 400, c))
                       .foregroundColor(composition::colorFromHex(QStringLiteral("#ffffff")))
                       .lineLimit(1)
                       .minimumScaleFactor(0.4)
                       .opacity(text.isEmpty() ? 0 : ctx.options.textAlpha)
                       .frame(std::max(1.0, W - 240 * c), std::nullopt)
                       .position(W / 2, H - std::max(35.0, b / 2));

    return Group({
        Color(QColor(0, 0, 0)),
        band.body().frame(W, std::min(h, H)).clipped(false).position(W / 2, H / 2),
        caption,
    });
}

} // namespace borealith::templates
