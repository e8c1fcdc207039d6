/*
 * Answers questions about a film by indexing the header's table, and lists a brand's films by
 * scanning it.
 */
#include "framemodel/filmedge/FilmEdgeFilm.h"

namespace borealith::framemodel {

namespace {

const FilmEdgeFilmRow& row(FilmEdgeFilm film)
{
    // Relies on rows standing in enum order: kodakGold200 has value 4 and reads the fifth row.
    return kFilmEdgeFilmTable[std::size_t(film)];
}

QString text(std::string_view value)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

} // namespace

QString displayName(FilmEdgeFilm film)
{
    return text(row(film).displayName);
}
QString defaultEdgeText(FilmEdgeFilm film)
{
    return text(row(film).defaultEdgeText);
}
FilmEdgeFilmBrand brand(FilmEdgeFilm film)
{
    return row(film).brand;
}

std::vector<FilmEdgeFilm> films(FilmEdgeFilmBrand brand)
{
    std::vector<FilmEdgeFilm> result;
    for (const auto& entry : kFilmEdgeFilmTable)
        if (entry.brand == brand) result.push_back(entry.film);
    return result;
}

} // namespace borealith::framemodel
