#pragma once

// Film formats of the film-edge template with their dimensions in millimetres of real film.
// The first three are perforated 135 film, the others 120 roll film.

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class FilmEdgeFormat { f135, f135Half, f135Pan, f645, f66, f67, f68, f69, f612, f617 };

struct FilmEdgeFormatRow {
    FilmEdgeFormat format;
    std::string_view rawValue;
    std::string_view displayName; // a localisation key
    double frameLength; // along the strip
    double frameHeight; // across the strip
    double frameGap; // between frames (read for 135 film only)
};

inline constexpr std::array<FilmEdgeFormatRow, 10> kFilmEdgeFormatTable{{
    {FilmEdgeFormat::f135, "135", "135 全幅", 36.25, 24.3, 4.25},
    {FilmEdgeFormat::f135Half, "135_half", "135 半格", 18, 24, 3.5},
    {FilmEdgeFormat::f135Pan, "135_pan", "135 宽幅", 65, 24, 4},
    {FilmEdgeFormat::f645, "120_645", "120 · 6×4.5", 41.5, 56, 6.5},
    {FilmEdgeFormat::f66, "120_6x6", "120 · 6×6", 56, 56, 6.5},
    {FilmEdgeFormat::f67, "120_6x7", "120 · 6×7", 69.5, 56, 6.5},
    {FilmEdgeFormat::f68, "120_6x8", "120 · 6×8", 76, 56, 6.5},
    {FilmEdgeFormat::f69, "120_6x9", "120 · 6×9", 84, 56, 6.5},
    {FilmEdgeFormat::f612, "120_6x12", "120 · 6×12", 112, 56, 6.5},
    {FilmEdgeFormat::f617, "120_6x17", "120 · 6×17", 168, 56, 6.5},
}};

// Dimensions shared by every format of one film kind (135 or 120).
struct FilmKindMeasures {
    double filmWidth; // across the strip
    double marginPerEdge; // added outside each long edge when the background shows
    double minimumLeadIn; // unexposed film before the window (135: at least the gap)
    double segmentSpacing120; // 120 only: added to the frame length to make the segment
    double perforationPitch; // 0: no perforations
    double perforationWidth;
    double perforationHeight;
    double perforationTopRowY; // without background
    double perforationBottomRowY; // without background
};

inline constexpr FilmKindMeasures kFilm135Measures{35, 2.45, 4.55, 0, 4.75, 1.98, 2.8, 2.0, 30.2};
inline constexpr FilmKindMeasures kFilm120Measures{61, 4.27, 7.93, 15.86, 0, 0, 0, 0, 0};

bool is135(FilmEdgeFormat format);
const FilmEdgeFormatRow& row(FilmEdgeFormat format);
const FilmKindMeasures& kindMeasures(FilmEdgeFormat format);

QString displayName(FilmEdgeFormat format);
double filmWidth(FilmEdgeFormat format);
double frameLength(FilmEdgeFormat format);
double frameGap(FilmEdgeFormat format);
// The extra width across the strip when the background is shown (both edges together).
double backgroundMargin(FilmEdgeFormat format);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FilmEdgeFormat> {
    static constexpr auto values = borealith::framemodel::rawValuePairs(
        borealith::framemodel::kFilmEdgeFormatTable, &borealith::framemodel::FilmEdgeFormatRow::format);
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FilmEdgeFormat)
} // namespace borealith::framemodel
