/*
 * Checks the dot-matrix font: each glyph is a list of strings in which '#' and '.' mark the cells,
 * keyed by a one-character string.
 */
#include "framemodel/filmedge/FilmEdgeGlyphs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace borealith::framemodel;

TEST(FilmEdgeGlyphsTest, TableHas55WellFormedGlyphs)
{
    const auto& glyphs = filmEdgeGlyphs();
    EXPECT_EQ(glyphs.size(), 55);
    const QRegularExpression row(QStringLiteral("^[#.]{5}$"));
    for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it) {
        EXPECT_EQ(it.key().size(), 1) << it.key().toStdString();
        for (const QString& cells : it.value()) EXPECT_TRUE(row.match(cells).hasMatch()) << it.key().toStdString();
    }
    // These are 1 space, 10 digits, 26 letters and 18 signs, 55 in all, so together with the size
    // check no other key can exist.
    for (QChar c : QStringLiteral(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:/-+'\"#&()@\u25B8\u25B6><_"))
        EXPECT_TRUE(glyphs.contains(QString(c))) << QString(c).toStdString();
    EXPECT_FALSE(glyphs.contains(QStringLiteral("a")));
}

TEST(FilmEdgeGlyphsTest, SampleGlyphs)
{
    const auto& glyphs = filmEdgeGlyphs();
    // The zero is slashed, unlike the letter O.
    EXPECT_EQ(glyphs.value(QStringLiteral("0")),
              (FilmEdgeGlyph{".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}));
    EXPECT_NE(glyphs.value(QStringLiteral("0")), glyphs.value(QStringLiteral("O")));
    // Both triangle characters share one drawing.
    EXPECT_EQ(glyphs.value(QStringLiteral("\u25B8")), glyphs.value(QStringLiteral("\u25B6")));
    // Index 6 is the bottom one of seven rows.
    EXPECT_EQ(glyphs.value(QStringLiteral("_"))[6], QStringLiteral("#####"));
    // Repeated calls return the same object, so references to the table stay usable between calls.
    EXPECT_EQ(&filmEdgeGlyphs(), &glyphs);
}
