#include "templates/caption/CaptionTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

// One note line: a single line in the shared width, shrunk to `minimumScale` before it is cut,
// centred on (W / 2, centreY). An empty text keeps its place and draws nothing.
Node noteLine(const composition::TemplateContext& c, const QString& text, double size, double weight,
              double minimumScale, double centreY)
{
    return Text(text)
        .font(c.view.templateFont(std::nullopt, size, weight, c.s))
        .foregroundColor(composition::textOverPhotoColor(c.options))
        .lineLimit(1)
        .minimumScaleFactor(minimumScale)
        .frame(std::max(c.W - 240 * c.s, 1.0), std::nullopt)
        .position(c.W / 2, centreY);
}

// Tag and title measured down from the top padding, the two descriptions up from the bottom one.
Node noteGroup(const composition::TemplateContext& c)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, H = c.H;
    return Group({
        noteLine(c, o.tag, o.tagSize, o.tagWeight, 0.3, o.paddingTop * s),
        noteLine(c, o.title, o.titleSize, o.titleWeight, 0.3, (o.paddingTop + o.tagSize + 0.5 * o.titleSize) * s),
        noteLine(c, o.description1, o.descriptionSize, o.descriptionWeight, 0.25,
                 H - (o.paddingBottom + o.exifSize + 2.2 * o.descriptionSize) * s),
        noteLine(c, o.description2, o.descriptionSize, o.descriptionWeight, 0.25,
                 H - (o.paddingBottom + o.exifSize + o.descriptionSize) * s),
    });
}

// The exposure values share the middle half of the width, cut into n + 1 equal gaps.
Node exposureRow(const composition::TemplateContext& c)
{
    const QStringList parts = c.view.exposureParts();
    const double slot = 0.5 * c.W / double(parts.size() + 1);
    std::vector<Node> values;
    for (qsizetype i = 0; i < parts.size(); ++i) values.push_back(editorialNoteDetailText(c, int(i), parts[i], slot));
    return Group(std::move(values));
}

Node locationLine(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const QString location = v.configuration.showsLocation ? v.locationText() : QString();
    return Text(location)
        .font(v.templateFont(v.configuration.captionFont, std::max(0.78 * o.exifSize, 32.0), 500, c.s))
        .foregroundColor(composition::textOverPhotoColor(c.options))
        .lineLimit(1)
        .minimumScaleFactor(0.4)
        .opacity(location.isEmpty() ? 0 : o.textAlpha)
        .frame(std::max(c.W - 2 * o.paddingLeft * c.s, 1.0), std::nullopt, Alignment::leading)
        .position(c.W / 2, c.H - (o.paddingBottom + 1.5 * o.exifSize) * c.s);
}

} // namespace

Node editorialNoteDetailText(const composition::TemplateContext& c, int index, const QString& text, double slot)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    return Text(text)
        .font(c.view.templateFont(std::nullopt, o.exifSize, o.exifWeight, c.s))
        .foregroundColor(composition::textOverPhotoColor(c.options))
        .position(0.25 * c.W + (index + 1) * slot, c.H - o.paddingBottom * c.s);
}

// The photo over the whole canvas on the fill opposite to the text colour, then the note lines,
// the exposure row and the location line; the shadow of the whole stack is registered with it.
Node editorialNoteTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const QColor fill = colorFromHex(o.darkMode ? QStringLiteral("#ffffff") : QStringLiteral("#000000"));

    std::vector<Node> layers{ZStack(v.photoSlot(fill, 0, 0, 0, 0))};
    if (!o.hideText) layers.push_back(noteGroup(c));
    if (v.configuration.showsExposure) layers.push_back(exposureRow(c));
    layers.push_back(locationLine(c));
    return Group(std::move(layers));
}

} // namespace borealith::templates
