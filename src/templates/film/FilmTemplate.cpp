#include "templates/film/FilmTemplateBuilders.h"

#include "templates/film/FilmExposureTexts.h"

#include "composition/ColorHex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;
using composition::FrameCompositionView;

double clampedOption(double value, double lo, double hi)
{
    if (std::isnan(value)) return lo;
    return std::min(std::max(value, lo), hi);
}

namespace {

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// The sizes of one build, in template units unless named in points.
struct FilmSizes {
    double m = 0; // edge margin of every text
    double f = 0; // exposure value size and line pitch
    double l = 0; // exposure label size
    double d = 0; // lower-left line size
    double e = 0; // width kept free for the exposure column
    double b = 0; // the bottom text line, points from the top
    double wL = 0; // box of lines 1 to 3, points
    double m4 = 0; // left margin of the location line
    double w4 = 0; // box of the location line, points
};

FilmSizes filmSizes(const framemodel::FrameTemplateOptions& o, bool showsExposure, double s, double W, double H)
{
    FilmSizes z;
    z.m = clampedOption(o.margin, 20, 900);
    z.f = clampedOption(o.fontSize, 20, 300);
    z.l = clampedOption(o.labelSize, 12, 220);
    z.d = clampedOption(o.detailSize, 12, 240);
    z.e = showsExposure ? std::max(4.6 * z.f, 620.0) : 0;
    z.b = H - z.m * s;
    z.wL = std::max(W - (2 * z.m + z.e) * s, 1.0);
    // At a scale of 0 the 5 % floor has no size in units; the margin alone holds.
    z.m4 = s > 0 ? std::max(z.m, 0.05 * W / s) : z.m;
    z.w4 = std::max(W - (2 * z.m4 + z.e) * s, 1.0);
    return z;
}

struct Ink {
    QColor text;
    double alpha = 1;
    std::optional<QColor> glow; // absent: the glow would draw nothing
    double glowRadius = 0;
};

// One of the four lower-left lines: a single line that shrinks to 0.3 and tightens to fit a box
// aligned on its leading edge, centred at (x, y).
Node lowerLeftLine(const QString& text, const Font& font, const Ink& ink, double boxWidth, double x, double y)
{
    Node line = Text(text)
                    .font(font)
                    .foregroundColor(ink.text)
                    .lineLimit(1)
                    .minimumScaleFactor(0.3)
                    .allowsTightening(true)
                    .opacity(ink.alpha);
    if (ink.glow) line = line.shadow(*ink.glow, ink.glowRadius);
    return line.frame(boxWidth, std::nullopt, Alignment::leading).position(x, y);
}

struct ExposureItem {
    QString label;
    QString value;
};

std::vector<ExposureItem> exposureItems(const FrameCompositionView& v)
{
    const framemodel::ResolvedFrameMetadata metadata = v.resolvedMetadata();
    const QString iso = metadata.iso && *metadata.iso > 0 ? QString::number(*metadata.iso) : QString();
    const std::vector<ExposureItem> all{
        {QStringLiteral("ISO"), iso},
        {QStringLiteral("SEC"), shutterWithoutUnit(metadata.shutter.value_or(QString()))},
        {QStringLiteral("F"), v.apertureValueText()},
    };
    std::vector<ExposureItem> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
                 [](const auto& item) { return !item.value.isEmpty(); });
    return kept;
}

// One row of the exposure column: the label and the larger value on one baseline, ending m units
// inside the right edge, i pitches above the bottom line.
Node filmCaptionRow(const FrameCompositionView& v, int i, const QString& label, const QString& value, double f,
                    double l, double s, double W, double m, double b, const QColor& colour, double alpha)
{
    return HStack({Text(label).font(v.templateFont(std::nullopt, l, 400, s)),
                   Text(value).font(v.templateFont(std::nullopt, f, 400, s))})
        .alignment(VerticalAlignment::lastTextBaseline)
        .spacing(0.2 * f * s)
        .foregroundColor(colour)
        .opacity(alpha)
        .frame(std::max(W - 2 * m * s, 1.0), std::nullopt, Alignment::trailing)
        .position(W / 2, b - i * f * s);
}

// The photo over the background, up to four small lines at the lower left (signature or date,
// camera, lens, location) and the exposure column at the lower right, all in the template's face;
// with `glow`, the lines glow in the glow colour.
Node filmFrame(const composition::TemplateContext& c, bool glow)
{
    const FrameCompositionView& v = c.view;
    const framemodel::FrameConfiguration& config = v.configuration;
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s, W = c.W, H = c.H;
    const FilmSizes z = filmSizes(o, config.showsExposure, s, W, H);

    Ink ink{colorFromHex(o.textColor), o.textAlpha, std::nullopt, 0};
    const double glowRadius = finiteOr(o.glowSize, 0) * s;
    if (glow && glowRadius > 0) {
        ink.glow = colorFromHex(o.glowColor);
        ink.glowRadius = glowRadius;
    }

    std::vector<Node> layers;
    layers.push_back(ZStack(v.photoSlot(colorFromHex(o.backgroundColor), finiteOr(o.paddingTop, 0) * s,
                                        finiteOr(o.paddingLeft, 0) * s, finiteOr(o.paddingBottom, 0) * s,
                                        finiteOr(o.paddingRight, 0) * s)));

    const double leftX = z.m * s + z.wL / 2;
    const QString signature = config.signatureText(o.artist);
    const bool signed_ = !signature.isEmpty();
    layers.push_back(
        lowerLeftLine(signed_ ? signature : v.takenAtText(),
                      v.templateFont(signed_ ? config.signatureFont : std::nullopt, std::max(0.72 * z.d, 12.0), 400, s),
                      ink, z.wL, leftX, z.b - 2 * z.f * s));
    layers.push_back(
        lowerLeftLine(v.cameraText(), v.templateFont(std::nullopt, z.d, 400, s), ink, z.wL, leftX, z.b - z.f * s));
    layers.push_back(lowerLeftLine(config.showsLensModel ? v.resolvedMetadata().lens : QString(),
                                   v.templateFont(std::nullopt, z.d, 400, s), ink, z.wL, leftX, z.b));
    layers.push_back(lowerLeftLine(config.showsLocation ? v.locationText() : QString(),
                                   v.templateFont(config.captionFont, std::max(0.66 * z.d, 12.0), 400, s), ink, z.w4,
                                   z.m4 * s + z.w4 / 2, 0.965 * H));

    if (config.showsExposure) {
        const std::vector<ExposureItem> items = exposureItems(v);
        for (size_t i = 0; i < items.size(); ++i)
            layers.push_back(filmCaptionRow(v, int(i), items[i].label, items[i].value, z.f, z.l, s, W, z.m, z.b,
                                            ink.text, o.textAlpha));
    }
    return ZStack(std::move(layers)).frame(W, H);
}

} // namespace

Node filmTemplate(const composition::TemplateContext& c)
{
    return filmFrame(c, false);
}

Node filmGlowTemplate(const composition::TemplateContext& c)
{
    return filmFrame(c, true);
}

} // namespace borealith::templates
