/*
 * Checks StageFittedImage, which keeps a scaled copy of a photo and paints from it, by comparing
 * its pixels with a plain QPainter::drawImage of the full photo. The tests draw on identical
 * canvases, once through the class and once directly, and measure the largest channel difference.
 * The object carries state from one draw to the next, so the order of calls matters: a copy is
 * made by a draw at rest or adopted ahead, and later draws reuse, shift or replace it. The last
 * tests cover the conversion to the drawing format and the draws that must leave no copy.
 */
#include "framing/views/StageFittedImage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace borealith::framing {
namespace {

using Motion = StageFittedImage::Motion;

// A photo with detail at every pixel, so that a scale or a shift of a fraction of a pixel shows.
QImage patterned(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red rises by 7 a column and green by 13 a row, both wrapping at 256, while blue mixes the
    // two. A seed of 91 adds 91 to red and 273 to green, which wraps to 17, so two photos of one
    // size still differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed * 3) % 256, ((x ^ y) * 5) % 256));
    return image;
}

// A window's backing store: `logical` points at `scale` device pixels a point, the backdrop filled.
QImage canvas(QSize logical, double scale)
{
    // At a scale of 1.5, 240 × 160 points become 360 × 240 pixels. With the ratio set on the
    // image, painters go on working in points.
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(30, 40, 50));
    return image;
}

// Runs the callback on a fresh canvas, so two calls with the same size, scale and opacity differ
// only in what the callback draws. Smooth scaling is set here for both sides of a comparison, as a
// different filter would itself show up as a difference.
QImage painted(QSize logical, double scale, double opacity, const std::function<void(QPainter&)>& paint)
{
    QImage image = canvas(logical, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    paint(painter);
    return image;
}

// Gives the largest difference in red, green or blue at a single pixel, from 0 to 255; alpha is
// not compared. Images of different sizes give 256, which is above the tolerances used here, so a
// wrong size cannot pass.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// In points; at two pixels a point the canvas is 480 × 320 pixels.
const QSize kView(240, 160);

TEST(StageFittedImage, AtRestItPaintsWhatTheScaledDrawPaints)
{
    struct Case {
        const char* name;
        QRectF target;
        double scale;
        double opacity;
        int tolerance; // a translucent blit rounds once more than a translucent scaled draw
    };
    // Away from whole points the copy has to be sampled at the same fraction of a pixel as the
    // direct draw: 20.37 points at two pixels a point start at pixel 40.74.
    const Case cases[] = {
        {"whole points", QRectF(20, 10, 200, 133), 1, 1, 0},
        {"fractions of a point", QRectF(20.37, 10.81, 199.4, 132.9), 1, 1, 0},
        {"two pixels a point", QRectF(20.37, 10.81, 199.4, 132.9), 2, 1, 0},
        {"a pixel and a half", QRectF(12.5, 7.25, 210.3, 140.2), 1.5, 1, 0},
        {"fading in", QRectF(20.37, 10.81, 199.4, 132.9), 2, 0.4, 1},
    };
    const QImage photo = patterned(600, 400);
    for (const Case& c : cases) {
        StageFittedImage fitted;
        const QImage direct =
            painted(kView, c.scale, c.opacity, [&](QPainter& painter) { painter.drawImage(c.target, photo); });
        const QImage copied = painted(kView, c.scale, c.opacity,
                                      [&](QPainter& painter) { fitted.draw(painter, c.target, photo, Motion::still); });
        // Shows that the draw left a copy behind; a plain scaled draw would pass the pixel check
        // as well.
        EXPECT_TRUE(fitted.hasCopy()) << c.name;
        EXPECT_LE(largestDifference(direct, copied), c.tolerance) << c.name;
        // Drawn again from the copy alone.
        const QImage again = painted(kView, c.scale, c.opacity,
                                     [&](QPainter& painter) { fitted.draw(painter, c.target, photo, Motion::still); });
        // No tolerance, even when fading: the same copy is painted twice in the same way.
        EXPECT_EQ(again, copied) << c.name;
    }
}

TEST(StageFittedImage, ANewPhotoOrSizeOrPlaceIsScaledAgain)
{
    const QImage first = patterned(600, 400);
    const QImage second = patterned(600, 400, 91);
    const QRectF target(20.37, 10.81, 199.4, 132.9);
    struct Case {
        const char* name;
        QImage image;
        QRectF target;
        bool forgets = false;
    };
    // At two pixels a point the move by (3.3, 1.6) is 6.6 and 3.2 pixels. Shifting the old copy by
    // whole pixels would miss those fractions, so a photo at rest in a new place has to be scaled
    // again.
    const Case cases[] = {
        {"another photo", second, target},
        {"another size", first, target.adjusted(0, 0, -31.3, -20.8)},
        {"another place at rest", first, target.translated(3.3, 1.6)},
        // The buffer is kept and painted over.
        {"another photo after forgetting", second, target, true},
        {"the same photo slid after forgetting", first, target.translated(-5.2, 0), true},
    };
    for (const Case& c : cases) {
        StageFittedImage fitted;
        // Only leaves the object holding a copy that is wrong for the second draw; the picture
        // itself is dropped.
        painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, target, first, Motion::still); });
        if (c.forgets) fitted.forgetPhoto();
        const QImage copied =
            painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, c.target, c.image, Motion::still); });
        const QImage direct = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(c.target, c.image); });
        EXPECT_EQ(largestDifference(direct, copied), 0) << c.name;
    }
}

TEST(StageFittedImage, ASlideMovesTheCopyByWholePixels)
{
    const QImage photo = patterned(600, 400);
    const QRectF rest(20.37, 10.81, 199.4, 132.9);
    StageFittedImage fitted;
    painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, rest, photo, Motion::still); });
    // 7.3 points at two pixels a point: 14.6 pixels, drawn 15 pixels (7.5 points) along.
    const QImage slid = painted(kView, 2, 1, [&](QPainter& painter) {
        fitted.draw(painter, rest.translated(-7.3, 0), photo, Motion::sliding);
    });
    // The reference starts at 20.37 - 7.5 = 12.87 points, or pixel 25.74, and the resting copy at
    // pixel 40.74. Both have the same fraction of a pixel, so a copy moved by 15 pixels can match
    // a fresh scaling exactly.
    const QImage moved =
        painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(rest.translated(-7.5, 0), photo); });
    EXPECT_EQ(largestDifference(slid, moved), 0);
}

// A buffer made ahead (on a worker) takes the copies; one offered while a copy is a view of the
// buffer there is refused, so the copy never points at freed pixels.
TEST(StageFittedImage, ABufferMadeAheadTakesTheCopies)
{
    const QImage photo = patterned(600, 400);
    const QImage other = patterned(600, 400, 91);
    const QRectF target(20.37, 10.81, 199.4, 132.9);
    StageFittedImage fitted;
    // Sized from the view and its scale, not from the photo, so it can be made before the photo to
    // draw is known.
    fitted.adoptBuffer(StageFittedImage::makeBuffer(StageFittedImage::bufferSize(QSizeF(kView), 2)));
    ASSERT_TRUE(fitted.hasBuffer());
    const QImage drawn =
        painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, target, photo, Motion::still); });
    const QImage direct = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(target, photo); });
    EXPECT_EQ(largestDifference(drawn, direct), 0);

    // Far too small for the copy in use, which covers about 399 × 266 pixels, so taking it would
    // upset the draws below.
    fitted.adoptBuffer(StageFittedImage::makeBuffer(QSize(8, 8)));
    const QImage again =
        painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, target, photo, Motion::still); });
    EXPECT_EQ(again, drawn);
    // Another photo at the same place: the pixels must be the new photo's alone, with nothing left
    // of the copy before it.
    const QImage next =
        painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, target, other, Motion::still); });
    const QImage nextDirect = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(target, other); });
    EXPECT_EQ(largestDifference(next, nextDirect), 0);
}

// A copy scaled ahead for the device rect a photo rests at serves its draws there, and wherever
// the painter starts a whole number of device pixels away (a widget placed in its window).
TEST(StageFittedImage, ACopyScaledAheadPaintsWhatTheScaledDrawPaints)
{
    struct Case {
        const char* name;
        double scale;
        QPointF shift; // in device pixels
    };
    const Case cases[] = {
        {"one pixel a point", 1, {}},
        {"two pixels a point", 2, {}},
        {"a pixel and a half", 1.5, {}},
        {"whole pixels along", 2, {6, 4}},
    };
    const QImage photo = patterned(600, 400);
    const QRectF target(20.37, 10.81, 199.4, 132.9);
    for (const Case& c : cases) {
        // The copy is made for a rect in device pixels, with the shift taken off. For a shift of
        // (6, 4) the target's corner at pixel (40.74, 21.62) gives a copy made for (34.74, 17.62).
        // The fractions stay the same, so the copy still matches when it is drawn 6 pixels across
        // and 4 down from there.
        const QRectF ahead(target.topLeft() * c.scale - c.shift, target.size() * c.scale);
        StageFittedImage fitted;
        fitted.adopt(StageFittedImage::copyOf(photo, ahead));
        // Checked before the draw, which could make a copy of its own and hide that the adopted
        // one was not taken.
        ASSERT_TRUE(fitted.hasCopyOf(photo)) << c.name;
        const QImage copied =
            painted(kView, c.scale, 1, [&](QPainter& painter) { fitted.draw(painter, target, photo, Motion::still); });
        const QImage direct = painted(kView, c.scale, 1, [&](QPainter& painter) { painter.drawImage(target, photo); });
        EXPECT_EQ(largestDifference(direct, copied), 0) << c.name;
    }
}

// Converted once for the raster engine's fast paths, a photo draws the pixels it drew before.
TEST(StageFittedImage, APhotoInTheDrawingFormatDrawsTheSamePixels)
{
    const QImage photo = patterned(600, 400);
    QImage translucent = photo.convertToFormat(QImage::Format_ARGB32);
    // One pixel with an alpha of 90 gives the conversion real transparency to keep; if it were
    // lost, the backdrop would no longer show through there.
    translucent.setPixelColor(10, 10, QColor(200, 100, 50, 90));
    const QImage cases[] = {photo.convertToFormat(QImage::Format_RGBX8888),
                            photo.convertToFormat(QImage::Format_RGB888),
                            photo.convertToFormat(QImage::Format_Grayscale8), translucent, photo};
    const QRectF target(20.37, 10.81, 199.4, 132.9);
    for (const QImage& image : cases) {
        const QImage converted = StageFittedImage::inDrawingFormat(image);
        EXPECT_TRUE(StageFittedImage::isDrawingFormat(converted)) << image.format();
        // Drawn from the image in its own format, so the grey case is compared with its grey self
        // and not with the coloured photo.
        const QImage before = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(target, image); });
        const QImage after = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(target, converted); });
        EXPECT_EQ(largestDifference(before, after), 0) << image.format();
    }
}

TEST(StageFittedImage, AGrowingOrOversizedPhotoIsDrawnScaledWithoutACopy)
{
    const QImage photo = patterned(600, 400);
    struct Case {
        const char* name;
        QRectF target;
        Motion motion;
    };
    // A photo that is resizing has a new size from frame to frame, so a copy would soon be stale.
    // The second target would need about 1801 × 1201 pixels for a canvas of 480 × 320, most of
    // them out of view.
    const Case cases[] = {
        {"a flight or a zoom", QRectF(20.37, 10.81, 199.4, 132.9), Motion::resizing},
        {"zoomed in past the view", QRectF(-300.2, -200.7, 900.4, 600.3), Motion::still},
    };
    for (const Case& c : cases) {
        StageFittedImage fitted;
        const QImage drawn =
            painted(kView, 2, 1, [&](QPainter& painter) { fitted.draw(painter, c.target, photo, c.motion); });
        const QImage direct = painted(kView, 2, 1, [&](QPainter& painter) { painter.drawImage(c.target, photo); });
        EXPECT_FALSE(fitted.hasCopy()) << c.name;
        // With no copy in between, both are the same scaled draw, so the images must be equal and
        // not merely close.
        EXPECT_EQ(drawn, direct) << c.name;
    }
}

} // namespace
} // namespace borealith::framing
