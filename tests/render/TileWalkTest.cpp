/*
 * Checks how a canvas is cut into tiles, row by row from the top, and how a fractional canvas size
 * becomes whole pixels.
 */
#include "render/TileWalk.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

TEST(TileWalk, RowsFromTheTopCutToTheCanvas)
{
    // 9000 is 2 * 4096 + 808 and 6000 is 4096 + 1904, so three columns and two rows, the last of
    // each cut short.
    const QList<QRect> expected = {QRect(0, 0, 4096, 4096),       QRect(4096, 0, 4096, 4096),
                                   QRect(8192, 0, 808, 4096),     QRect(0, 4096, 4096, 1904),
                                   QRect(4096, 4096, 4096, 1904), QRect(8192, 4096, 808, 1904)};
    EXPECT_EQ(tileWalk(QSize(9000, 6000), 4096), expected);
}

TEST(TileWalk, SmallTilesAreRaisedAndEmptyCanvasesHaveNone)
{
    // The requested edge of 100 is raised to 256, and 300 leaves 44 for the second tile.
    EXPECT_EQ(tileWalk(QSize(300, 100), 100), QList<QRect>({QRect(0, 0, 256, 100), QRect(256, 0, 44, 100)}));
    EXPECT_TRUE(tileWalk(QSize(0, 100), 4096).isEmpty());
    EXPECT_EQ(tileWalk(QSize(4096, 4096), 4096), QList<QRect>({QRect(0, 0, 4096, 4096)}));
}

TEST(TileWalk, TilesCoverEveryPixelOnce)
{
    // Includes awkward edges: 12289 is 3 * 4096 + 1, while 8192 divides evenly.
    for (const QSize canvas : {QSize(8001, 5000), QSize(12289, 300), QSize(257, 8192)}) {
        qint64 area = 0;
        const QList<QRect> tiles = tileWalk(canvas, 4096);
        for (const QRect& tile : tiles) {
            area += qint64(tile.width()) * tile.height();
            EXPECT_TRUE(QRect(QPoint(0, 0), canvas).contains(tile));
        }
        EXPECT_EQ(area, qint64(canvas.width()) * canvas.height());
    }
}

TEST(TileWalk, FractionalCanvasesRoundUp)
{
    EXPECT_EQ(tiledCanvasSize(QSizeF(8000.4, 5000)), QSize(8001, 5000));
    // A negative width becomes zero.
    EXPECT_EQ(tiledCanvasSize(QSizeF(-1, 5000)), QSize(0, 5000));
}

} // namespace
} // namespace borealith::render
