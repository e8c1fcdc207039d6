// The 35 mm builders against the worked examples: which marks each place gets, in which order,
// and where they start.

#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"
#include "BuilderFixture.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using borealith::framemodel::FilmEdgeFilm;
using borealith::framemodel::FilmEdgeFormat;
using borealith::framemodel::FilmEdgeLayout;

using namespace borealith::templates::testing;

// Walks slots and marks side by side, with i counting marks across slots. A whole slot takes three
// marks and a half slot four, so nine slots that start with a whole one give 5 * 3 + 4 * 4 = 31.
TEST(FilmEdgeDefault135, PortraFrameTwelveSlotByslot)
{
    const Built b = build(appendDefault135Marks, FilmEdgeFilm::kodakPortra400, 12, QStringLiteral("KODAK PORTRA 400"));
    const auto slots = b.print.edgeNumberSlots(-16.6);
    size_t i = 0;
    for (const FilmEdgeNumberSlot& slot : slots) {
        SCOPED_TRACE(slot.x);
        const double x = slot.x;
        if (!slot.isHalf) {
            expectTextStartsNear(box(b, i++), x + 16.9); // top number
            EXPECT_NEAR(box(b, i++).left(), x, 1e-9); // barcode
            expectTextStartsNear(box(b, i++), x + 16); // bottom number
        } else {
            expectTextStartsNear(box(b, i++), x + 6.4); // edge text
            const QRectF code = box(b, i++);
            EXPECT_NEAR(code.left(), x, 1e-9);
            EXPECT_NEAR(code.right(), x + 12.7, 1e-9);
            expectTextStartsNear(box(b, i++), x + 15.3); // "12A"
            const QRectF arrow = box(b, i++);
            EXPECT_NEAR(arrow.left(), x + 14.47, 1e-9);
            EXPECT_NEAR(arrow.right(), x + 18.07, 1e-9);
        }
    }
    // Catches marks beyond those the loop asked for, such as an extra one after the last slot.
    EXPECT_EQ(i, b.context.marks.size());
    // The frame's own half slot: barcode 6.075 … 18.775, arrow 20.545 … 24.145.
    EXPECT_NEAR(slots[3].x, 6.075, 1e-9);
}

// Mark counts follow from the parts. A whole slot has two numbers, plus the barcode if the film
// has one. A half slot has a number and an arrow, plus the barcode, plus one mark for each piece
// of edge text. The light variant prints its first word apart from the rest, so "FUJI 200" gives 2
// + 1 + 2 = 5 and "KODAK 400TX", without a barcode, 2 + 0 + 2 = 4.
TEST(FilmEdgeDefault135, VariantsBarcodesAndEmptyText)
{
    struct Case {
        FilmEdgeFilm film;
        const char* text;
        size_t marksPerWholeSlot;
        size_t marksPerHalfSlot;
    };
    for (const Case& c : {
             Case{FilmEdgeFilm::kodakPortra400, "KODAK PORTRA 400", 3, 4},
             Case{FilmEdgeFilm::kodakTMax100, "KODAK TMX 100", 2, 3}, // standard, no barcode
             Case{FilmEdgeFilm::kodakTriX400, "KODAK 400TX", 2, 4}, // light: two words, no barcode
             Case{FilmEdgeFilm::fujiC200, "FUJI 200", 3, 5}, // light: two words, barcode
             Case{FilmEdgeFilm::fujiC200, "FUJICOLOR", 3, 4}, // light, one word
             Case{FilmEdgeFilm::kodakPortra400, "", 3, 3}, // no edge text
         }) {
        SCOPED_TRACE(c.text);
        const Built b = build(appendDefault135Marks, c.film, 12, QString::fromLatin1(c.text));
        size_t expected = 0;
        for (const auto& slot : b.print.edgeNumberSlots(-16.6))
            expected += slot.isHalf ? c.marksPerHalfSlot : c.marksPerWholeSlot;
        EXPECT_EQ(b.context.marks.size(), expected);
    }
    // Light variant: the rest starts 1.3 after the first word's reported width.
    const Built c200 = build(appendDefault135Marks, FilmEdgeFilm::fujiC200, 12, QStringLiteral("FUJI 200"));
    const FilmEdgeTextStyle bold{QStringLiteral("HelveticaNeue-Bold"), 1.07, 1.0, 0.06};
    const double fuji = edgeTextOutline(QStringLiteral("FUJI"), bold, 0, 0).width;
    const double half = c200.print.edgeNumberSlots(-16.6)[1].x;
    // Marks 0 to 2 belong to the first whole slot, so 3 and 4 are the two words of the first half
    // slot.
    expectTextStartsNear(box(c200, 3), half + 5.1);
    expectTextStartsNear(box(c200, 4), half + 5.1 + fuji + 1.3);
}

TEST(FilmEdgeDefault135, TooWideTextLosesWords)
{
    const QString longText = QStringLiteral("KODAK PORTRA 400 PROFESSIONAL COLOUR NEGATIVE FILM");
    const Built b = build(appendDefault135Marks, FilmEdgeFilm::kodakPortra400, 12, longText);
    const QRectF text = box(b, 0 + 3); // first half slot's edge text after the first whole slot
    EXPECT_LE(text.width(), 27.5 + 0.1);
    // The typographic width counts tracking after each glyph, the last one too, so 0.06 is taken
    // off to measure only up to the end of the last glyph.
    const QString fitted = fitEdgeText(longText, 27.5, [](const QString& t) {
        return makeEdgeTextLine(t, QStringLiteral("HelveticaNeue-Bold"), 1.22, 0.06).typographicWidth - 0.06;
    });
    EXPECT_TRUE(longText.startsWith(fitted + u' '));
    // Without a space to break at, the text is cut by characters: a width of one per character and
    // a limit of 4 leave "ABCD".
    EXPECT_EQ(fitEdgeText(QStringLiteral("ABCDEFGH"), 4, [](const QString& t) { return double(t.size()); }),
              QStringLiteral("ABCD"));
    // "AB C" would be 4 wide and fit, yet the break falls at the space and leaves "AB".
    EXPECT_EQ(fitEdgeText(QStringLiteral("AB CDEF"), 4, [](const QString& t) { return double(t.size()); }),
              QStringLiteral("AB"));
    EXPECT_EQ(fitEdgeText(QStringLiteral("ABC"), 0, [](const QString& t) { return double(t.size()); }), QString());
}

// Bars repeat every 38 and texts every 76, with a text 10.1 after every second bar: 0.575 + 10.1 =
// 10.675.
TEST(FilmEdgeVision3, BarsAndTextsPerFormat)
{
    struct Case {
        FilmEdgeFormat format;
        std::vector<double> bars;
        std::vector<double> texts;
    };
    for (const Case& c : {
             Case{FilmEdgeFormat::f135, {-113.425, -75.425, -37.425, 0.575, 38.575, 76.575}, {-65.325, 10.675, 86.675}},
             Case{FilmEdgeFormat::f135Half, {-84.55, -46.55, -8.55, 29.45}, {-84.55 + 10.1, -8.55 + 10.1}},
         }) {
        const Built b =
            build(appendVision3Marks, FilmEdgeFilm::kodakVision3_50D, 5, QStringLiteral("EASTMAN 5203"), c.format);
        std::vector<double> bars, texts;
        for (const auto& mark : b.context.marks) {
            // Bars are told from texts by height alone, so a bar has to stay below 0.3 and a text
            // has to reach it.
            const QRectF r = mark.path.boundingRect();
            (r.height() < 0.3 ? bars : texts).push_back(r.left());
        }
        ASSERT_EQ(bars.size(), c.bars.size());
        for (size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i], c.bars[i], 1e-9);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_NEAR(texts[i], c.texts[i], 0.2);
    }
    // Eleven glyphs of 6 cells and a space of 4, less the gap after the last glyph, make 69 cells
    // of 0.88 / 7 * 0.93 each.
    EXPECT_NEAR(pixelTextWidth(QStringLiteral("EASTMAN 5203"), false, 0.88, 0.93), 8.0671, 1e-3);
}

TEST(FilmEdgePixelText, WidthsBoldAndBlanks)
{
    // A cell is 1.4 / 7 = 0.2, so two plain ones take 6 + 6 - 1 = 11 cells, or 2.2. Bold adds a
    // cell to each: 13 cells, or 2.6.
    EXPECT_NEAR(pixelTextWidth(QStringLiteral("11"), false, 1.4, 1), 2.2, 1e-9);
    EXPECT_NEAR(pixelTextWidth(QStringLiteral("11"), true, 1.4, 1), 2.6, 1e-9);
    EXPECT_NEAR(pixelTextWidth(QStringLiteral("1\u00E91"), false, 1.4, 1) -
                    pixelTextWidth(QStringLiteral("1 1"), false, 1.4, 1),
                0.4, 1e-9);
    EXPECT_EQ(pixelTextWidth(QString(), false, 1.4, 1), 0);
    FilmEdgePrintContext context{{}, FilmEdgeRandom(1)};
    appendPixelText(QStringLiteral("  \u00E9 "), false, 1.4, 1, 0, 10, context);
    EXPECT_TRUE(context.marks.empty());
    EXPECT_EQ(context.random.state(), FilmEdgeRandom(1).state()); // nothing drawn, no density taken
    appendPixelText(QStringLiteral("0"), false, 1.4, 1, 0, 10, context);
    // The digit spans x from 0 to 1 and y from 8.6 to 10, so the point (0.5, 9.35) tested below
    // falls into the middle cell of the middle row.
    ASSERT_EQ(context.marks.size(), 1u);
    // The plain zero has no diagonal: its middle row has only the two side cells.
    EXPECT_FALSE(context.marks[0].path.contains(QPointF(0.5, 10 - 0.1 * 7 + 0.05)));
}
