/*
 * Draws the photo and, over it, up to three glowing rows of text. The texts are gathered first,
 * because which of them are non-empty decides the height and spacing of the block. The layout then
 * gives the row sizes, one shared width and the centre at which the finished block is placed. With
 * no text at all, only the photo on its background remains.
 */
#include "templates/darkroom/DarkroomTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "templates/darkroom/DarkroomTexts.h"
#include "templates/darkroom/DarkroomTimestampLayout.h"

#include <algorithm>

namespace borealith::templates::darkroom {

using namespace view;
using composition::colorFromHex;

namespace {

struct RowTexts {
    QString timestamp, exposure, location;

    // An empty string is the one mark of an absent row, so the height the layout reserves and the
    // rows stacked later rest on the same test.
    DarkroomRows present() const { return {!timestamp.isEmpty(), !exposure.isEmpty(), !location.isEmpty()}; }
};

RowTexts rowTexts(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options)
{
    const framemodel::ResolvedFrameMetadata metadata = view.resolvedMetadata();
    RowTexts texts;
    // An unset option counts as on here, whereas shutter, aperture and location need an explicit
    // true: comparing an empty optional with true yields false. Switching the time off drops the
    // date with it, as both form one text.
    if (options.darkroomShowsTime.value_or(true) && metadata.captureDate)
        texts.timestamp = darkroomTimestampText(view.configuration.dateFormat, *metadata.captureDate);
    texts.exposure = darkroomExposureText(metadata.shutter, metadata.aperture, options.darkroomShowsShutter == true,
                                          options.darkroomShowsAperture == true);
    if (options.darkroomShowsLocation == true) texts.location = view.locationText();
    return texts;
}

// Replaces the colour's own alpha instead of multiplying it, so a half-transparent glow colour
// still comes out at exactly `alpha`.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// One glowing line: the faded text casts a wide glow, and text and glow together a tight one.
Node glowingRow(const composition::TemplateContext& ctx, const QString& text, double size, double weight, double width)
{
    const framemodel::FrameTemplateOptions& o = ctx.options;
    const QColor glow = colorFromHex(o.glowColor);
    // A negative glow size ends as radius 0. With a glow size of 40 and s = 0.5 the wide glow has
    // radius 20 and the tight one 7.
    const double radius = std::max(0.0, o.glowSize * ctx.s);
    return Text(text)
        .font(ctx.view.templateFont(std::nullopt, size, weight, ctx.s))
        .foregroundColor(colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.2)
        .allowsTightening(true)
        .opacity(o.textAlpha)
        .shadow(withAlpha(glow, 0.78), radius)
        .shadow(withAlpha(glow, 0.44), std::max(0.0, 0.35 * radius))
        .frame(width, std::nullopt);
}

} // namespace

// The photo over the whole canvas and, above it, the block of timestamp, exposure and place.
Node darkroomTimestampTemplate(const composition::TemplateContext& ctx)
{
    const framemodel::FrameTemplateOptions& o = ctx.options;
    const RowTexts texts = rowTexts(ctx.view, o);
    const DarkroomRows rows = texts.present();
    std::vector<Node> layers = ctx.view.photoSlot(colorFromHex(o.backgroundColor), 0, 0, 0, 0);
    if (rows.count() > 0) {
        const auto l = DarkroomTimestampLayout::make(o, ctx.s, ctx.W, ctx.H, rows);
        std::vector<Node> stack;
        // Rows are pushed from top to bottom. Their sizes are passed in reference units, since
        // `glowingRow` hands `s` to the font as well, but `bw` is already in points.
        if (rows.timestamp) stack.push_back(glowingRow(ctx, texts.timestamp, l.t0, o.fontWeight, l.bw));
        if (rows.exposure) stack.push_back(glowingRow(ctx, texts.exposure, l.t1, o.secondaryTextFontWeight, l.bw));
        if (rows.location) stack.push_back(glowingRow(ctx, texts.location, l.t2, o.secondaryTextFontWeight, l.bw));
        // The gap is scaled here to match the one counted into `bh`; changing one without the
        // other would make the rows too tall or too short for their frame.
        layers.push_back(VStack(std::move(stack))
                             .spacing(l.g * ctx.s)
                             .frame(l.bw, l.bh)
                             .accessibilityIdentifier(QStringLiteral("darkroom-block"))
                             .position(l.cx, l.cy));
    }
    return ZStack(std::move(layers)).frame(ctx.W, ctx.H);
}

} // namespace borealith::templates::darkroom
