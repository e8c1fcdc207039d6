/*
 * Checks the dot-matrix lettering: the plain 5×7 lookup, which answers with a blank glyph for
 * characters it lacks, and the five FilmEdgeDotFont tables, whose glyph() answers with a null
 * pointer instead. Each row of a glyph is a bit pattern, one bit per column.
 */
#include "templates/filmedge/FilmEdgeDotFont.h"

#include <gtest/gtest.h>

using namespace borealith::templates;

namespace {

// Takes the rows from top to bottom. Rows not given stay blank, and the index is not checked, so
// pass at most seven values.
EdgeGlyph5x7 rows(std::initializer_list<int> values)
{
    EdgeGlyph5x7 g{};
    size_t i = 0;
    for (int v : values) g[i++] = quint8(v);
    return g;
}

} // namespace

TEST(FilmEdgeDotFont, FiveBySevenLookups)
{
    const EdgeGlyph5x7 o = rows({0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E});
    EXPECT_EQ(edgeGlyph5x7(U'o', false), o);
    EXPECT_EQ(edgeGlyph5x7(U'0', false), o);
    // The flag selects the slashed zero: 0x13, 0x15 and 0x19 are 10011, 10101 and 11001, a
    // diagonal inside the ring. Without it, zero and the letter O look alike.
    EXPECT_EQ(edgeGlyph5x7(U'0', true), rows({0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}));
    EXPECT_EQ(edgeGlyph5x7(U'\u25B8', false), edgeGlyph5x7(U'\u25B6', false));
    EXPECT_EQ(edgeGlyph5x7(U'3', false), rows({0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}));
    for (char32_t missing : {U'\u00B7', U'%', U'\u00C9'}) EXPECT_EQ(edgeGlyph5x7(missing, false), EdgeGlyph5x7{});
}

TEST(FilmEdgeDotFont, FontsHoldTheirCharactersAndGrids)
{
    struct Case {
        const FilmEdgeDotFont* font;
        int columns, rows, advance;
        qsizetype count;
    };
    for (const Case& c :
         {Case{&FilmEdgeDotFont::dots5x7(), 5, 7, 6, 39}, Case{&FilmEdgeDotFont::dots7x9(), 7, 9, 9, 39},
          Case{&FilmEdgeDotFont::dots8x12(), 8, 12, 10, 13}, Case{&FilmEdgeDotFont::dots12x16(), 12, 16, 14, 10},
          Case{&FilmEdgeDotFont::dots3x5(), 3, 5, 4, 10}}) {
        EXPECT_EQ(c.font->columns, c.columns);
        EXPECT_EQ(c.font->rows, c.rows);
        EXPECT_EQ(c.font->advance, c.advance);
        EXPECT_EQ(c.font->glyphs.size(), c.count);
        for (const auto& glyph : c.font->glyphs) {
            ASSERT_EQ(int(glyph.rows.size()), c.rows);
            // A row may not use bits beyond its grid; for five columns the limit is 32, so 0x1F is
            // the widest row.
            for (quint16 row : glyph.rows) EXPECT_LT(row, 1u << c.columns);
        }
    }
    EXPECT_EQ(FilmEdgeDotFont::dots5x7().glyph(U','), nullptr);
    EXPECT_EQ(FilmEdgeDotFont::dots5x7().glyph(U'0')->rows[2], 0x13);
    EXPECT_NE(FilmEdgeDotFont::dots8x12().glyph(U'A'), nullptr);
    EXPECT_NE(FilmEdgeDotFont::dots8x12().glyph(U'S'), nullptr);
    EXPECT_EQ(FilmEdgeDotFont::dots8x12().glyph(U'B'), nullptr);

    // Indices start at 0, so row 1 is the second from the top. It has four blanks on the left and
    // three on the right, so a mirrored column order would fail here, which a symmetric row cannot
    // show.
    const FilmEdgeDotGlyph* one = FilmEdgeDotFont::dots12x16().glyph(U'1');
    std::string second;
    for (int c = 0; c < 12; ++c) second += one->filled(1, c, 12) ? '#' : '.';
    EXPECT_EQ(second, "....#####...");
    const FilmEdgeDotGlyph* a = FilmEdgeDotFont::dots7x9().glyph(U'A');
    std::string middle;
    for (int c = 0; c < 7; ++c) middle += a->filled(5, c, 7) ? '#' : '.';
    EXPECT_EQ(middle, ".#####.");
}
