/*
 * Exercises a print as a whole, from its edge text and frame number to the finished list of marks.
 * marks() normalises the text, has the film's builder append its marks and puts the data line last
 * if there is one, so most checks compare or search whole lists. Equal prints have to give equal
 * paths and densities, and two lists are checked for equal length before they are walked together.
 */
#include "templates/filmedge/FilmEdgePrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace borealith::templates;
using borealith::framemodel::FilmEdgeFilm;
using borealith::framemodel::FilmEdgeFormat;
using borealith::framemodel::FilmEdgeLayout;

namespace {

FilmEdgePrint print135(FilmEdgeFilm film, qint64 frame, const QString& text, const QString& dataLine = QString(),
                       bool background = false)
{
    return FilmEdgePrint{FilmEdgeLayout{FilmEdgeFormat::f135, false, background}, film, text, frame, dataLine};
}

} // namespace

TEST(FilmEdgePrint, EdgeTextIsNormalisedBeforeTheBuilderSeesIt)
{
    EXPECT_EQ(normalisedEdgeText(QStringLiteral(" \t\u0192/2 \u00D73 kodak\u3000 ")), QStringLiteral("F/2 X3 KODAK"));
    // A line feed is not trimmed like the spaces and tabs at the ends; it stays in front.
    EXPECT_EQ(normalisedEdgeText(QStringLiteral("\nab ")), QStringLiteral("\nAB"));
    // The printing of a text and of its normalised form are the same.
    const auto a = print135(FilmEdgeFilm::kodakPortra400, 12, QStringLiteral("  kodak \u00D7 portra ")).marks();
    const auto b = print135(FilmEdgeFilm::kodakPortra400, 12, QStringLiteral("KODAK X PORTRA")).marks();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].path, b[i].path);
        EXPECT_EQ(a[i].density, b[i].density);
    }
}

TEST(FilmEdgePrint, DataLineIsTheLastMarkWithAFreshGeneratorsDensity)
{
    for (auto [frame, density] : {std::pair{qint64(0), 0.8738}, std::pair{qint64(1), 0.9618}}) {
        const auto marks = print135(FilmEdgeFilm::ilfordHP5Plus, frame, QString(), QStringLiteral("'24 3 7")).marks();
        ASSERT_FALSE(marks.empty());
        // A new FilmEdgeRandom seeded with 0 or 1 gives the same densities when it draws from 0.8
        // with a span of 0.2, so what the builder drew before has no influence on the data line.
        EXPECT_DOUBLE_EQ(marks.back().density, density);
        // Across the film after the window, centred on the middle line.
        const QRectF box = marks.back().path.boundingRect();
        EXPECT_NEAR(box.center().x(), 40.8 + 0.875, 0.01);
        EXPECT_NEAR(box.center().y(), 17.5, 0.2);
    }
}

TEST(FilmEdgePrint, DataLineLengthAndBlanks)
{
    const auto lineBox = [](const QString& line, FilmEdgeFormat format = FilmEdgeFormat::f135) {
        FilmEdgePrint p{FilmEdgeLayout{format, false, false}, FilmEdgeFilm::cineStill800T, QString(), 3, line};
        std::vector<FilmEdgePrintMark> marks;
        // Appends to an empty list without running a builder, so the first mark can only be the
        // data line.
        p.appendDataLine(marks);
        return marks.empty() ? QRectF() : marks.front().path.boundingRect();
    };
    // Long enough to be shortened to 22.3 mm along the film (the runs grow 2 % of a cell).
    const QRectF longLine = lineBox(QStringLiteral("F2.8 1/125 ISO400 24 3 7 F2.8 1/125 ISO400 7"));
    // The line is turned, so the width of its box is the height of the characters: 7 cells plus 2
    // % of a cell on either side, 7.04 in all. The length along the film gets the same 0.04.
    const double cell = longLine.width() / 7.04;
    EXPECT_NEAR(longLine.height(), 22.3 + 0.04 * cell, 0.01);
    EXPECT_LT(longLine.width(), 0.8);
    // A character without a glyph takes 6 cells, a space 4.
    const double h = 0.8 / 7;
    EXPECT_NEAR(lineBox(QStringLiteral("1\u00B71")).height() - lineBox(QStringLiteral("1 1")).height(), 2 * h, 1e-6);
    // A null box stands for "no mark", as the lambda returns one for an empty list.
    EXPECT_TRUE(lineBox(QStringLiteral("   ")).isNull());
    EXPECT_TRUE(lineBox(QString()).isNull());
    // 120: gap 2 after the window, capped at 1.1 high.
    EXPECT_NEAR(lineBox(QStringLiteral("F8"), FilmEdgeFormat::f67).center().x(), 7.93 + 69.5 + 2, 1e-6);
}

TEST(FilmEdgePrint, SpacesOnlyDataLineLeavesTheBuildersMarksAlone)
{
    const auto plain = print135(FilmEdgeFilm::kodakGold200, 5, QStringLiteral("KODAK GOLD 200")).marks();
    const auto spaces =
        print135(FilmEdgeFilm::kodakGold200, 5, QStringLiteral("KODAK GOLD 200"), QStringLiteral("    ")).marks();
    EXPECT_EQ(plain.size(), spaces.size());
}

TEST(FilmEdgePrint, BackgroundMovesEveryMarkAndTheStripBand)
{
    const auto without = print135(FilmEdgeFilm::kodakPortra400, 12, QStringLiteral("KODAK"), QStringLiteral("'24 3 7"));
    const auto with =
        print135(FilmEdgeFilm::kodakPortra400, 12, QStringLiteral("KODAK"), QStringLiteral("'24 3 7"), true);
    const auto a = without.marks();
    const auto b = with.marks();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(b[i].path.boundingRect().top() - a[i].path.boundingRect().top(), 2.45, 1e-9);
        EXPECT_EQ(a[i].density, b[i].density);
    }
    // Every kept mark meets the strip, which is not widened along the film.
    for (const auto& mark : a) {
        // The slots of this frame reach from -50.925 to 101.075, far beyond a strip that runs from
        // 0 to 45.35, so marks() has to drop what lies outside.
        const QRectF box = mark.path.boundingRect();
        EXPECT_GT(box.right(), 0);
        EXPECT_LT(box.left(), 45.35);
    }
}

TEST(FilmEdgePrint, EdgeNumberSlots)
{
    FilmEdgePrint p = print135(FilmEdgeFilm::kodakPortra400, 12, QString());
    const auto slots = p.edgeNumberSlots(-16.6);
    // The frame's whole slot is at -16.6 + 3.675 = -12.925 and its half slot 19 later at 6.075.
    // Around them the list runs from number 11 to number 15.
    const double xs[] = {-50.925, -31.925, -12.925, 6.075, 25.075, 44.075, 63.075, 82.075, 101.075};
    ASSERT_EQ(slots.size(), std::size(xs));
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i].x, xs[i], 1e-9);
        EXPECT_EQ(slots[i].number, 11 + qint64(i / 2));
        EXPECT_EQ(slots[i].isHalf, i % 2 == 1);
    }
    // Frame numbers below 1 count as 1; indexes below 0 are never produced.
    const auto slotsOf = [&](qint64 frame) {
        // Writes to the shared p, so each call replaces the frame number of the one before.
        p.frameNumber = frame;
        return p.edgeNumberSlots(-16.6);
    };
    const auto one = slotsOf(1);
    for (qint64 frame : {qint64(0), qint64(-5), std::numeric_limits<qint64>::min()}) {
        const auto other = slotsOf(frame);
        ASSERT_EQ(other.size(), one.size());
        for (size_t i = 0; i < one.size(); ++i) EXPECT_EQ(other[i].x, one[i].x);
    }
    // Frame 12 starts its list at 11, so frame 1 starts at 0, the lowest number allowed.
    EXPECT_EQ(one.front().number, 0);
    EXPECT_FALSE(one.front().isHalf);
    // A huge frame number stays finite and short.
    const auto huge = slotsOf(std::numeric_limits<qint64>::max());
    EXPECT_LE(huge.size(), 10u);
    for (const auto& slot : huge) EXPECT_TRUE(std::isfinite(slot.x));
}

TEST(FilmEdgePrint, EqualPrintsGiveEqualMarksAndFramesDiffer)
{
    for (FilmEdgeFormat format : {FilmEdgeFormat::f135, FilmEdgeFormat::f135Half, FilmEdgeFormat::f67}) {
        // Films are cast from 0 to 22, so an enumerator past 22 is not covered until the bound is
        // raised.
        for (int film = 0; film < 23; ++film) {
            const FilmEdgePrint p{FilmEdgeLayout{format, false, true}, FilmEdgeFilm(film), QStringLiteral("EDGE TEXT"),
                                  12, QStringLiteral("'24 3 7")};
            const auto a = p.marks();
            const auto b = p.marks();
            ASSERT_EQ(a.size(), b.size());
            ASSERT_FALSE(a.empty());
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].path, b[i].path);
                EXPECT_EQ(a[i].density, b[i].density);
            }
            FilmEdgePrint next = p;
            next.frameNumber = 13;
            const auto c = next.marks();
            bool differs = c.size() != a.size();
            // A different size sets differs first and skips the loop, so c[i] is not read past its
            // end.
            for (size_t i = 0; !differs && i < a.size(); ++i)
                differs = a[i].path != c[i].path || a[i].density != c[i].density;
            EXPECT_TRUE(differs) << "film " << film << " format " << int(format);
        }
    }
}
