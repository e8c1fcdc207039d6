#include "templates/minimal/MinimalTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;

// One plain band on every side and the location low in the frame. The same builder draws the
// border and sequence presets: only their options differ.
Node borderTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;

    Node photo = ZStack(v.photoSlot(composition::colorFromHex(o.backgroundColor), o.paddingTop * s, o.paddingLeft * s,
                                    o.paddingBottom * s, o.paddingRight * s));

    const QString text = v.configuration.showsLocation ? v.locationText() : QString();
    const double boxWidth = std::max(c.W - (o.paddingLeft + o.paddingRight) * s, 1.0);
    Node caption = Text(text)
                       .font(v.templateFont(v.configuration.captionFont, 42, 400, s))
                       .foregroundColor(composition::colorFromHex(o.textColor))
                       .lineLimit(1)
                       .minimumScaleFactor(0.4)
                       .opacity(text.isEmpty() ? 0 : o.textAlpha)
                       .frame(boxWidth, std::nullopt, Alignment::leading)
                       .position(c.W * 0.5, c.H - s * std::max(o.paddingBottom * 0.5, 44.0));
    return Group({photo, caption});
}

} // namespace borealith::templates
