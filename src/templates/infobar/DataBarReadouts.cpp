#include "templates/infobar/DataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::infobar {

using namespace view;
using composition::colorFromHex;

Node dataBarReadout(const composition::TemplateContext& c, const QStringList& items, int index, double readoutWidth,
                    double barHeight)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const double steps = double(items.size() + 1);
    const double x = (W - readoutWidth) * 0.5 + double(index + 1) * readoutWidth / steps;
    // Natural size, never shrunk or clipped: a long item may overlap its neighbours.
    return Text(items.at(index))
        .font(c.view.templateFont(std::nullopt, o.fontSize, o.fontWeight, s))
        .foregroundColor(colorFromHex(o.textColor))
        .opacity(o.textAlpha)
        .position(x, H - barHeight * s * 0.5);
}

std::vector<Node> dataBarTextLayers(const composition::TemplateContext& c, const DataBarBand& band)
{
    const composition::FrameCompositionView& view = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    std::vector<Node> layers;
    if (view.configuration.showsExposure) {
        const QStringList items = view.exposureParts();
        std::vector<Node> readouts;
        for (int i = 0; i < items.size(); ++i)
            readouts.push_back(dataBarReadout(c, items, i, band.readoutWidth, band.barHeight));
        layers.push_back(ZStack(std::move(readouts)).frame(W, H));
    }
    // The label hangs a fixed drop below the top of the band, whatever the row's height.
    layers.push_back(
        Text(band.location)
            .font(view.templateFont(view.configuration.captionFont, std::max(o.fontSize * 0.55, 24.0), 400, s))
            .foregroundColor(colorFromHex(o.textColor))
            .lineLimit(1)
            .minimumScaleFactor(0.4)
            .opacity(band.location.isEmpty() ? 0 : o.textAlpha)
            .frame(std::max(band.readoutWidth - 80 * s, 1.0), std::nullopt)
            .position(W * 0.5, H - band.bandHeight * s + std::max(o.fontSize * 0.34, 28.0) * s));
    return layers;
}

} // namespace borealith::templates::infobar
