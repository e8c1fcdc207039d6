/*
 * Places the finished bar in the bottom band, over the photo slot. The compact case centres one
 * stack in bandHeight, while the wide case returns a row and a separate location line, both
 * measured from paddingBottom. That agrees with the slot because metadataBarBandHeight returns
 * paddingBottom unchanged for wide compositions.
 */
#include "templates/infobar/MetadataBar.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::infobar {

using namespace view;

namespace {

Node compactArrangement(const composition::TemplateContext& c, const QString& cameraLine, double bandHeight)
{
    const double s = c.s, W = c.W, H = c.H;
    // The side padding goes on before the frame of width W, so the rows stay 70 units clear of
    // both edges.
    return VStack(metadataBarStacked(c, cameraLine))
        .alignment(HorizontalAlignment::center)
        .spacing(16 * s)
        .padding(EdgeInsets{0, 70 * s, 0, 70 * s})
        .frame(W, std::nullopt)
        .position(W * 0.5, H - bandHeight * s * 0.5);
}

// The location under the date column: its frame ends paddingRight from the right edge and hangs
// 0.75 × fontSize below the row's centre line.
Node wideLocationLine(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& view = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const QString location = view.configuration.showsLocation ? view.locationText() : QString();
    // With W = 3000, paddingRight = 60 and s = 1 the frame is 940 wide and centred on 2470, so it
    // runs from 2000, where the right third begins, to 2940. A hidden or missing location stays in
    // the tree as a transparent empty text.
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

std::vector<Node> metadataBarArrangement(const composition::TemplateContext& c, bool compact, const QString& cameraLine,
                                         double bandHeight)
{
    if (compact) return {compactArrangement(c, cameraLine, bandHeight)};
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    // The row spans paddingLeft to W − paddingLeft; paddingRight only sets the location's edge.
    Node row = HStack(metadataBarWide(c, cameraLine))
                   .alignment(VerticalAlignment::center)
                   .spacing(0)
                   .padding(EdgeInsets{0, o.paddingLeft * s, 0, o.paddingLeft * s})
                   .position(W * 0.5, H - o.paddingBottom * s * 0.5);
    return {row, wideLocationLine(c)};
}

} // namespace borealith::templates::infobar
