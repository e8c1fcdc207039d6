/*
 * Shows the photo over the whole composition, with the location as a caption near the bottom left
 * corner.
 */
#include "templates/minimal/MinimalTemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;

namespace {

// The location in white on a dark capsule, before it is placed.
Node originalLocationCaption(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const QString text = v.configuration.showsLocation ? v.locationText() : QString();
    // A location that is empty or switched off leaves the caption in place with text and capsule
    // at zero opacity, so the Group holds two layers either way.
    const bool shown = !text.isEmpty();
    return Text(text)
        .font(v.templateFont(v.configuration.captionFont, 46, 500, c.s))
        .foregroundColor(composition::colorFromHex(QStringLiteral("#ffffff")))
        .lineLimit(1)
        .minimumScaleFactor(0.4)
        .opacity(shown ? c.options.textAlpha : 0)
        .padding(Edges::horizontal, 56 * c.s)
        .padding(Edges::vertical, 28 * c.s)
        .background(Capsule().fill(QColor(0, 0, 0)).opacity(shown ? 0.58 : 0));
}

} // namespace

Node originalTemplate(const composition::TemplateContext& c)
{
    Node photo = ZStack(c.view.photoSlot(QColor(Qt::white), 0, 0, 0, 0));
    // Position sets a centre, so the frame's width decides the left edge: with W 1080 and s 0.5
    // the frame is 960 wide around x 540 and the capsule starts at x 60.
    Node caption = originalLocationCaption(c)
                       .frame(std::max(1.0, c.W - 240 * c.s), std::nullopt, Alignment::leading)
                       .position(c.W / 2, c.H - 120 * c.s);
    return Group({photo, caption});
}

} // namespace borealith::templates
