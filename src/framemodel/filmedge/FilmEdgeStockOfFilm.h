#pragma once

// The stock a film-edge strip prints: slide and black-and-white films are their own kind, other
// specific films colour negative; the generic film (or none) takes the stored stock, colour
// negative without one. The template draws it and the options editor shows it.

#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeStock.h"

#include <optional>

namespace borealith::framemodel {

FilmEdgeStock impliedFilmEdgeStock(std::optional<FilmEdgeFilm> film, std::optional<FilmEdgeStock> stored);

} // namespace borealith::framemodel
