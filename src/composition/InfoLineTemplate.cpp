/*
 * Lays out the one-line and two-line info bars as a flat list of layers. The photo slot goes in
 * first, then the top label, then the text lines and the location, each placed by its centre.
 * Option sizes are in canvas units and are multiplied by s to become points, while W and H are
 * already points. Both variants share the same anchor, yB, and the same line builder; they part at
 * the twoLines check.
 */
#include "composition/FrameCompositionView.h"

#include "composition/ColorHex.h"
#include "framemodel/TemplateTokens.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

using framemodel::PluginTextAlignment;
using namespace view;

namespace {

// Places the text inside its fixed-width frame; textAlignment below sets how the lines of one text
// align with each other. Centre and values outside the enum reach the final return.
Alignment frameAlignment(PluginTextAlignment alignment)
{
    switch (alignment) {
    case PluginTextAlignment::right: return Alignment::trailing;
    case PluginTextAlignment::left: return Alignment::leading;
    case PluginTextAlignment::center: break;
    }
    return Alignment::center;
}

TextAlignment textAlignment(PluginTextAlignment alignment)
{
    switch (alignment) {
    case PluginTextAlignment::right: return TextAlignment::trailing;
    case PluginTextAlignment::left: return TextAlignment::leading;
    case PluginTextAlignment::center: break;
    }
    return TextAlignment::center;
}

// templateOptions has already swapped non-finite values for the preset's defaults; this guard also
// covers a default that is not finite.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

std::vector<Node> FrameCompositionView::infoLineTemplate(bool twoLines, double s, double W, double H) const
{
    // One copy serves the whole layout, because templateOptions looks the options up afresh at
    // every call.
    const framemodel::FrameTemplateOptions o = templateOptions();
    const double paddingTop = finiteOr(o.paddingTop, 0), paddingBottom = finiteOr(o.paddingBottom, 0);
    const double paddingLeft = finiteOr(o.paddingLeft, 0), paddingRight = finiteOr(o.paddingRight, 0);
    const double fontSize = finiteOr(o.fontSize, 0);
    const double alpha = finiteOr(o.textAlpha, 1);

    // The middle of the bottom padding: with H 3000, paddingBottom 400 and s 0.5 the strip is 200
    // points high and yB is 2900.
    const double yB = H - paddingBottom * s / 2;
    // The floor of 1 keeps the width positive when the side paddings together exceed the canvas.
    const double wT = std::max(W - (paddingLeft + paddingRight) * s, 1.0);
    const double xC = W / 2;
    const QString separator = QStringLiteral(" ") + o.divider + QStringLiteral(" ");
    const QColor textColour = colorFromHex(o.textColor);
    const Alignment aligned = frameAlignment(o.textAlignment);
    const TextAlignment multiline = textAlignment(o.textAlignment);
    const auto tokens = metadataTokenValues();

    std::vector<Node> layers;
    // With the padding inside, the photo slot gets the whole canvas and the texts share its area;
    // the paddings then still position the texts.
    if (o.paddingInside) {
        auto slot = photoSlot(colorFromHex(o.backgroundColor), 0, 0, 0, 0);
        layers.insert(layers.end(), slot.begin(), slot.end());
    } else {
        auto slot = photoSlot(colorFromHex(o.backgroundColor), paddingTop * s, paddingLeft * s, paddingBottom * s,
                              paddingRight * s);
        layers.insert(layers.end(), slot.begin(), slot.end());
    }

    // The top label wraps freely inside the full width.
    layers.push_back(Text(o.topLabel)
                         .font(templateFont(std::nullopt, fontSize, o.fontWeight, s))
                         .foregroundColor(textColour)
                         .opacity(alpha)
                         .multilineTextAlignment(TextAlignment::center)
                         .frame(FlexibleFrame{.maxWidth = W})
                         .position(xC, paddingTop * s / 2));

    // The frame is centred on the canvas, so the side paddings affect its width through their sum
    // and do not shift it. A line too long for wT may tighten and shrink to a quarter of its size.
    auto line = [&](const QString& text, double size, double weight, const QColor& colour, double y) {
        return Text(text)
            .font(templateFont(std::nullopt, size, weight, s))
            .foregroundColor(colour)
            .opacity(alpha)
            .lineLimit(1)
            .allowsTightening(true)
            .minimumScaleFactor(0.25)
            .multilineTextAlignment(multiline)
            .frame(wT, std::nullopt, aligned)
            .position(xC, y);
    };

    const QString location = configuration.showsLocation ? locationText() : QString();
    // Fontsize 100 gives 52, while 50 would give 26 and is raised to 28.
    const double locationSize = std::max(28.0, 0.52 * fontSize);
    // An empty location still yields a layer, at opacity 0, so the number of layers does not
    // depend on it.
    auto locationLayer = [&](Alignment alignment, double y) {
        return Text(location)
            .font(templateFont(configuration.captionFont, locationSize, 400, s))
            .foregroundColor(textColour)
            .opacity(location.isEmpty() ? 0 : alpha)
            .lineLimit(1)
            .minimumScaleFactor(0.4)
            .frame(wT, std::nullopt, alignment)
            .position(xC, y);
    };

    if (!twoLines) {
        const QString text = framemodel::expandTemplateTokens(o.template_, tokens, separator);
        layers.push_back(line(text, fontSize, o.fontWeight, textColour, yB));
        layers.push_back(locationLayer(aligned, yB + 0.9 * fontSize * s));
        return layers;
    }

    const bool styled = o.doubleLine2Style.value_or(false);
    // Missing and non-finite values become 50 before the clamp, since a NaN would pass through its
    // comparisons.
    const double size2 = styled ? std::clamp(finiteOr(o.doubleLine2Size.value_or(50), 50), 8.0, 320.0) : fontSize;
    const double weight2 =
        styled ? std::clamp(finiteOr(o.doubleLine2Weight.value_or(300), 300), 100.0, 900.0) : o.fontWeight;
    const QColor colour2 = styled ? colorFromHex(o.secondLineColorHex()) : textColour;

    // The two lines sit either side of yB, each offset by two thirds of its own size: size 120 at
    // s 0.5 moves 40 points.
    layers.push_back(line(framemodel::expandTemplateTokens(o.template1, tokens, separator), fontSize, o.fontWeight,
                          textColour, yB - fontSize * s / 1.5));
    // Without the exposure line the first line keeps its raised position.
    if (configuration.showsExposure) {
        layers.push_back(line(framemodel::expandTemplateTokens(o.template2, tokens, separator), size2, weight2, colour2,
                              yB + size2 * s / 1.5));
    }
    // Trailing whatever the text alignment, and measured from the bottom edge: paddingBottom 400
    // gives 56 units, 300 gives 42 and is raised to 52.
    layers.push_back(locationLayer(Alignment::trailing, H - std::max(52.0, 0.14 * paddingBottom) * s));
    return layers;
}

} // namespace borealith::composition
