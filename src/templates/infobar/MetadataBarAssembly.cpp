#include "templates/infobar/MetadataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::infobar {

using namespace view;

namespace {

Node compactArrangement(const composition::FrameCompositionView& view, const QString& cameraLine, double bandHeight,
                        double s, double W, double H)
{
    return VStack(metadataBarStacked(view, cameraLine, s))
        .alignment(HorizontalAlignment::center)
        .spacing(16 * s)
        .padding(EdgeInsets{0, 70 * s, 0, 70 * s})
        .frame(W, std::nullopt)
        .position(W * 0.5, H - bandHeight * s * 0.5);
}

// The location under the date column: its frame ends paddingRight from the right edge and hangs
// 0.75 × fontSize below the row's centre line.
Node wideLocationLine(const composition::FrameCompositionView& view, double s, double W, double H)
{
    const framemodel::FrameTemplateOptions o = view.templateOptions();
    const QString location = view.configuration.showsLocation ? view.locationText() : QString();
    return Text(location)
        .font(view.templateFont(view.configuration.captionFont, std::max(o.fontSize * 0.62, 24.0), 400, s))
        .foregroundColor(composition::colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.4)
        .opacity(location.isEmpty() ? 0 : o.textAlpha)
        .frame(std::max(W / 3 - o.paddingRight * s, 1.0), std::nullopt, Alignment::trailing)
        .position(W * 5 / 6 - o.paddingRight * s * 0.5, H - o.paddingBottom * s * 0.5 + o.fontSize * 0.75 * s);
}

} // namespace

std::vector<Node> metadataBarArrangement(const composition::FrameCompositionView& view, bool compact,
                                         const QString& cameraLine, double bandHeight, double s, double W, double H)
{
    if (compact) return {compactArrangement(view, cameraLine, bandHeight, s, W, H)};
    const framemodel::FrameTemplateOptions o = view.templateOptions();
    // The row spans paddingLeft to W − paddingLeft; paddingRight only sets the location's edge.
    Node row = HStack(metadataBarWide(view, cameraLine, s))
                   .alignment(VerticalAlignment::center)
                   .spacing(0)
                   .padding(EdgeInsets{0, o.paddingLeft * s, 0, o.paddingLeft * s})
                   .position(W * 0.5, H - o.paddingBottom * s * 0.5);
    return {row, wideLocationLine(view, s, W, H)};
}

} // namespace borealith::templates::infobar
