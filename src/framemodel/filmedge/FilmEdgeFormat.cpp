/*
 * Looks up a format's own row by enum index and picks the measures shared by its film kind through
 * is135.
 */
#include "framemodel/filmedge/FilmEdgeFormat.h"

namespace borealith::framemodel {

bool is135(FilmEdgeFormat format)
{
    // A new 135 format must be listed here too, or kindMeasures hands it the 120 values.
    return format == FilmEdgeFormat::f135 || format == FilmEdgeFormat::f135Half || format == FilmEdgeFormat::f135Pan;
}

const FilmEdgeFormatRow& row(FilmEdgeFormat format)
{
    return kFilmEdgeFormatTable[std::size_t(format)];
}

const FilmKindMeasures& kindMeasures(FilmEdgeFormat format)
{
    return is135(format) ? kFilm135Measures : kFilm120Measures;
}

QString displayName(FilmEdgeFormat format)
{
    auto name = row(format).displayName;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

double filmWidth(FilmEdgeFormat format)
{
    return kindMeasures(format).filmWidth;
}
double frameLength(FilmEdgeFormat format)
{
    return row(format).frameLength;
}
double frameGap(FilmEdgeFormat format)
{
    return row(format).frameGap;
}
double backgroundMargin(FilmEdgeFormat format)
{
    // Counts both long edges: 4.9 mm for 135 film and 8.54 mm for 120.
    return 2 * kindMeasures(format).marginPerEdge;
}

} // namespace borealith::framemodel
