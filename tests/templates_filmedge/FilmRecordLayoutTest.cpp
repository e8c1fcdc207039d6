/*
 * Checks the geometry and the line estimate of the film record layout on plain numbers, without
 * rendering. Each test fills a layout from one set of design values, overrides the fields it is
 * about, and compares the resulting text block and photo window with figures worked out by hand.
 * The block is placed from the bottom edge, and the window then ends 260 units above it, so a
 * change in block height moves both.
 */
#include "templates/filmedge/FilmRecordLayout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace borealith::templates;

namespace {

FilmRecordLayout defaults(double w, double h, double scale, double aspect)
{
    FilmRecordLayout l;
    // Canvas sizes are passed in design units and stored in points, while insets, font sizes and
    // spacing stay in design units for the layout to scale.
    l.canvasWidth = w * scale;
    l.canvasHeight = h * scale;
    l.scale = scale;
    l.photoAspectRatio = aspect;
    l.insetTop = 964;
    l.insetRight = 88;
    l.insetLeft = 88;
    l.titleFontSize = 96;
    l.detailFontSize = 56;
    l.rowSpacing = 36;
    return l;
}

void expectRect(const QRectF& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x(), x, 1e-6);
    EXPECT_NEAR(r.y(), y, 1e-6);
    EXPECT_NEAR(r.width(), w, 1e-6);
    EXPECT_NEAR(r.height(), h, 1e-6);
}

} // namespace

TEST(FilmRecordLayout, WorkedExamples)
{
    const FilmRecordLayout landscape = defaults(3072, 4096, 1, 1.5);
    // Title and detail rows give 1.15 × (96 + 56) + 36 = 210.8; the label row adds nothing until
    // its line count is set.
    EXPECT_NEAR(landscape.contentHeight(), 210.8, 1e-9);
    expectRect(landscape.textBlockRect(), 88, 3392, 2896, 616);
    expectRect(landscape.photoRect(), 88, 964, 2896, 2168);
    // A portrait photo starts at 88 instead of the 964 top inset; a square one, next, still uses
    // 964.
    expectRect(defaults(3072, 4096, 1, 0.6667).photoRect(), 88, 88, 2896, 3044);
    expectRect(defaults(3072, 4096, 1, 1.0).photoRect(), 88, 964, 2896, 2168);

    FilmRecordLayout twoLines = defaults(3072, 4096, 1, 1.5);
    twoLines.titleLineCount = twoLines.detailLineCount = twoLines.labelLineCount = 2;
    EXPECT_NEAR(twoLines.contentHeight(), 550.4, 1e-9);
    // 550.4 is under the 616 minimum, so the block does not move.
    expectRect(twoLines.textBlockRect(), 88, 3392, 2896, 616);

    const FilmRecordLayout half = defaults(3072, 4096, 0.5, 1.5);
    expectRect(half.textBlockRect(), 44, 1696, 1448, 308);
    expectRect(half.photoRect(), 44, 482, 1448, 1084);

    FilmRecordLayout big = defaults(3072, 4096, 1, 1.5);
    big.titleFontSize = 300;
    big.detailFontSize = 120;
    big.rowSpacing = 80;
    big.titleLineCount = big.detailLineCount = big.labelLineCount = 2;
    EXPECT_NEAR(big.contentHeight(), 1402, 1e-9);
    // Content above 616 grows the block upwards: 4096 - 88 - 1402 = 2606, and the window ends at
    // 2606 - 260 = 2346.
    expectRect(big.textBlockRect(), 88, 2606, 2896, 1402);
    expectRect(big.photoRect(), 88, 964, 2896, 1382);

    FilmRecordLayout inside = defaults(3072, 4096, 1, 1.5);
    inside.insetTop = inside.insetLeft = inside.insetRight = 0;
    expectRect(inside.photoRect(), 0, 0, 3072, 3132);

    expectRect(defaults(4096, 2304, 1, 1.5).textBlockRect(), 88, 1600, 3920, 616);
    expectRect(defaults(4096, 2304, 1, 1.5).photoRect(), 88, 964, 3920, 376);
}

TEST(FilmRecordLayout, ExtremeCanvases)
{
    // Shorter than 88 + 616: the block starts at the top and keeps 616 units; no photo.
    const FilmRecordLayout shortCanvas = defaults(3072, 500, 1, 1.5);
    expectRect(shortCanvas.textBlockRect(), 88, 0, 2896, 616);
    EXPECT_EQ(shortCanvas.photoRect().height(), 0);
    // Taller than 4096: the block stops at 3392.
    EXPECT_EQ(defaults(3072, 9000, 1, 1.5).textBlockTop(), 3392);
    // Narrower than the margins.
    EXPECT_EQ(defaults(100, 4096, 1, 1.5).textBlockRect().width(), 0);
    EXPECT_EQ(defaults(150, 4096, 1, 1.5).photoRect().width(), 0);
    // A zero or non-finite scale never divides by zero.
    for (double scale : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        FilmRecordLayout l = defaults(3072, 4096, 1, 1.5);
        // Set after the canvas is built, because passing it to defaults() would turn the canvas
        // size itself into zero, a negative or NaN.
        l.scale = scale;
        const QRectF r = l.textBlockRect();
        EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
                    std::isfinite(r.height()));
    }
}

TEST(FilmRecordLayout, LineEstimates)
{
    struct Case {
        QString text;
        double size;
        double width;
        int lines;
    };
    // The width in ems is 2896 / 96 = 30.17, which takes 30 Han characters, or 52 Latin capitals
    // at a little under 0.6 em each. A line feed adds a line even at the start or end, and empty
    // text still counts as one.
    const Case cases[] = {
        {QString(52, u'A'), 96, 2896, 1},
        {QString(53, u'A'), 96, 2896, 2},
        {QString(30, QChar(0x4E2D)), 96, 2896, 1},
        {QString(31, QChar(0x4E2D)), 96, 2896, 2},
        {QStringLiteral("A\n"), 96, 2896, 2},
        {QStringLiteral("\nA"), 96, 2896, 2},
        {QStringLiteral("A\r\nB"), 96, 2896, 1}, // a carriage return with its line feed is no break
        {QStringLiteral("A\r\nB"), 1000, 1000, 2},
        {QStringLiteral("e\u0301"), 1000, 1000, 1}, // one character of two scalars counts 1
        {QStringLiteral("e\u0301e"), 1000, 1000, 2},
        {QString(), 96, 2896, 1},
        {QString(200, u'A'), -5, 10, 1},
        {QStringLiteral("A"), 1, 0, 1}, // the width is at least 1
        {QStringLiteral("AB"), 1, 0, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(estimatedLineCount(c.text, c.size, c.width), c.lines) << c.text.toStdString();
}
