#include "platform/imageops/ImageOps.h"
#include "platform/imageops/VipsGaussianBlur_p.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace borealith::platform::imageops;

namespace {

QImage whiteSquareOnClear(int size, int inset)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(inset, inset, size - 2 * inset, size - 2 * inset, Qt::white);
    return image;
}

TEST(ImageOpsTest, BlurEdgesExtendOrFade)
{
    QImage solid(40, 40, QImage::Format_RGB32);
    solid.fill(Qt::white);
    const QImage extended = gaussianBlur(solid, 4, BlurEdges::extend);
    const QImage faded = gaussianBlur(solid, 4, BlurEdges::transparent);
    ASSERT_EQ(extended.size(), solid.size());
    EXPECT_EQ(qAlpha(extended.pixel(0, 0)), 255);
    EXPECT_EQ(qRed(extended.pixel(0, 20)), 255);
    EXPECT_LT(qAlpha(faded.pixel(0, 20)), 200);
    EXPECT_GT(qAlpha(faded.pixel(20, 20)), 250);
}

TEST(ImageOpsTest, BlurKeepsPremultipliedColourWithoutFringes)
{
    // Blurring premultiplied pixels: where alpha fades the colour stays white, never grey.
    const QImage blurred = gaussianBlur(whiteSquareOnClear(40, 10), 3, BlurEdges::transparent);
    const QColor edge = QColor::fromRgba(blurred.convertToFormat(QImage::Format_ARGB32).pixel(9, 20));
    ASSERT_GT(edge.alpha(), 20);
    EXPECT_GT(edge.red(), 240);
}

TEST(ImageOpsTest, BlurredAlphaMatchesTheColourBlursAlpha)
{
    const QImage square = whiteSquareOnClear(37, 9); // odd width: Alpha8 rows carry padding
    const QImage alpha = blurredAlpha(square, 3);
    const QImage full = gaussianBlur(square, 3, BlurEdges::transparent);
    ASSERT_EQ(alpha.format(), QImage::Format_Alpha8);
    ASSERT_EQ(alpha.size(), square.size());
    for (int y = 0; y < 37; y += 3)
        for (int x = 0; x < 37; x += 3)
            EXPECT_NEAR(alpha.constScanLine(y)[x], qAlpha(full.pixel(x, y)), 1) << x << "," << y;
}

TEST(ImageOpsTest, ABlurOfMostlyNothingMatchesTheSameMarksOnALargerCanvas)
{
    // Marks far apart on a clear layer: the blur is worked out only near them, and must match
    // the blur of the same marks on a larger canvas (worked out in other pieces, or whole)
    // wherever both have pixels, whether a mark sits at a corner, mid-layer or on a cell edge.
    auto marks = [](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(QRect(1, 1, 3, 3), QColor(200, 40, 10));
        painter.fillRect(QRect(126, 63, 2, 5), Qt::white);
        painter.fillRect(QRect(250, 190, 4, 2), QColor(0, 0, 255, 128));
        return image;
    };
    const QImage small = marks({300, 220});
    const QImage large = marks({700, 520});
    for (const double sigma : {0.4, 2.5, 9.0}) {
        const QImage a = gaussianBlur(small, sigma, BlurEdges::transparent);
        const QImage b = gaussianBlur(large, sigma, BlurEdges::transparent).copy(small.rect());
        EXPECT_EQ(a, b) << "sigma " << sigma;
        const QImage alphaA = blurredAlpha(small, sigma);
        const QImage alphaB = blurredAlpha(large, sigma).copy(small.rect());
        EXPECT_EQ(alphaA, alphaB) << "sigma " << sigma;
        EXPECT_GT(qAlpha(a.pixel(127, 65)), 0) << "sigma " << sigma;
    }
}

TEST(ImageOpsTest, BlursMatchVipsPixelForPixel)
{
    // The blur is worked out in our own loops: it must give vips' pixels exactly, through each
    // of vips' arithmetic paths (a one-tap mask, 16-bit fixed point, exact integers, and fixed
    // point across but exact integers down), at both edges, on busy, mostly clear and flat layers.
    std::mt19937 random(11);
    QImage busy(97, 61, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x) {
            const int a = y < 20 ? 255 : int(random() % 256);
            busy.setPixel(x, y, qRgba(int(random() % 256) * a / 255, int(random() % 256) * a / 255, a, a));
        }
    QImage sparse(300, 170, QImage::Format_ARGB32_Premultiplied);
    sparse.fill(Qt::transparent);
    for (const QPoint p : {QPoint(0, 0), QPoint(150, 80), QPoint(299, 169), QPoint(40, 160)})
        sparse.setPixel(p, qRgba(200, 90, 250, 255));
    QImage card(200, 150, QImage::Format_ARGB32_Premultiplied); // flat inside, where results are known
    card.fill(Qt::transparent);
    QPainter(&card).fillRect(QRectF(12.5, 10, 170, 125), QColor(30, 60, 90, 200));
    // From 14 on, the exact-integer passes are wide enough to be summed as boxes.
    for (const double sigma : {0.2, 0.6, 1.1, 2.5, 4.39, 8.93, 14.0, 28.8, 48.0}) {
        for (const QImage& image : {busy, sparse, card}) {
            for (const BlurEdges edges : {BlurEdges::extend, BlurEdges::transparent})
                EXPECT_EQ(gaussianBlur(image, sigma, edges), vipsGaussianBlur(image, sigma, edges))
                    << "sigma " << sigma << (edges == BlurEdges::extend ? " extended" : " transparent");
            EXPECT_EQ(blurredAlpha(image, sigma), vipsBlurredAlpha(image, sigma)) << "sigma " << sigma;
        }
    }
}

TEST(ImageOpsTest, NonPositiveSigmaReturnsTheImage)
{
    const QImage image = whiteSquareOnClear(10, 2);
    for (double sigma : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(gaussianBlur(image, sigma, BlurEdges::extend).cacheKey(), image.cacheKey());
}

TEST(ImageOpsTest, ResizeHitsTheExactSizeAndKeepsFormat)
{
    // Decoded photos arrive as RGBX8888, rendered canvases as RGB32: both stay opaque.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGBX8888}) {
        QImage photo(301, 199, format);
        photo.fill(QColor(10, 200, 30));
        for (QSize size : {QSize(100, 66), QSize(640, 400), QSize(1, 1)}) {
            const QImage out = resized(photo, size);
            ASSERT_EQ(out.size(), size);
            EXPECT_EQ(out.format(), format);
            const QColor c = out.pixelColor(size.width() / 2, size.height() / 2);
            EXPECT_NEAR(c.red(), 10, 2);
            EXPECT_NEAR(c.green(), 200, 2);
            EXPECT_NEAR(c.blue(), 30, 2);
            EXPECT_EQ(c.alpha(), 255);
        }
    }
    // A photo held in three bytes a pixel shrinks to the pixels of its four-byte copy, whether
    // its rows are packed (read in place) or padded.
    for (const int width : {600, 301}) {
        QImage packed(width, 400, QImage::Format_RGB888);
        for (int y = 0; y < packed.height(); ++y)
            for (int x = 0; x < width; ++x) packed.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        for (const QSize size : {QSize(120, 80), QSize(31, 40)}) {
            const QImage ours = resized(packed, size).convertToFormat(QImage::Format_RGB32);
            const QImage fromCopy = resized(packed.convertToFormat(QImage::Format_RGB32), size);
            EXPECT_EQ(ours, fromCopy) << width << " to " << size.width();
        }
    }
    QImage photo(301, 199, QImage::Format_RGB32);
    EXPECT_TRUE(resized(photo, QSize(0, 10)).isNull());
    EXPECT_TRUE(resized(QImage(), QSize(10, 10)).isNull());
}

} // namespace
