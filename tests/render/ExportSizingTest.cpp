/*
 * Pins the arithmetic that turns export settings into pixel sizes. The settings and the photo's
 * size give a target long edge, which sets how large the photo is decoded; once decoded, the
 * canvas long edge follows, and an aspect ratio turns that into a width and height. Further tests
 * cover the tiling threshold, magazine covers, the probe for native resolution and the size at
 * which the photo is drawn. The functions are called with plain values, so no image is needed.
 */
#include "render/ExportSizing.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::ExportConfiguration;

// A long edge of 0 stands for the photo's own size and -1 for the custom value; with a positive
// long edge the custom value plays no part.
ExportConfiguration settings(qint64 longEdge, qint64 custom = 5000)
{
    ExportConfiguration value;
    value.longEdge = longEdge;
    value.customLongEdge = custom;
    return value;
}

TEST(ExportSizing, SourceTargetAndDecodeSize)
{
    struct Row {
        qint64 longEdge, custom, photoWidth, photoHeight, target, decode;
    };
    // Chosen sizes are held to 512 to 15000. Decoding takes twice the target, held to 2400 to
    // 15000: 800 doubles to 1600 and is raised to 2400, while 7500 gives exactly 15000. A photo of
    // unknown size (0 by 0) gets a target of 15000.
    const Row rows[] = {
        {3840, 0, 6000, 4000, 3840, 7680}, {800, 0, 6000, 4000, 800, 2400},
        {100, 0, 6000, 4000, 512, 2400},   {-1, 20000, 6000, 4000, 15000, 15000},
        {-1, 300, 6000, 4000, 512, 2400},  {0, 0, 6000, 4000, 6000, 12000},
        {0, 0, 0, 0, 15000, 15000},        {0, 0, 30000, 200, 30000, 15000}, // the photo's own size is not clamped
        {7500, 0, 1, 1, 7500, 15000},      {0, 0, 1, 1200, 1200, 2400},
    };
    for (const Row& row : rows) {
        const qint64 target = exportSourceTarget(settings(row.longEdge, row.custom), row.photoWidth, row.photoHeight);
        EXPECT_EQ(target, row.target) << row.longEdge << " " << row.custom;
        EXPECT_EQ(exportDecodeSize(target), row.decode) << row.longEdge << " " << row.custom;
    }
}

TEST(ExportSizing, CanvasLongEdgeOnceDecoded)
{
    EXPECT_EQ(exportCanvasLongEdge(settings(3840), QSize(7680, 5120)), 3840);
    EXPECT_EQ(exportCanvasLongEdge(settings(-1, 20000), QSize(100, 100)), 15000);
    EXPECT_EQ(exportCanvasLongEdge(settings(0), QSize(300, 200)), 300); // below 512 is kept
    EXPECT_EQ(exportCanvasLongEdge(settings(0), QSize(0, 0)), 1);
    // The third argument replaces the decoded size when the photo's own size is asked for; a
    // chosen size, as in the next line, still wins.
    EXPECT_EQ(exportCanvasLongEdge(settings(0), QSize(300, 200), 9000), 9000);
    EXPECT_EQ(exportCanvasLongEdge(settings(1000), QSize(300, 200), 9000), 1000);
}

TEST(ExportSizing, CanvasForAspectRoundsTheShortSideUp)
{
    EXPECT_EQ(canvasSizeForAspect(1.5, 1000), QSize(1000, 667));
    // 2048 * 0.8 is 1638.4, which tells rounding up from rounding to nearest. The short side never
    // drops below 1, as the 20000 ratio shows.
    EXPECT_EQ(canvasSizeForAspect(0.8, 2048), QSize(1639, 2048));
    EXPECT_EQ(canvasSizeForAspect(1.0, 3000), QSize(3000, 3000));
    EXPECT_EQ(canvasSizeForAspect(20000, 1000), QSize(1000, 1));
    EXPECT_EQ(canvasSizeForAspect(1.5, 1), QSize(1, 1));
}

TEST(ExportSizing, TilingStartsAt8000)
{
    // The longer side decides in either orientation, and 8000 itself already tiles.
    EXPECT_TRUE(rendersInTiles(QSize(8000, 5333)));
    EXPECT_FALSE(rendersInTiles(QSize(7999, 5333)));
    EXPECT_TRUE(rendersInTiles(QSize(100, 8000)));
}

TEST(ExportSizing, MagazineCovers)
{
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::portrait45, 3840), QSize(3072, 3840));
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::story916, 3840), QSize(2160, 3840));
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::a4, 3840), QSize(2716, 3840));
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::square, 3840), QSize(3840, 3840));
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::portrait45, 6000), QSize(4800, 6000));
    // 512 * 4 / 5 is 409.6, so the width is rounded up here too.
    EXPECT_EQ(magazineCoverSize(MagazineCoverShape::portrait45, 512), QSize(410, 512));
}

TEST(ExportSizing, NativeResolutionFromTheProbe)
{
    EXPECT_EQ(nativeResolutionLongEdge(6000, 6000), 2048);
    // The result is 2048 times the first value over the second: 2048 * 6000 / 1500 = 8192. It is
    // held to 1 to 15000, and a zero on either side gives no answer instead of a division.
    EXPECT_EQ(nativeResolutionLongEdge(6000, 1500), 8192);
    EXPECT_EQ(nativeResolutionLongEdge(6000, 375), 15000); // not 32768
    EXPECT_EQ(nativeResolutionLongEdge(2048 * 1234.5, 2048 * 2048), 1235);
    EXPECT_EQ(nativeResolutionLongEdge(0, 100), std::nullopt);
    EXPECT_EQ(nativeResolutionLongEdge(100, 0), std::nullopt);
    EXPECT_EQ(nativeResolutionLongEdge(1, 1e9), 1);
}

TEST(ExportSizing, DrawnPhotoSize)
{
    // True fits the photo inside the box, at the smaller scale of 0.5; false fills the box, at the
    // larger scale of 0.75. The last factor enlarges the result, but a value below 1 does not
    // shrink it.
    EXPECT_EQ(drawnPhotoSize(QSizeF(300, 300), QSizeF(600, 400), true, 1), QSizeF(300, 200));
    EXPECT_EQ(drawnPhotoSize(QSizeF(300, 300), QSizeF(600, 400), false, 1), QSizeF(450, 300));
    EXPECT_EQ(drawnPhotoSize(QSizeF(300, 300), QSizeF(600, 400), true, 2), QSizeF(600, 400));
    EXPECT_EQ(drawnPhotoSize(QSizeF(300, 300), QSizeF(600, 400), true, 0.5), QSizeF(300, 200));
    EXPECT_TRUE(drawnPhotoSize(QSizeF(0, 300), QSizeF(600, 400), true, 1).isEmpty());
}

} // namespace
} // namespace borealith::render
