/*
 * Covers the colours of the film edge: reading them from hex text, turning a film's exposure from
 * linear light into a paintable colour, and the grain image, which has to come out the same on
 * each call.
 */
#include "templates/filmedge/FilmEdgeColors.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using borealith::framemodel::FilmEdgeFilm;
using borealith::framemodel::FilmEdgeStock;

TEST(FilmEdgeColors, HexReaderTakesTheLowest24Bits)
{
    // Short text is not expanded: "FFF" is 0x000FFF, so red is 0 and green 15. Eight digits lose
    // their top byte. A trailing "!" is tolerated, but a space between digits makes the whole text
    // black, as do 17 digits, which exceed 64 bits.
    struct Case {
        const char* text;
        QColor colour;
    };
    for (const Case& c : {Case{"#F4F2EC", QColor(244, 242, 236)}, Case{"FFF", QColor(0, 15, 255)},
                          Case{"#12345678", QColor(0x34, 0x56, 0x78)}, Case{"#f4f2ec!", QColor(244, 242, 236)},
                          Case{"#GG0000", Qt::black}, Case{"", Qt::black}, Case{"F4F2 EC", Qt::black},
                          Case{"12345678901234567", Qt::black}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorFromFilmEdgeHex(QString::fromLatin1(c.text)).rgb(), c.colour.rgb());
    }
}

TEST(FilmEdgeColors, ExposureColourIsLinearLightEncodedForPainting)
{
    const LinearRgb portra = filmEdgeExposureLinear(FilmEdgeFilm::kodakPortra400, FilmEdgeStock::slide);
    EXPECT_NEAR(portra.red, 0.92, 1e-9);
    EXPECT_NEAR(portra.green, 0.2327, 1e-4);
    EXPECT_NEAR(portra.blue, 0.122, 1e-3);
    // Encoded: 0.2327 linear is about 0.52 in sRGB, far brighter than the linear value.
    const QColor painted = filmEdgeExposureColor(FilmEdgeFilm::kodakPortra400, FilmEdgeStock::colorNegative);
    EXPECT_NEAR(painted.greenF(), 0.522, 0.01);
    EXPECT_NEAR(painted.redF(), 0.962, 0.01);
    // Only the generic film follows the stock.
    EXPECT_NE(filmEdgeExposureColor(FilmEdgeFilm::generic, FilmEdgeStock::slide),
              filmEdgeExposureColor(FilmEdgeFilm::generic, FilmEdgeStock::colorNegative));
    // A named film ignores the stock, which is also why the Portra values above may be asked for
    // with different stocks.
    EXPECT_EQ(filmEdgeExposureColor(FilmEdgeFilm::fujiVelvia50, FilmEdgeStock::blackAndWhite),
              filmEdgeExposureColor(FilmEdgeFilm::fujiVelvia50, FilmEdgeStock::colorNegative));
}

TEST(FilmEdgeColors, GrainIsFixedSpecks)
{
    const QImage a = makeFilmEdgeGrainImage();
    ASSERT_EQ(a.size(), QSize(128, 128));
    EXPECT_EQ(a, makeFilmEdgeGrainImage());
    // Repeats the first step of the generator by hand. The low byte comes out as 0xA5 = 165, v is
    // about 0.647, and its cube times 255 truncates to 69.
    quint32 state = 0x12345678u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double v = double(state & 0xFF) / 255;
    EXPECT_EQ(qGray(a.pixel(0, 0)), int(std::min(255.0, v * v * v * 255)));
    int dark = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) dark += qGray(a.pixel(x, y)) < 64;
    // Cubing pushes values down: v below about 0.63 already gives a grey under 64, so an even
    // spread of v leaves well over half of the pixels dark.
    EXPECT_GT(dark, 128 * 128 / 2);
}
