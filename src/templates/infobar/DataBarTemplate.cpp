#include "templates/infobar/DataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::infobar {

using namespace view;

DataBarBand dataBarBand(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options,
                        double W)
{
    DataBarBand band;
    band.location = view.configuration.showsLocation ? view.locationText() : QString();
    band.barHeight = std::max(options.paddingBottom, 100.0);
    band.locationRowHeight = band.location.isEmpty() ? 0 : std::max(options.fontSize * 0.8, 72.0);
    band.bandHeight = band.locationRowHeight + band.barHeight;
    band.readoutWidth = options.compact ? W * 0.5 : W;
    return band;
}

Node dataBarTemplate(const composition::TemplateContext& context)
{
    const auto& view = context.view;
    const framemodel::FrameTemplateOptions& o = context.options;
    const double s = context.s;
    const DataBarBand band = dataBarBand(view, o, context.W);

    // With the padding inside, the photo fills the composition and the band lies over it.
    const bool inside = o.paddingInside;
    std::vector<Node> layers{ZStack(view.photoSlot(composition::colorFromHex(o.backgroundColor),
                                                   inside ? 0 : o.paddingTop * s, inside ? 0 : o.paddingLeft * s,
                                                   inside ? 0 : band.bandHeight * s, inside ? 0 : o.paddingRight * s))};
    for (Node& layer : dataBarTextLayers(context, band)) layers.push_back(std::move(layer));
    return ZStack(std::move(layers)).frame(context.W, context.H);
}

} // namespace borealith::templates::infobar
