/*
 * Checks the film table, the grouping of films by brand and the stored spellings of films, stocks
 * and backlights. The table is walked by index and the brands by their lists, and both must arrive
 * at the same 23 films. Raw values are then tried through fromRawValue, which answers nullopt for
 * an unknown string, and through JSON, which throws.
 */
#include "framemodel/filmedge/FilmEdgeBacklight.h"
#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeStock.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(FilmEdgeFilmTest, TableHasEveryFilmOnceInOrder)
{
    ASSERT_EQ(kFilmEdgeFilmTable.size(), 23u);
    std::set<QString> raws;
    for (std::size_t i = 0; i < kFilmEdgeFilmTable.size(); ++i) {
        // Each row sits at the index equal to its enum value, so reordering either the enum or the
        // table alone breaks this.
        EXPECT_EQ(std::size_t(kFilmEdgeFilmTable[i].film), i);
        raws.insert(rawValueOf(kFilmEdgeFilmTable[i].film));
        FilmEdgeFilm film = kFilmEdgeFilmTable[i].film;
        EXPECT_FALSE(displayName(film).isEmpty());
        // Edge texts are printed in the dot-matrix capitals.
        EXPECT_EQ(defaultEdgeText(film), defaultEdgeText(film).toUpper());
    }
    // The set drops duplicates, so two films sharing a raw value would leave fewer than 23
    // entries.
    EXPECT_EQ(raws.size(), 23u);
    EXPECT_EQ(defaultEdgeText(FilmEdgeFilm::kodakPortra400), QStringLiteral("KODAK PORTRA 400"));
    EXPECT_EQ(displayName(FilmEdgeFilm::generic), QStringLiteral("通用胶片"));
    EXPECT_EQ(defaultEdgeText(FilmEdgeFilm::kodakVision3_50D), QStringLiteral("EASTMAN 5203"));
}

TEST(FilmEdgeFilmTest, BrandsListTheirFilmsInOrder)
{
    struct Row {
        FilmEdgeFilmBrand brand;
        std::size_t count;
    };
    std::size_t total = 0;
    for (const Row& row : {Row{FilmEdgeFilmBrand::generic, 1}, Row{FilmEdgeFilmBrand::kodak, 9},
                           Row{FilmEdgeFilmBrand::kodakCine, 4}, Row{FilmEdgeFilmBrand::fujifilm, 7},
                           Row{FilmEdgeFilmBrand::ilford, 1}, Row{FilmEdgeFilmBrand::cineStill, 1}}) {
        auto list = films(row.brand);
        EXPECT_EQ(list.size(), row.count);
        for (FilmEdgeFilm film : list) EXPECT_EQ(brand(film), row.brand);
        total += list.size();
    }
    // The counts add up as 1 + 9 + 4 + 7 + 1 + 1 = 23, so a film added to the table must also
    // raise its brand's count here.
    EXPECT_EQ(total, 23u);
    // The vector comparison also fixes the order, which is not by speed: 200T follows 250D.
    EXPECT_EQ(films(FilmEdgeFilmBrand::kodakCine),
              (std::vector{FilmEdgeFilm::kodakVision3_50D, FilmEdgeFilm::kodakVision3_250D,
                           FilmEdgeFilm::kodakVision3_200T, FilmEdgeFilm::kodakVision3_500T}));
}

TEST(FilmEdgeFilmTest, RawValuesMatchExactly)
{
    EXPECT_EQ(fromRawValue<FilmEdgeFilm>(QStringLiteral("kodak_portra_400")), FilmEdgeFilm::kodakPortra400);
    EXPECT_EQ(fromRawValue<FilmEdgeFilm>(QStringLiteral("Kodak_portra_400")), std::nullopt);
    // The enumerator's own name is not a stored spelling.
    EXPECT_EQ(fromRawValue<FilmEdgeFilm>(QStringLiteral("kodakPortra400")), std::nullopt);
    EXPECT_EQ(Json("ilford_hp5_plus_400").get<FilmEdgeFilm>(), FilmEdgeFilm::ilfordHP5Plus);
    EXPECT_EQ(Json(FilmEdgeStock::blackAndWhite), Json("black_white"));
    EXPECT_EQ(Json("color_negative").get<FilmEdgeStock>(), FilmEdgeStock::colorNegative);
    EXPECT_THROW(Json("colorNegative").get<FilmEdgeStock>(), Json::exception);
    EXPECT_EQ(Json("black").get<FilmEdgeBacklight>(), FilmEdgeBacklight::black);
    EXPECT_THROW(Json("Black").get<FilmEdgeBacklight>(), Json::exception);
}
