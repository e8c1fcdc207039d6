/*
 * Draws a photo on a plain sheet with an optional outline and up to two caption lines. The layout
 * is computed first, since the photo, the outline and the line centres all derive from it. Layers
 * are appended from back to front.
 */
#include "templates/minimal/MinimalTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "templates/minimal/ExhibitCaptionLayout.h"
#include "templates/minimal/ExhibitCaptionLines.h"

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

// One caption line, centred in the shared text width; title and detail are styled alike.
Node exhibitCaptionBlock(const composition::TemplateContext& c, const QString& text, double centreY,
                         const ExhibitCaptionLayout& layout)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    return Text(text)
        .font(c.view.templateFont(std::nullopt, o.fontSize, o.fontWeight, c.s))
        .foregroundColor(colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.2)
        .allowsTightening(true)
        .opacity(o.textAlpha)
        .frame(layout.textWidth, std::nullopt)
        .position(c.W / 2, centreY);
}

} // namespace

// A print on a plain sheet: the photo hung from the top padding, outlined by a hairline, and up
// to two centred caption lines in the open space below it.
Node exhibitCaptionTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const ExhibitCaptionLayout layout = exhibitCaptionLayout(o, v.photoAspectRatio(), c.s, c.W, c.H);
    const QRectF photo = layout.photoRect;

    std::vector<Node> layers{
        Color(colorFromHex(o.backgroundColor)),
        v.photoSlotImage().frame(photo.width(), photo.height()).position(photo.center().x(), photo.center().y()),
    };

    // The rectangle is larger than the photo by hw / 2 on each side, so a stroke centred on its
    // edge starts at the photo's edge and covers none of the picture: with hw = 2 it reaches from
    // 0 to 2 outside. A width of 0 adds no layer.
    const double hw = exhibitHairlineWidth(o, c.s);
    if (hw > 0) {
        // An absent colour and an empty one both end up black.
        const QString colour = o.exhibitHairlineColor.value_or(QString());
        layers.push_back(Rectangle()
                             .stroke(colorFromHex(colour.isEmpty() ? QStringLiteral("#000000") : colour),
                                     StrokeStyle{.lineWidth = hw})
                             .frame(photo.width() + hw, photo.height() + hw)
                             .position(photo.center().x(), photo.center().y())
                             .allowsHitTesting(false));
    }

    const ExhibitCaptionTexts texts = exhibitCaptionLines(o.text1, v.photo.metadata.title.value_or(QString()), o.text2,
                                                          v.cameraText(), o.label, o.divider);
    // Dropping empty texts before the centres are computed lets a lone title or detail sit on the
    // anchor itself instead of leaving a gap for the other line.
    const QStringList lines = nonEmptyStrings(texts.title, texts.detail);
    const std::vector<double> centres = exhibitCaptionLineCentres(o, layout, c.s, int(lines.size()));
    // centres holds one entry for each line because it was built from the same count; with no
    // lines both are empty.
    for (qsizetype i = 0; i < lines.size(); ++i)
        layers.push_back(exhibitCaptionBlock(c, lines[i], centres[size_t(i)], layout));

    return ZStack(std::move(layers)).frame(c.W, c.H);
}

} // namespace borealith::templates
