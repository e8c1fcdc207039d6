#pragma once

// The dot-matrix faces of the edge printing: bitmap fonts on fixed cell grids. A font only says
// which cells of a character are filled; how a cell becomes ink, and at which pitch, is the
// caller's. Rows are bit masks, the leftmost cell in the highest of the font's `columns` bits.

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace borealith::templates {

struct FilmEdgeDotGlyph {
    std::vector<quint16> rows; // top row first

    bool filled(int row, int column, int columns) const { return (rows[size_t(row)] >> (columns - 1 - column)) & 1u; }
};

struct FilmEdgeDotFont {
    int columns = 0;
    int rows = 0;
    int advance = 0; // cells from one character to the next
    QHash<char32_t, FilmEdgeDotGlyph> glyphs;

    // The glyph of a character as given (callers upper-case first), or none.
    const FilmEdgeDotGlyph* glyph(char32_t character) const;

    // Shared fonts, each built once on first use and read-only afterwards.
    static const FilmEdgeDotFont& dots5x7(); // A–Z, 0–9, "-./"; the zero slashed
    static const FilmEdgeDotFont& dots7x9(); // the same 39 characters
    static const FilmEdgeDotFont& dots8x12(); // 0–9, "A", "S", "-"
    static const FilmEdgeDotFont& dots12x16(); // 0–9
    static const FilmEdgeDotFont& dots3x5(); // 0–9
};

// Seven rows of five cells (bit 4 = leftmost).
using EdgeGlyph5x7 = std::array<quint8, 7>;

// The 5 × 7 glyph of a character: upper-cased; the zero plain or slashed; a character without
// an entry comes back blank.
EdgeGlyph5x7 edgeGlyph5x7(char32_t character, bool slashedZero);

// The characters of a text as code points (so a surrogate pair counts as one character).
std::vector<char32_t> edgeCharacters(const QString& text);

} // namespace borealith::templates
