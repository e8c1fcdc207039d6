#include "templates/caption/CaptionTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;

Node captionSecondaryText(const composition::TemplateContext& c, bool onGround)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameConfiguration& config = v.configuration;
    const QString location = config.showsLocation ? v.locationText() : QString();
    const double size = std::max(c.options.fontSize * 0.55, 32.0); // the floor holds before scaling
    const QString colour = onGround ? c.options.textColor : QStringLiteral("#ffffff");
    const Node line = Text(location)
                          .font(v.templateFont(config.captionFont, size, 500, c.s))
                          .foregroundColor(composition::colorFromHex(colour))
                          .lineLimit(1)
                          .minimumScaleFactor(0.4)
                          .opacity(location.isEmpty() ? 0 : c.options.textAlpha);
    // The shadow lifts white text off the photo; under dark text on a light ground it would only
    // smudge. It is cast by the faded text, so an empty or transparent line casts none.
    if (onGround) return line;
    return line.shadow(QColor(0, 0, 0, qRound(0.72 * 255)), 12 * c.s, 0, 4 * c.s);
}

} // namespace borealith::templates
