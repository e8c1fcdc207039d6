/*
 * Paints the same fill twice over identical canvases, once in a single pass and once through
 * fillInBands, and requires equal pixels. Each row of the case table sets a blend mode, opacity,
 * transform, clip and bounds, and says whether the fill should be split. The callback counts how
 * often it is handed a painter, which shows whether splitting took place.
 */
#include "view/BandedFill.h"

#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>

using namespace borealith::view;

namespace {

// Grey noise, as a film's grain tile is.
QImage noiseTile()
{
    // Neither 61 nor 47 divides the canvas's 640 by 480, so the pattern is cut at the far edges.
    // The fixed seed matters: tiles() builds a new tile on each call, and the bands match only if
    // those tiles are identical.
    QImage tile(61, 47, QImage::Format_RGB32);
    quint32 state = 0x2468aceu;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int v = int(state >> 24);
            tile.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return tile;
}

// A canvas with something under the fill, so that every blend mode has pixels to blend with.
QImage canvas()
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor(0x20, 0x30, 0x50));
    gradient.setColorAt(1, QColor(0xe0, 0x90, 0x40));
    p.fillRect(image.rect(), gradient);
    return image;
}

struct Case {
    const char* name;
    QPainter::CompositionMode mode;
    double opacity;
    QTransform transform;
    std::optional<QRect> clip; // set before the transform, in device pixels
    QRectF bounds;
    std::function<void(QPainter&, const QRectF&)> fill;
    bool split; // whether the fill is large, unscaled and unclipped enough to be split
};

// Tiles placed at the rectangle's corner, fractions and all, as a tiled image places them.
void tiles(QPainter& p, const QRectF& rect)
{
    QBrush brush(noiseTile());
    // A brush pattern starts at the painter's origin unless moved. For the wide bounds this starts
    // it at (3.3, 12.71), so a band that rounded the offset would sample other pixels.
    brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    p.fillRect(rect, brush);
}

void colour(QPainter& p, const QRectF& rect)
{
    p.fillRect(rect, QColor(200, 40, 90, 150));
}

TEST(BandedFillTest, BandsPaintThePixelsOnePassPaints)
{
    using M = QPainter::CompositionMode;
    const QRectF wide(3.3, 12.71, 630.2, 455.45);
    const QRectF whole(0, 0.0794, 640, 479.84);
    const QTransform moved = QTransform::fromTranslate(-0.5, 7.25);
    const Case cases[] = {
        {"grain screened at a tenth", M::CompositionMode_Screen, 0.1, {}, std::nullopt, wide, tiles, true},
        {"grain over the whole width", M::CompositionMode_Screen, 0.1, {}, std::nullopt, whole, tiles, true},
        {"tiles drawn over", M::CompositionMode_SourceOver, 0.6, {}, std::nullopt, wide, tiles, true},
        {"tiles multiplied, moved", M::CompositionMode_Multiply, 1, moved, std::nullopt, wide, tiles, true},
        {"tiles added, inside a clip around them", M::CompositionMode_Plus, 0.45, moved, QRect(0, 0, 640, 480), wide,
         tiles, true},
        {"colour multiplied", M::CompositionMode_Multiply, 1, {}, std::nullopt, wide, colour, true},
        {"colour overlaid at half", M::CompositionMode_Overlay, 0.5, moved, std::nullopt, whole, colour, true},
        {"a painter that scales", M::CompositionMode_Screen, 0.35, QTransform::fromScale(1.5, 1.5), std::nullopt,
         QRectF(1.1, 2.37, 420, 310.2), tiles, false},
        {"a clip that cuts them", M::CompositionMode_Screen, 0.5, {}, QRect(100, 50, 300, 300), wide, tiles, false},
        {"too small to split",
         M::CompositionMode_Screen,
         0.5,
         {},
         std::nullopt,
         QRectF(10.5, 10.5, 90, 90),
         tiles,
         false},
    };
    for (const Case& c : cases) {
        const auto setUp = [&](QPainter& p) {
            p.setRenderHints(QPainter::Antialiasing);
            // Under the moved transform the clip would shift by (-0.5, 7.25), so it has to come
            // first. Moved, the wide bounds span 19.96 to 475.41 down, which a 480 pixel clip
            // doesn't cut.
            if (c.clip) p.setClipRect(*c.clip);
            p.setTransform(c.transform);
            p.setOpacity(c.opacity);
            p.setCompositionMode(c.mode);
        };
        QImage plain = canvas();
        {
            QPainter p(&plain);
            setUp(p);
            c.fill(p, c.bounds);
        }
        QImage banded = canvas();
        std::atomic<int> painters{0};
        {
            QPainter p(&banded);
            setUp(p);
            fillInBands(p, c.bounds, [&](QPainter& band) {
                painters.fetch_add(1);
                // Every call gets the whole bounds, not a slice, so the tiles keep one starting
                // corner. setUp isn't run on the band painter, which must arrive with the
                // transform, opacity and mode already set.
                c.fill(band, c.bounds);
            });
        }
        // Zero or one call counts as unsplit. The counter is atomic so that it stays right if
        // bands are painted on several threads.
        EXPECT_EQ(painters.load() > 1, c.split) << c.name;
        EXPECT_TRUE(banded == plain) << c.name;
    }
}

} // namespace
