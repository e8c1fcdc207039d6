/*
 * Maps a film to its stock through one switch, letting the stored choice count only for the
 * generic film.
 */
#include "framemodel/filmedge/FilmEdgeStockOfFilm.h"

namespace borealith::framemodel {

FilmEdgeStock impliedFilmEdgeStock(std::optional<FilmEdgeFilm> film, std::optional<FilmEdgeStock> stored)
{
    switch (film.value_or(FilmEdgeFilm::generic)) {
    case FilmEdgeFilm::generic: return stored.value_or(FilmEdgeStock::colorNegative);
    case FilmEdgeFilm::kodakEktachromeE100:
    case FilmEdgeFilm::fujiProvia100F:
    case FilmEdgeFilm::fujiVelvia50:
    case FilmEdgeFilm::fujiVelvia100: return FilmEdgeStock::slide;
    case FilmEdgeFilm::kodakTriX400:
    case FilmEdgeFilm::kodakTMax100:
    case FilmEdgeFilm::fujiAcros100II:
    case FilmEdgeFilm::ilfordHP5Plus: return FilmEdgeStock::blackAndWhite;
    // A film added to the enum without a case above lands here and counts as colour negative.
    default: return FilmEdgeStock::colorNegative;
    }
}

} // namespace borealith::framemodel
