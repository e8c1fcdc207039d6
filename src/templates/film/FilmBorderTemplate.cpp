/*
 * Builds the film border: the photo with a caption band under it, whose texts stand in one column
 * or in a wide row. Sizes and texts are worked out once into a FilmBorderBand, which the photo
 * slot and the chosen text block both read, so the two agree on where the band begins. Band sizes
 * are in template units, and the drawing steps multiply them by the scale.
 */
#include "templates/film/FilmBorderBand.h"
#include "templates/film/FilmExposureTexts.h"
#include "templates/film/FilmTemplateBuilders.h"

#include "composition/ColorHex.h"
#include "framemodel/TemplateTokens.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using namespace view;
using composition::colorFromHex;

namespace {

// max(value, floor), where a value that is not a finite number gives the floor.
double atLeast(double value, double floor)
{
    return std::isfinite(value) ? std::max(value, floor) : floor;
}

// The compact block: the four lines in one centred column on the band's midline.
Node compactBlock(const composition::TemplateContext& c, const FilmBorderBand& band)
{
    const double s = c.s, W = c.W, H = c.H;
    // The side allowance is at least 80 units in all, so a text inset of 0 still leaves 40 at each
    // side; the floor of 1 keeps the width positive in a tiny frame.
    return VStack({filmBorderTokenLine(c, band.line1), filmBorderTokenLine(c, band.line2),
                   filmBorderTokenLine(c, band.line3), filmBorderLocationLine(c, band.loc)})
        .alignment(HorizontalAlignment::center)
        .spacing(8 * s)
        .frame(std::max(W - std::max(2 * band.t, 80.0) * s, 1.0), std::nullopt)
        .position(W / 2, H - band.hB * s / 2);
}

} // namespace

bool isFilmBorderCompact(double s, double W, double H)
{
    // The floor keeps a scale of 0 from dividing by zero. A 1080 × 1350 frame at scale 0.5
    // measures 2160 × 2700 units and is compact; at 0.3 it is 3600 wide and is not.
    const double u = s > 0.0001 ? s : 0.0001;
    return W / u < H / u && W / u < 2800;
}

FilmBorderBand filmBorderBand(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameConfiguration& config = v.configuration;
    const framemodel::FrameTemplateOptions& o = c.options;
    FilmBorderBand band;
    band.compact = isFilmBorderCompact(c.s, c.W, c.H);
    // A compact band has no upper limit, while a wide one stops at 900 units.
    band.h0 = band.compact ? atLeast(o.paddingBottom, 360) : clampedOption(o.paddingBottom, 70, 900);
    band.loc = config.showsLocation ? v.locationText() : QString();
    // A font size of 100 adds 72 units; one of 50 gives 36, which is raised to 48.
    band.a = band.loc.isEmpty() ? 0 : atLeast(0.72 * o.fontSize, 48);
    band.hB = band.h0 + band.a;
    band.t = clampedOption(o.textMargin, 0, 600);

    const QHash<QString, QString> values = filmBorderTokenValues(v);
    if (config.showsExposure) band.line1 = framemodel::expandTemplateTokens(o.template1, values, o.divider);
    band.line2 = framemodel::expandTemplateTokens(o.template2, values, o.divider);
    band.line3 = framemodel::expandTemplateTokens(o.template3, values, o.divider);
    return band;
}

Node filmBorderTokenLine(const composition::TemplateContext& c, const QString& text)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    return Text(text)
        .font(c.view.templateFont(std::nullopt, o.fontSize, o.fontWeight, c.s))
        .foregroundColor(colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.28)
        .allowsTightening(true)
        .opacity(o.textAlpha);
}

// An empty location is drawn at opacity 0 rather than left out, so both blocks can place it
// without a test.
Node filmBorderLocationLine(const composition::TemplateContext& c, const QString& loc)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    return Text(loc)
        .font(c.view.templateFont(c.view.configuration.captionFont, atLeast(0.55 * o.fontSize, 24), o.fontWeight, c.s))
        .foregroundColor(colorFromHex(o.textColor))
        .lineLimit(1)
        .minimumScaleFactor(0.4)
        .opacity(loc.isEmpty() ? 0 : o.textAlpha);
}

// The photo above a caption band of the background colour, with up to three token lines and the
// location in the band.
Node filmBorderTemplate(const composition::TemplateContext& c)
{
    const FilmBorderBand band = filmBorderBand(c);
    Node photo = ZStack(c.view.photoSlot(colorFromHex(c.options.backgroundColor), 0, 0, band.hB * c.s, 0));
    Node text = band.compact ? compactBlock(c, band) : filmBorderWideBlock(c, band);
    return ZStack({photo, text}).frame(c.W, c.H);
}

} // namespace borealith::templates
