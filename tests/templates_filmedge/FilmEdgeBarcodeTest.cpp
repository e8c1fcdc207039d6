/*
 * Pins the film barcode from its bits to its outline: the clock track, the 23 data bits, the
 * 31-module data track that wraps them, the product numbers and the painted path. The tracks are
 * compared as text, so a failure shows which module differs.
 */
#include "templates/filmedge/FilmEdgeBarcode.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using borealith::framemodel::FilmEdgeFilm;

namespace {

// Writes element 0 first, so the text reads in track order; N lets one helper serve data bits and
// whole tracks.
template <size_t N>
std::string bitsText(const std::array<bool, N>& bits)
{
    std::string text;
    for (bool b : bits) text += b ? '1' : '0';
    return text;
}

} // namespace

TEST(FilmEdgeBarcode, TracksOfTheWorkedExamples)
{
    EXPECT_EQ(bitsText(dxClockTrack()), "1111101010101010101010101010111");
    struct Case {
        quint32 product;
        qint64 frame;
        bool half;
        const char* bits;
        const char* track;
    };
    for (const Case& c : {
             // Product 100 is 00001100100 in eleven bits, stored as 0000110 and 0100 with a 0
             // before each part. Frame 12 follows as 001100, then 1 for the half frame, 0, the
             // parity bit and 0. Six ones are already even, so parity is 0; product 1 alone needs
             // a 1. The track adds 10101 in front and 101 behind. Later cases drop product bits
             // above the eleventh and clamp the frame to 0 to 63.
             Case{100, 12, true, "00000110001000011001000", "1010100000110001000011001000101"},
             Case{0, 0, false, "00000000000000000000000", "1010100000000000000000000000101"},
             Case{1, 0, false, "00000000000010000000010", nullptr},
             Case{100 | (1u << 11) | (1u << 20), 12, true, "00000110001000011001000", nullptr},
             Case{0, 64, false, "00000000000001111110000", nullptr},
             Case{0, -3, false, "00000000000000000000000", nullptr},
         }) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(bitsText(dxDataBits(c.product, c.frame, c.half)), c.bits);
        if (c.track) {
            EXPECT_EQ(bitsText(dxDataTrack(c.product, c.frame, c.half)), c.track);
        }
    }
}

TEST(FilmEdgeBarcode, ProductNumbersOnlyForFilmsThatPrintABarcode)
{
    EXPECT_EQ(dxProductNumber(FilmEdgeFilm::kodakPortra400), 1277u);
    EXPECT_EQ(dxProductNumber(FilmEdgeFilm::ilfordHP5Plus), 1753u);
    EXPECT_EQ(dxProductNumber(FilmEdgeFilm::kodakEktachromeE100), 382u);
    for (FilmEdgeFilm film : {FilmEdgeFilm::kodakTriX400, FilmEdgeFilm::kodakTMax100, FilmEdgeFilm::kodakVision3_50D,
                              FilmEdgeFilm::fujiVelvia50, FilmEdgeFilm::fujiAcros100II, FilmEdgeFilm::cineStill800T})
        EXPECT_FALSE(dxProductNumber(film).has_value());
}

TEST(FilmEdgeBarcode, PathSpansBothTracksFromItsStart)
{
    // Both tracks begin and end with a filled module, so the bounds show the full width: 6.075 +
    // 31 modules of 12.7 / 31 = 18.775.
    const QRectF bounds = dxBarcodePath(1277, 12, true, 6.075, 12.7 / 31).boundingRect();
    EXPECT_NEAR(bounds.left(), 6.075, 1e-9);
    EXPECT_NEAR(bounds.right(), 18.775, 1e-9);
    EXPECT_NEAR(bounds.top(), 32.83, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 35.1, 1e-9);
}
