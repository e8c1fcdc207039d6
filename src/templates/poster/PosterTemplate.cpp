/*
 * Sets five lines of type over a photo that fills the composition. For each line posterTemplate
 * takes the size and weight from lineStyle, the final text from posterLineText and the vertical
 * centre from posterLinePlaces. A line with no text still becomes a layer, so the layer order does
 * not depend on the content.
 */
#include "templates/poster/PosterTemplate.h"

#include "composition/ColorHex.h"
#include "framemodel/TemplateTokens.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

struct LineStyle {
    // Points into the options given to lineStyle, so a LineStyle must not outlive them.
    const QString* text;
    double size;
    double weight;
};

LineStyle lineStyle(const framemodel::FrameTemplateOptions& o, int index)
{
    switch (index) {
    case 1: return {&o.text1, o.text1Size, o.text1Weight};
    case 2: return {&o.text2, o.text2Size, o.text2Weight};
    case 3: return {&o.text3, o.text3Size, o.text3Weight};
    case 4: return {&o.text4, o.text4Size, o.text4Weight};
    default: return {&o.text5, o.text5Size, o.text5Weight};
    }
}

} // namespace

// The places follow from the nominal sizes, so a line that shrinks to fit does not move the
// others. With s 1, a top padding of 100, text1Size 60 and text2Size 50, the upper lines lie at
// 100, 220 and 280. With H 1000, a bottom padding of 80 and text5Size 20, the lower ones lie at
// 890 and 920.
PosterLinePlaces posterLinePlaces(const framemodel::FrameTemplateOptions& o, double s, double H)
{
    PosterLinePlaces places;
    places.y1 = o.paddingTop * s;
    places.y2 = (o.paddingTop + 2 * o.text1Size) * s;
    places.y3 = (o.paddingTop + 2 * o.text1Size + 1.2 * o.text2Size) * s;
    // Measured from the bottom edge directly: going through H ÷ s would give no number at s = 0.
    places.y4 = H - (o.paddingBottom + 1.5 * o.text5Size) * s;
    places.y5 = H - o.paddingBottom * s;
    return places;
}

QString posterLineText(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& o,
                       int index)
{
    // Works on a copy, so expanding the tokens leaves the stored option as it was.
    QString text = *lineStyle(o, index).text;
    if (text.contains(QLatin1Char('{')))
        text = framemodel::expandTemplateTokens(text, view.metadataTokenValues(), QStringLiteral(" "));
    if (index == 4 && text.isEmpty() && view.configuration.showsLocation) text = view.locationText();
    return text;
}

Node posterTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;

    std::vector<Node> layers;
    const QColor ground = colorFromHex(o.darkMode ? QStringLiteral("#ffffff") : QStringLiteral("#000000"));
    layers.push_back(ZStack(v.photoSlot(ground, 0, 0, 0, 0)));

    const double L = o.paddingLeft * s;
    // The lines run from the left inset to the right edge of the composition. With W 1000 and L
    // 80, w is 920 and the centre L + w / 2 is 540, which puts the left edge back at 80.
    const double w = std::max(c.W - L, 1.0);
    const PosterLinePlaces places = posterLinePlaces(o, s, c.H);
    // Lines are numbered from 1 but this array from 0, hence the index - 1 below.
    const double ys[] = {places.y1, places.y2, places.y3, places.y4, places.y5};
    for (int index = 1; index <= 5; ++index) {
        const LineStyle style = lineStyle(o, index);
        // Line 1 always keeps the template's own typeface; the others follow the caption font.
        const auto family = index == 1 ? std::nullopt : v.configuration.captionFont;
        layers.push_back(Text(posterLineText(v, o, index))
                             .font(v.templateFont(family, style.size, style.weight, s))
                             .foregroundColor(composition::textOverPhotoColor(c.options))
                             .lineLimit(1)
                             .minimumScaleFactor(0.25)
                             .allowsTightening(true)
                             .frame(w, std::nullopt, Alignment::leading)
                             .position(L + w / 2, ys[index - 1]));
    }
    return Group(std::move(layers));
}

} // namespace borealith::templates
