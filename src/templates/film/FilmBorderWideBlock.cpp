/*
 * Lays out the wide caption band: a row of three token lines on the band's midline and, placed
 * separately below it, the location line, both measured up from the frame's bottom edge.
 */
#include "templates/film/FilmBorderBand.h"

#include <algorithm>

namespace borealith::templates {

using namespace view;

Node filmBorderWideBlock(const composition::TemplateContext& c, const FilmBorderBand& band)
{
    const double s = c.s, W = c.W, H = c.H;
    // Equally flexible columns share the row: line 1 starts it, line 2 is centred, line 3 ends it.
    const auto column = [&](const QString& line, HorizontalAlignment alignment) {
        return filmBorderTokenLine(c, line).frame(
            FlexibleFrame{.maxWidth = infinity, .alignment = Alignment{alignment, VerticalAlignment::center}});
    };
    Node row =
        HStack({column(band.line1, HorizontalAlignment::leading), column(band.line2, HorizontalAlignment::center),
                column(band.line3, HorizontalAlignment::trailing)})
            .alignment(VerticalAlignment::center)
            .padding(Edges::horizontal, band.t * s)
            .position(W / 2, H - band.hB * s / 2);
    // The centre stands 15 % of the band's height above the bottom edge, but at least 24 units: a
    // band of 400 gives 60, one of 120 gives 18 and takes 24.
    Node location = filmBorderLocationLine(c, band.loc)
                        .frame(std::max(W - 2 * band.t * s, 1.0), std::nullopt)
                        .position(W / 2, H - std::max(0.15 * band.hB, 24.0) * s);
    return Group({row, location});
}

} // namespace borealith::templates
