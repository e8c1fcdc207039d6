/*
 * Builds the view tree of one cover text layer, turning the layer's fractions into canvas sizes.
 * body() drives the rest: styledText() sets the text's look and boxes it, passing a badge on to
 * badgeShape() for its circle, then reportFrame() puts a measuring reader behind the result, and
 * rotation and position come last. Font size and box width scale with the canvas width; only the
 * vertical position uses its height. No state is kept between calls, and the one effect outside
 * the tree is the frame written to an installed probe during layout.
 */
#include "magazine/MagazineTextElement.h"

#include "composition/PositionableFrameImage.h"
#include "magazine/StudioColors.h"
#include "render/FramedRenderContent.h"

#include <QFontDatabase>

#include <algorithm>

namespace borealith::magazine {

using namespace view;
using framemodel::MagazineTextAlignment;

namespace {

constexpr double kMinimumPointSize = 7;
constexpr double kLineSpacingFraction = 0.08;
constexpr double kMinimumScaleFactor = 0.48;

// The family's face at that size and weight, as the view engine names fonts: by one family, the
// first of the family's list that is installed (a system design lists several stand-ins).
Font fontOf(framemodel::TextFontFamily family, double size, framemodel::FontWeight weight)
{
    const QFont font = framemodel::font(family, size, weight);
    // Stays the answer when no family of the list is installed.
    QString installed = font.family();
    for (const QString& candidate : font.families()) {
        if (QFontDatabase::hasFamily(candidate)) {
            installed = candidate;
            break;
        }
    }
    return Font{installed, size, int(font.weight()), font.italic()};
}

TextAlignment textAlignment(MagazineTextAlignment alignment)
{
    switch (alignment) {
    case MagazineTextAlignment::leading: return TextAlignment::leading;
    case MagazineTextAlignment::center: return TextAlignment::center;
    case MagazineTextAlignment::trailing: return TextAlignment::trailing;
    }
    // Reached only by a value outside the enumeration; having no default case lets the compiler
    // warn about a new alignment left out above.
    return TextAlignment::leading;
}

Alignment boxAlignment(MagazineTextAlignment alignment)
{
    switch (alignment) {
    case MagazineTextAlignment::leading: return Alignment::leading;
    case MagazineTextAlignment::center: return Alignment::center;
    case MagazineTextAlignment::trailing: return Alignment::trailing;
    }
    return Alignment::leading;
}

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The text with every kind of line break as "\n", the one the view engine breaks lines at.
QString normalisedLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!isLineBreak(c)) {
            out += text[i];
            continue;
        }
        // Skips the second half of a CR LF pair: "a\r\nb" becomes "a\nb", where two breaks would
        // add an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += u'\n';
    }
    return out;
}

} // namespace

int MagazineTextElement::lineLimit(const QString& text)
{
    // Counts on the same normalised text that styledText() draws, so limit and drawn breaks agree:
    // "a\r\nb" gives 2, an empty text 1.
    return int(normalisedLineBreaks(text).count(u'\n')) + 1;
}

double MagazineTextElement::fontSize() const
{
    const double size = layer.size * canvasSize.width();
    // With a canvas 1000 wide, a size of 0.05 gives 50 points, while 0.005 gives 5 and is raised
    // to 7.
    return size > kMinimumPointSize ? size : kMinimumPointSize; // also for not-a-number
}

Node MagazineTextElement::styledText() const
{
    const double s = fontSize();
    const Node text = Text(normalisedLineBreaks(layer.text))
                          .font(fontOf(layer.font, s, layer.fontWeight()))
                          .multilineTextAlignment(textAlignment(layer.alignment))
                          .foregroundColor(colorFromMagazineHex(layer.colorHex))
                          .lineSpacing(kLineSpacingFraction * s)
                          .lineLimit(lineLimit(layer.text))
                          .allowsTightening(true)
                          .minimumScaleFactor(kMinimumScaleFactor);
    // The 0.0 has to be the first argument: std::max returns it when the comparison is false, so a
    // not-a-number width becomes 0 just as a negative one does.
    const double boxWidth = std::max(0.0, layer.width * canvasSize.width());
    if (layer.role == framemodel::MagazineTextRole::badge) return badgeShape(text, boxWidth);
    return text.frame(boxWidth, std::nullopt, boxAlignment(layer.alignment));
}

Node MagazineTextElement::badgeShape(const Node& content, double width) const
{
    return content.frame(width, width).background(Circle().fill(accentColor(templ)));
}

Node MagazineTextElement::reportFrame(const Node& content) const
{
    const framemodel::MagazineTextRole role = layer.role;
    // The role is captured by value, so the closure does not depend on this element still existing
    // when layout runs it.
    const Node reader = GeometryReader([role](const GeometryProxy& geometry) {
        // The probe is the host's, installed around the layout; without one nothing is recorded.
        if (composition::FramePhotoViewportProbe* probe = composition::ScopedFramePhotoViewportProbe::current())
            probe->textLayers[role] = geometry.frame(render::kFramePhotoCanvasSpace);
        return Color(Qt::transparent);
    });
    return content.background(reader.allowsHitTesting(false));
}

Node MagazineTextElement::body() const
{
    // The reader is attached before the turn and the placement, so it belongs to the text's box.
    // On a 1000 × 1400 canvas, x 0.5 and y 0.1 put the centre at (500, 140).
    return reportFrame(styledText())
        .rotationEffect(layer.rotation)
        .position(layer.x * canvasSize.width(), layer.y * canvasSize.height());
}

} // namespace borealith::magazine
