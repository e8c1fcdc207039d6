/*
 * Keeps what is known about each film in one constexpr table, with one row per enum value. The
 * lookup functions index that table by the enum's number, while films() scans its brand column.
 * The JSON pairs for the film are derived from the same rows, so a film's name, edge text, brand
 * and raw value are edited in one place. Adding a film means adding an enumerator and a row at the
 * same position, and raising the array's size.
 */
#pragma once

// Film stocks of the film-edge template: the name in the film picker, the edge text that choosing
// the film writes into the options' label, and the maker family the picker groups it under.

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace borealith::framemodel {

// The numeric value doubles as the row index in kFilmEdgeFilmTable, so reordering the cases
// without the rows would give films each other's names and texts.
enum class FilmEdgeFilm {
    // Also stands in for an absent film in impliedFilmEdgeStock, where it is the one case that
    // looks at the stored stock.
    generic,
    kodakPortra160,
    kodakPortra400,
    kodakPortra800,
    kodakGold200,
    kodakUltraMax400,
    kodakEktar100,
    kodakEktachromeE100,
    kodakTriX400,
    kodakTMax100,
    kodakVision3_50D,
    kodakVision3_250D,
    kodakVision3_200T,
    kodakVision3_500T,
    fujiC200,
    fujiXtra400,
    fujiPro400H,
    fujiProvia100F,
    fujiVelvia50,
    fujiVelvia100,
    fujiAcros100II,
    ilfordHP5Plus,
    cineStill800T,
};

// Never stored; raw text equal to the case name.
enum class FilmEdgeFilmBrand { generic, kodak, kodakCine, fujifilm, ilford, cineStill };

// The string views don't own their text; they point at literals, which live as long as the
// program.
struct FilmEdgeFilmRow {
    FilmEdgeFilm film;
    // The text paired with the film for JSON. It is separate from the display name, so renaming a
    // film on screen leaves this value alone.
    std::string_view rawValue;
    std::string_view displayName; // a localisation key where it is Chinese
    // Not derivable from the display name: Vision3 500T prints "EASTMAN 5219".
    std::string_view defaultEdgeText;
    FilmEdgeFilmBrand brand;
};

// The size must follow the number of rows. Too many rows fail to compile, but too few do compile,
// and the remaining entries become generic with empty texts.
inline constexpr std::array<FilmEdgeFilmRow, 23> kFilmEdgeFilmTable{{
    {FilmEdgeFilm::generic, "generic", "通用胶片", "SAFETY FILM", FilmEdgeFilmBrand::generic},
    {FilmEdgeFilm::kodakPortra160, "kodak_portra_160", "Portra 160", "KODAK PORTRA 160", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakPortra400, "kodak_portra_400", "Portra 400", "KODAK PORTRA 400", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakPortra800, "kodak_portra_800", "Portra 800", "KODAK PORTRA 800", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakGold200, "kodak_gold_200", "Gold 200", "KODAK GOLD 200", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakUltraMax400, "kodak_ultramax_400", "UltraMax 400", "KODAK ULTRAMAX 400",
     FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakEktar100, "kodak_ektar_100", "Ektar 100", "KODAK EKTAR 100", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakEktachromeE100, "kodak_ektachrome_e100", "Ektachrome E100", "KODAK E100",
     FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakTriX400, "kodak_tri_x_400", "Tri-X 400", "KODAK 400TX", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakTMax100, "kodak_tmax_100", "T-Max 100", "KODAK TMX 100", FilmEdgeFilmBrand::kodak},
    {FilmEdgeFilm::kodakVision3_50D, "kodak_vision3_50d", "Vision3 50D", "EASTMAN 5203", FilmEdgeFilmBrand::kodakCine},
    {FilmEdgeFilm::kodakVision3_250D, "kodak_vision3_250d", "Vision3 250D", "EASTMAN 5207",
     FilmEdgeFilmBrand::kodakCine},
    {FilmEdgeFilm::kodakVision3_200T, "kodak_vision3_200t", "Vision3 200T", "EASTMAN 5213",
     FilmEdgeFilmBrand::kodakCine},
    {FilmEdgeFilm::kodakVision3_500T, "kodak_vision3_500t", "Vision3 500T", "EASTMAN 5219",
     FilmEdgeFilmBrand::kodakCine},
    {FilmEdgeFilm::fujiC200, "fujifilm_c200", "C200", "FUJI 200", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiXtra400, "fujifilm_xtra_400", "Superia X-TRA 400", "S-400", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiPro400H, "fujifilm_pro_400h", "Pro 400H", "FUJI PRO 400H", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiProvia100F, "fujifilm_provia_100f", "Provia 100F", "FUJI RDP III", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiVelvia50, "fujifilm_velvia_50", "Velvia 50", "FUJI RVP 50", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiVelvia100, "fujifilm_velvia_100", "Velvia 100", "FUJI RVP100", FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::fujiAcros100II, "fujifilm_acros_100_ii", "Neopan Acros 100 II", "FUJI ACROS II",
     FilmEdgeFilmBrand::fujifilm},
    {FilmEdgeFilm::ilfordHP5Plus, "ilford_hp5_plus_400", "HP5 Plus 400", "ILFORD HP5 PLUS", FilmEdgeFilmBrand::ilford},
    {FilmEdgeFilm::cineStill800T, "cinestill_800t", "800T", "CINESTILL 800T", FilmEdgeFilmBrand::cineStill},
}};

// Gives the table text untranslated, so the generic film yields its Chinese key.
QString displayName(FilmEdgeFilm film);
QString defaultEdgeText(FilmEdgeFilm film);
FilmEdgeFilmBrand brand(FilmEdgeFilm film);
// The brand's films in film order, a new list on every call.
std::vector<FilmEdgeFilm> films(FilmEdgeFilmBrand brand);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FilmEdgeFilm> {
    // The member pointer picks the enum column to pair with the raw values, so no second list has
    // to be kept in step.
    static constexpr auto values = borealith::framemodel::rawValuePairs(borealith::framemodel::kFilmEdgeFilmTable,
                                                                        &borealith::framemodel::FilmEdgeFilmRow::film);
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FilmEdgeFilmBrand> {
    using E = borealith::framemodel::FilmEdgeFilmBrand;
    // Written out by hand because brands have no table of their own: the film rows repeat them, as
    // kodakCine does in four rows.
    static constexpr std::array<std::pair<E, std::string_view>, 6> values{{
        {E::generic, "generic"},
        {E::kodak, "kodak"},
        {E::kodakCine, "kodakCine"},
        {E::fujifilm, "fujifilm"},
        {E::ilford, "ilford"},
        {E::cineStill, "cineStill"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FilmEdgeFilm)
} // namespace borealith::framemodel
