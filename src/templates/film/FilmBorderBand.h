#pragma once

// The film border's caption band, shared by its compact and wide text blocks: which layout a
// frame takes, the band's height, the text inset and the texts.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

struct FilmBorderBand {
    bool compact = false; // narrow portrait frames set their lines in one centred column
    double h0 = 0; // base height of the band, units
    double a = 0; // allowance for the location line, units
    double hB = 0; // height of the band, units
    double t = 0; // text inset, units
    QString line1, line2, line3;
    QString loc; // empty when the location is switched off or unknown
};

// Whether a W × H frame at scale s takes the compact layout: narrower than tall and narrower than
// 2800 units.
bool isFilmBorderCompact(double s, double W, double H);

FilmBorderBand filmBorderBand(const composition::TemplateContext& context);

// The texts of the band in the template's style.
view::Node filmBorderTokenLine(const composition::TemplateContext& context, const QString& text);
view::Node filmBorderLocationLine(const composition::TemplateContext& context, const QString& loc);

// The wide text block: the three token lines side by side on the band's midline and the location
// line near the bottom edge.
view::Node filmBorderWideBlock(const composition::TemplateContext& context, const FilmBorderBand& band);

} // namespace borealith::templates
