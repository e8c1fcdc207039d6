/*
 * Compares blurs taken through RecentBlurs with the same blurs made directly by imageops, and uses
 * computedCount to tell a remembered result from a new one. The count is shared by all tests in
 * the process, so a test reads it first and checks how far it moves, not its absolute value. Small
 * layers must be computed once per distinct request, while a 2000 × 1200 layer is computed anew
 * each time or blurred in place.
 */
#include "view/RecentBlurs.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace borealith::view {
namespace {

using platform::imageops::BlurEdges;

// A clear layer with an opaque square in it, as a blurred shape's layer is.
QImage layerWithSquare(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is returned.
    QPainter(&image).fillRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2, colour);
    return image;
}

TEST(RecentBlurs, TheSamePixelsAreBlurredOnceAndAnythingElseAfresh)
{
    const QImage layer = layerWithSquare({120, 80}, Qt::red);
    const QImage expected = platform::imageops::gaussianBlur(layer, 3, BlurEdges::transparent);
    const int before = RecentBlurs::computedCount();
    EXPECT_EQ(RecentBlurs::gaussianBlur(layer, 3, BlurEdges::transparent), expected);
    // A fresh layer painted the same way, as the next paint of an unchanged tree gives.
    EXPECT_EQ(RecentBlurs::gaussianBlur(layerWithSquare({120, 80}, Qt::red), 3, BlurEdges::transparent), expected);
    EXPECT_EQ(RecentBlurs::computedCount(), before + 1);

    QImage onePixelOff = layerWithSquare({120, 80}, Qt::red);
    // The smallest change, in a corner that was clear: a lookup that compared sizes or sampled a
    // few pixels could miss it.
    onePixelOff.setPixel(0, 0, qRgba(1, 0, 0, 1));
    struct Case {
        const char* name;
        QImage layer;
        double sigma;
        BlurEdges edges;
    };
    // The 81-pixel-high layer holds the same square as the 80-pixel one, since 81 / 4 is 20 and 81
    // / 2 is 40 in integers, so just the size sets it apart.
    const Case cases[] = {
        {"another colour", layerWithSquare({120, 80}, Qt::blue), 3, BlurEdges::transparent},
        {"one pixel changed", onePixelOff, 3, BlurEdges::transparent},
        {"another size", layerWithSquare({120, 81}, Qt::red), 3, BlurEdges::transparent},
        {"another sigma", layer, 3.5, BlurEdges::transparent},
        {"other edges", layer, 3, BlurEdges::extend},
    };
    for (const Case& c : cases) {
        const int computed = RecentBlurs::computedCount();
        EXPECT_EQ(RecentBlurs::gaussianBlur(c.layer, c.sigma, c.edges),
                  platform::imageops::gaussianBlur(c.layer, c.sigma, c.edges))
            << c.name;
        EXPECT_EQ(RecentBlurs::computedCount(), computed + 1) << c.name;
    }
}

TEST(RecentBlurs, SilhouettesAreRememberedApartFromColourBlurs)
{
    const QImage layer = layerWithSquare({64, 64}, Qt::green);
    const int before = RecentBlurs::computedCount();
    const QImage silhouette = RecentBlurs::blurredAlpha(layer, 2);
    EXPECT_EQ(silhouette.format(), QImage::Format_Alpha8);
    EXPECT_EQ(silhouette, platform::imageops::blurredAlpha(layer, 2));
    EXPECT_EQ(RecentBlurs::blurredAlpha(layer, 2), silhouette);
    EXPECT_EQ(RecentBlurs::gaussianBlur(layer, 2, BlurEdges::transparent).format(),
              QImage::Format_ARGB32_Premultiplied);
    // One computation for the silhouette and one for the colour blur: the repeated silhouette adds
    // none, and the colour blur cannot reuse it although layer and sigma are the same.
    EXPECT_EQ(RecentBlurs::computedCount(), before + 2);
}

TEST(RecentBlurs, AnExportSizedLayerIsNotKept)
{
    const QImage layer = layerWithSquare({2000, 1200}, Qt::red); // 9.6 MB
    const int before = RecentBlurs::computedCount();
    const QImage first = RecentBlurs::gaussianBlur(layer, 1, BlurEdges::transparent);
    EXPECT_EQ(RecentBlurs::gaussianBlur(layer, 1, BlurEdges::transparent), first);
    EXPECT_EQ(RecentBlurs::computedCount(), before + 2); // blurred each time
}

// A layer blurred where it lies: an export-sized one in its own pixels, a preview's through the
// remembered blurs; the same pixels as gaussianBlur's either way, with both edges.
TEST(RecentBlurs, ALayerIsBlurredInItsOwnPixelsWhenTooLargeToKeep)
{
    for (const BlurEdges edges : {BlurEdges::transparent, BlurEdges::extend}) {
        for (const QSize size : {QSize(2000, 1200), QSize(120, 80)}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " edges " << int(edges));
            QImage layer = layerWithSquare(size, QColor(200, 40, 10, 160));
            const QImage expected = platform::imageops::gaussianBlur(layer, 6, edges);
            // constBits gives the address without detaching, so an equal address after the blur
            // means no new buffer. The expected image is made first because the blur overwrites
            // the layer.
            const uchar* pixels = layer.constBits();
            ASSERT_TRUE(RecentBlurs::blurLayer(layer, 6, edges));
            EXPECT_EQ(layer, expected);
            EXPECT_EQ(layer.constBits() == pixels, size.width() == 2000);
        }
    }
}

} // namespace
} // namespace borealith::view
