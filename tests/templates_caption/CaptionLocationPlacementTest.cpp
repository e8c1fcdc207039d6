/*
 * Checks the arithmetic that moves a location line clear of caption rows, without drawing
 * anything. Each case gives the line's extent, the rows' extents and a canvas height, and compares
 * the returned vertical centre with a worked value. Extents list left, right, top and bottom.
 */
#include "templates/caption/CaptionLocationPlacement.h"

#include <gtest/gtest.h>

using borealith::templates::clearLocationCentre;
using borealith::templates::TextExtent;

namespace {

// A row or line spanning the whole width between `top` and `bottom`.
TextExtent band(double top, double bottom)
{
    return {0, 4096, top, bottom};
}

struct PlacementCase {
    const char* name;
    TextExtent line;
    std::vector<TextExtent> rows;
    double canvasHeight;
    double expected;
};

TEST(CaptionLocationPlacementTest, MovesOnlyAsFarAsTheRowsRequire)
{
    const TextExtent line = band(3940, 3980); // centred at 3960, 40 high
    const PlacementCase cases[] = {
        {"no rows: stays", line, {}, 4096, 3960},
        {"row well above: stays", line, {band(3500, 3600)}, 4096, 3960},
        {"touching a row is clear", line, {band(3900, 3940)}, 4096, 3960},
        {"nearer above the row", line, {band(3950, 4050)}, 4096, 3930},
        {"nearer below the row", line, {band(3900, 3970)}, 4096, 3990},
        {"below would leave the canvas: above", band(3980, 4020), {band(3980, 4080)}, 4096, 3960},
        {"two rows cleared as one block", line, {band(3860, 3940), band(3950, 4030)}, 4096, 4050},
        {"two rows, no room below", line, {band(3860, 3940), band(3950, 4070)}, 4096, 3840},
        {"no room above or below: stays", band(30, 70), {band(10, 90)}, 100, 50},
        {"row beside the line: stays", {120, 400, 3940, 3980}, {{1500, 2600, 3930, 4010}}, 4096, 3960},
        {"row beside does not widen the move",
         {120, 400, 3940, 3980},
         {{1500, 2600, 3700, 4050}, {100, 3900, 3950, 3990}},
         4096,
         3930},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(clearLocationCentre(c.line, c.rows, c.canvasHeight), c.expected, 1e-9);
    }
}

} // namespace
