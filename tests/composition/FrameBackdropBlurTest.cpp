/*
 * Checks which images the backdrop blur hands back untouched, how far it shrinks the others, how
 * it treats their borders and when it can skip rendering. The blur keeps its last result in a
 * cache shared by all callers, and a static counter tells how often it really rendered. Tests
 * therefore compare the counter before and after a call and never expect an absolute value.
 */
#include "composition/FrameBackdropBlur.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using namespace borealith::composition;

namespace {

QImage halves(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::black);
    return image;
}

TEST(FrameBackdropBlurTest, NoStrengthReturnsTheSourceUntouched)
{
    const QImage source = halves({64, 48});
    for (double strength : {0.0, -0.3, double(NAN)}) {
        const int before = FrameBackdropBlur::renderCount();
        const auto result = FrameBackdropBlur::blurred(source, strength);
        ASSERT_TRUE(result);
        // Equal cache keys show that the result is the source image itself, not a copy with equal
        // pixels.
        EXPECT_EQ(result->cacheKey(), source.cacheKey());
        EXPECT_EQ(FrameBackdropBlur::renderCount(), before);
    }
}

TEST(FrameBackdropBlurTest, ShrinksToTheLongSideLimit)
{
    struct Case {
        QSize source, result;
    };
    // The long side is limited to 480: 6000 / 480 = 12.5, and 4000 / 12.5 = 320. An image below
    // the limit keeps its size and is not enlarged.
    for (const Case& c : {Case{{6000, 4000}, {480, 320}}, Case{{300, 200}, {300, 200}}, Case{{200, 1000}, {96, 480}}}) {
        const auto result = FrameBackdropBlur::blurred(halves(c.source), 0.5);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->size(), c.result);
    }
}

TEST(FrameBackdropBlurTest, EdgesDoNotFade)
{
    QImage white(100, 80, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const auto result = FrameBackdropBlur::blurred(white, 1);
    ASSERT_TRUE(result);
    // Opposite corners are checked because anything blended in from outside the image would weigh
    // most there.
    EXPECT_EQ(QColor(result->pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(result->pixel(99, 79)), QColor(Qt::white));
}

TEST(FrameBackdropBlurTest, OneEntryKeyedBySourceSizeAndRoundedStrength)
{
    const QImage first = halves({120, 90});
    const QImage twin = halves({120, 90}); // same pixels, another image
    struct Step {
        const QImage* source;
        double strength;
        bool renders;
    };
    // The order matters, since each step meets the entry left by the one before. 0.504 and 0.496
    // give 50.4 and 49.6, which both round to 50, so the second is a hit. The twin then displaces
    // that entry, and the first image has to be rendered again at a strength it had before.
    const Step steps[] = {
        {&first, 1.0, true},   {&first, 1.7, false}, // capped at 1
        {&first, 0.504, true}, {&first, 0.496, false}, // both round to 50
        {&twin, 0.5, true},    {&first, 0.5, true},    {&twin, 0.5, true}, // one entry only
    };
    for (const Step& step : steps) {
        const int before = FrameBackdropBlur::renderCount();
        ASSERT_TRUE(FrameBackdropBlur::blurred(*step.source, step.strength));
        EXPECT_EQ(FrameBackdropBlur::renderCount() - before, step.renders ? 1 : 0) << step.strength;
    }
}

TEST(FrameBackdropBlurTest, FreedSourceCannotLendItsKeyToTheNextImage)
{
    // Images made one after another in the same place must never hit the entry of a freed one.
    for (int i = 0; i < 20; ++i) {
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        // Neighbouring rounds use opposite colours, so a stale entry would show up as the wrong
        // colour in the centre pixel.
        image.fill(i % 2 ? Qt::black : Qt::white);
        const auto result = FrameBackdropBlur::blurred(image, 0.3);
        ASSERT_TRUE(result);
        EXPECT_EQ(QColor(result->pixel(20, 15)), i % 2 ? QColor(Qt::black) : QColor(Qt::white)) << i;
    }
}

} // namespace
