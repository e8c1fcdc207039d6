/*
 * Builds the nocturne caption as two stack children, a hairline and a single text line joined from
 * several runs.
 */
#include "templates/night/NightTemplate.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::night {

using namespace view;

std::vector<Node> nocturneCaption(const composition::TemplateContext& c, const std::vector<CaptionSegment>& segments,
                                  double width)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const QColor colour = composition::colorFromHex(o.textColor);
    const auto piece = [&](const QString& text, std::optional<framemodel::TextFontFamily> family) {
        return Text(text).font(c.view.templateFont(family, o.fontSize, o.fontWeight, c.s)).foregroundColor(colour);
    };

    // Missing pieces drop out and the gaps close up around them.
    Node line;
    for (const CaptionSegment& segment : segments) {
        if (segment.text.isEmpty()) continue;
        const Node run = piece(segment.text, segment.family);
        // The gap is a run of its own in the template's typeface, so its width does not depend on
        // the caption font. Three filled segments get two gaps; the first and last alone get one.
        line = line.isEmpty() ? run : line + piece(QStringLiteral("     "), std::nullopt) + run;
    }
    // Keeps the second child present when every segment is empty.
    if (line.isEmpty()) line = piece(QString(), std::nullopt);

    // The limits apply to the joined line, so all its runs shrink together, down to 0.22 of their
    // size.
    return {
        Rectangle().fill(colour).frame(std::nullopt, std::max(c.s, 1.0)).opacity(0.46),
        line.lineLimit(1).minimumScaleFactor(0.22).allowsTightening(true).frame(width, std::nullopt),
    };
}

} // namespace borealith::templates::night
