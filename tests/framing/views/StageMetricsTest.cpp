#include "framing/views/StageMetrics.h"

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

using namespace StageMetrics;

TEST(StageMetricsTest, TheFitRectFillsTheAreaAboveTheInsetLessTheMargins)
{
    // 1000 × 724 less a 24-point inset and margins of 28 and 20: an area of 944 × 660 from (28, 20).
    const QRectF wide = fitRect({1000, 724}, 24, {28, 20}, 2.0);
    EXPECT_EQ(wide, QRectF(28, 20 + (660 - 472) / 2.0, 944, 472));
    const QRectF tall = fitRect({1000, 724}, 24, {28, 20}, 0.5);
    EXPECT_EQ(tall, QRectF(28 + (944 - 330) / 2.0, 20, 330, 660));
    EXPECT_EQ(fitRect({50, 30}, 24, {28, 20}, 1.5), QRectF()); // nothing left
}

TEST(StageMetricsTest, ADisplayedPhotoSmallerThanTheViewIsCentredAndALargerOneCoversIt)
{
    const QSizeF bounds(1000, 724);
    const QRectF fit = fitRect(bounds, 24, {28, 20}, 1.5);
    // Fitted: the pan is ignored on both axes.
    const Displayed fitted = displayedRect(bounds, fit, 1, {300, 300});
    EXPECT_EQ(fitted.rect, fit);
    EXPECT_EQ(fitted.pan, QPointF(0, 0));
    // At 4× the photo is larger than the view: a pan far to the right stops with its left edge
    // at the view's left edge, and the stored pan is the clamped one.
    const Displayed zoomed = displayedRect(bounds, fit, 4, {5000, -5000});
    EXPECT_DOUBLE_EQ(zoomed.rect.left(), 0);
    EXPECT_DOUBLE_EQ(zoomed.rect.bottom(), bounds.height());
    EXPECT_EQ(zoomed.pan, zoomed.rect.center() - fit.center());
}

TEST(StageMetricsTest, ZoomingAboutAPointKeepsTheImagePointUnderIt)
{
    const QSizeF bounds(1000, 724);
    const QRectF fit = fitRect(bounds, 24, {28, 20}, 1.5);
    const QPointF anchor(400, 300);
    const QPointF relative = (anchor - fit.topLeft());
    const QPointF pan = panForZoom(fit, anchor, fit, 2);
    const QRectF after = displayedRect(bounds, fit, 2, pan).rect;
    EXPECT_NEAR(after.x() + relative.x() * 2, anchor.x(), 1e-9);
    EXPECT_NEAR(after.y() + relative.y() * 2, anchor.y(), 1e-9);
    EXPECT_EQ(panForZoom(fit, anchor, fit, 1.0005), QPointF(0, 0));
    EXPECT_NE(panForZoom(fit, anchor, fit, 1.005), QPointF(0, 0));
}

TEST(StageMetricsTest, NeededPixelsAreQuantisedAndCapped)
{
    struct Case {
        double longSide, scale, zoom;
        int expected;
    };
    const Case cases[] = {
        {900, 2, 1, 2048}, {900, 2, 1.1, 2048}, {900, 2, 1.2, 2560}, {3500, 2, 1, 6144}, {0, 2, 1, 0}, {511, 1, 1, 512},
    };
    for (const Case& c : cases)
        EXPECT_EQ(neededPixels(QRectF(0, 0, c.longSide, c.longSide / 2), c.scale, c.zoom), c.expected)
            << c.longSide << " × " << c.zoom;
}

TEST(StageMetricsTest, ZoomsAndAspectsAreClamped)
{
    EXPECT_EQ(clampZoom(0.5), 1);
    EXPECT_EQ(clampZoom(9), 8);
    photo::PhotoAsset photo;
    EXPECT_FALSE(aspectOf(photo).has_value());
    photo.metadata.pixelWidth = 20000;
    photo.metadata.pixelHeight = 1000;
    EXPECT_EQ(aspectOf(photo), 10);
    photo.metadata.pixelWidth = 6000;
    photo.metadata.pixelHeight = 4000;
    EXPECT_EQ(aspectOf(photo), 1.5);
}

} // namespace
} // namespace borealith::framing
