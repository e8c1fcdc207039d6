/*
 * Checks that large areas painted in bands come out pixel for pixel like one plain call, while the
 * global thread pool is kept busy to show that no painting waits for it. Each comparison paints
 * its reference image before the pool is occupied, then paints the banded one and compares the
 * two. Two ways of banding are covered: calling the painting once per band on the same painter,
 * and going through band images for painting that sets a clip of its own. The last test applies
 * this to scroll bars, where a kept drawing may also be reused.
 */
#include "ui/look/UnsplitPainting.h"
#include "ui/look/UnsplitScrollBarStyle.h"

#include "support/BusyGlobalPool.h"

#include <QPainterPath>
#include <QScrollBar>
#include <QStyleFactory>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace borealith::ui {
namespace {

using namespace std::chrono_literals;
using borealith::testing::BusyGlobalPool;

QImage photoLike()
{
    QImage image(640, 480, QImage::Format_RGB32);
    // Neighbouring pixels differ both across and down, so a band sampled from the wrong place
    // changes the result. At x 300 and y 2 the colour is 44, 2, 88.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

QPainterPath capsule(const QRectF& bounds)
{
    QPainterPath path;
    // A radius of half the height makes the ends full half circles: bounds of 379 by 40 get a
    // radius of 20.
    path.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    return path;
}

struct PaintCase {
    const char* name;
    double devicePixelRatio;
    // Sets the painter up (transform, clip) before the bands are taken.
    std::function<void(QPainter&)> setUp;
    // Given in the painter's own coordinates as they stand after setUp, not in device pixels.
    QRectF area;
    // Runs once for the reference but once per band in the banded image, so it must give the same
    // result when repeated on one painter. Setting an opacity is fine, as it replaces the earlier
    // one; a further translate would add up.
    std::function<void(QPainter&)> paint;
};

const QImage& photo()
{
    // Built on first use and then shared, so every paint of a case scales the same source.
    static const QImage image = photoLike();
    return image;
}

const PaintCase kCases[] = {
    {"translucent fill", 1, [](QPainter&) {}, QRectF(0, 0, 400, 300),
     [](QPainter& p) { p.fillRect(QRectF(0, 0, 400, 300), QColor(20, 120, 220, 140)); }},
    {"antialiased capsule with a hairline", 1, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
     QRectF(0, 0, 400, 300),
     [](QPainter& p) {
         const QPainterPath path = capsule(QRectF(10.5, 20.5, 379, 40));
         p.fillPath(path, QColor(250, 250, 250, 230));
         p.setPen(QPen(QColor(0, 0, 0, 30), 1));
         p.drawPath(path);
     }},
    {"smooth scaled photo at partial opacity", 1, [](QPainter& p) { p.setRenderHint(QPainter::SmoothPixmapTransform); },
     QRectF(0, 0, 400, 300),
     [](QPainter& p) {
         p.setOpacity(0.6);
         p.drawImage(QRectF(10.3, 7.7, 371.4, 278.6), photo());
     }},
    {"scaled and moved painter", 1,
     [](QPainter& p) {
         p.setRenderHint(QPainter::Antialiasing);
         // Moving before scaling keeps the offset unscaled. The area then spans -1.75 to 388.25
         // across and -4.5 to 308 down on the device, so it starts at fractions of a pixel and
         // reaches past the 400 by 300 canvas.
         p.translate(13.25, -4.5);
         p.scale(1.5, 1.25);
     },
     QRectF(-10, 0, 260, 250),
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 40, 40, 180));
         p.drawRoundedRect(QRectF(0, 5, 240, 230), 8, 8);
     }},
    {"within a clip of two rectangles", 1,
     [](QPainter& p) { p.setClipRegion(QRegion(30, 10, 200, 120) + QRegion(100, 150, 280, 140)); },
     QRectF(0, 0, 400, 300),
     [](QPainter& p) { p.fillRect(QRectF(0, 0, 400, 300), QBrush(QColor(0, 0, 0, 90), Qt::Dense4Pattern)); }},
    {"photo within a rounded clip of its own", 1,
     [](QPainter& p) {
         p.setRenderHint(QPainter::Antialiasing);
         p.setRenderHint(QPainter::SmoothPixmapTransform);
     },
     QRectF(0, 0, 400, 300),
     [](QPainter& p) {
         QPainterPath rounded;
         rounded.addRoundedRect(QRectF(20, 10, 300, 240), 4, 4);
         p.save();
         // Intersecting keeps whatever clip the painter already has, where replacing would discard
         // it. The save and restore around it give the next band the painter as it was.
         p.setClipPath(rounded, Qt::IntersectClip);
         p.setOpacity(0.7);
         p.drawImage(QRectF(20, 10, 300, 240), photo());
         p.restore();
     }},
    {"high density screen", 2, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, QRectF(0, 0, 400, 300),
     [](QPainter& p) { p.fillPath(capsule(QRectF(20.5, 40.5, 359, 18)), QColor(40, 40, 40, 200)); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnsplitPaintingTest : public ::testing::TestWithParam<PaintCase> {};

QImage canvas(double devicePixelRatio)
{
    // The logical size is 400 by 300 at any density; at a ratio of 2 the image holds 800 by 600
    // pixels, so the cases can share their coordinates.
    QImage image(QSize(400, 300) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(235, 230, 220));
    return image;
}

// Painted in bands, the pixels are those of one unclipped call, and no work reaches the pool.
TEST_P(UnsplitPaintingTest, PaintsTheSamePixelsWithoutThePool)
{
    const PaintCase& c = GetParam();
    QImage whole = canvas(c.devicePixelRatio);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&whole);
        c.setUp(painter);
        c.paint(painter);
    }
    QImage banded = canvas(c.devicePixelRatio);
    BusyGlobalPool pool(3s);
    {
        QPainter painter(&banded);
        c.setUp(painter);
        // Guards the test itself: with a single band the comparison below would say nothing about
        // the seams between bands.
        EXPECT_GT(unsplitBands(painter, c.area).size(), 1u);
        paintInBands(painter, c.area, [&] { c.paint(painter); });
    }
    EXPECT_FALSE(pool.paintingWaited());
    EXPECT_EQ(banded, whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsplitPaintingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PaintCase>& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "high
                             // density screen" becomes "high_density_screen". The cast matters
                             // because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// What the bands avoid, and what shows that the check above can fail: unbanded, a fill this
// large waits for the pool.
TEST(UnsplitPainting, AnUnbandedLargeFillWaitsForThePool)
{
    QImage image = canvas(1);
    BusyGlobalPool pool(300ms);
    {
        QPainter painter(&image);
        painter.fillRect(QRectF(0, 0, 400, 300), QColor(20, 120, 220, 140));
    }
    EXPECT_TRUE(pool.paintingWaited());
}
#endif

TEST(UnsplitPainting, BandsCoverWhatTheClipShowsInWholeDeviceRows)
{
    QImage image = canvas(1);
    QPainter painter(&image);
    // Twelve rows fit into one band, so a small area is not split at all.
    EXPECT_EQ(unsplitBands(painter, QRectF(0, 0, 400, 12)), std::vector<QRectF>{QRectF(0, 0, 400, 12)});
    painter.setClipRect(QRect(0, 100, 400, 50));
    // The clip shows rows 100 to 149, which at 20 rows a band gives 20, 20 and a last band of 10.
    // Across, 0.5 to 300.5 widens to the whole pixels 0 to 301.
    const std::vector<QRectF> bands = unsplitBands(painter, QRectF(0.5, 0.5, 300, 299), 20);
    EXPECT_EQ(bands, (std::vector<QRectF>{QRectF(0, 100, 301, 20), QRectF(0, 120, 301, 20), QRectF(0, 140, 301, 10)}));
    // This clip lies below the canvas's 300 rows, so nothing shows and there is nothing to paint.
    painter.setClipRect(QRect(0, 400, 10, 10));
    EXPECT_TRUE(unsplitBands(painter, QRectF(0, 0, 400, 300)).empty());
}

// Paints what a style might: a translucent fill, then a clip of its own and a hairline frame in it.
void paintWithOwnClip(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(30, 90, 160, 120));
    // setClipRect replaces the current clip, so a band marked off only by the painter's clip would
    // be lost here. For a view of 90 by 380 it leaves columns 2 to 87 and rows 0 to 376; the
    // frame's right line at column 88 and bottom line at row 379 are cut off, so a mishandled clip
    // changes the pixels.
    p.setClipRect(r.adjusted(2, 0, -2, -3));
    p.setPen(QColor(0, 0, 0, 60));
    p.drawRect(r.adjusted(2, 0, -2, -1));
}

// Paints the same picture either directly or through band images, so that two windows differing
// only in the flag can be compared.
class OwnClipView : public QWidget {
public:
    explicit OwnClipView(bool throughBands, QWidget* parent) : QWidget(parent), m_throughBands(throughBands) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The callback paints the full rect for every band and leaves it to the band's painter to
        // keep the part that belongs there.
        if (m_throughBands)
            paintThroughBandImages(painter, rect(), [this](QPainter& band) { paintWithOwnClip(band, rect()); });
        else
            paintWithOwnClip(painter, rect());
    }

private:
    bool m_throughBands;
};

// Inside a window, at an offset into the window's image, painting that sets its own clip comes
// out through band images as it does in place, and without the pool.
TEST(UnsplitPainting, PaintingThatSetsItsOwnClipGoesThroughBandImages)
{
    const auto paint = [](bool throughBands) {
        QWidget window;
        window.resize(200, 420);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(240, 236, 230)));
        (new OwnClipView(throughBands, &window))->setGeometry(37, 21, 90, 380);
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        window.render(&image);
        return image;
    };
    const QImage expected = paint(false);
    BusyGlobalPool pool(3s);
    const QImage image = paint(true);
    EXPECT_FALSE(pool.paintingWaited());
    EXPECT_EQ(image, expected);
}

// The application's scroll bars look as Fusion draws them, in every state a scroll shows, and a
// tall one paints without the pool, whether drawn or copied from the one kept.
TEST(UnsplitScrollBarStyle, PaintsFusionsScrollBarWithoutThePool)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    UnsplitScrollBarStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto paint = [](QStyle* style, int value) {
        // A new bar for each paint carries no state over from the last one. setStyle does not take
        // ownership, and both styles outlive the bar.
        QScrollBar bar(Qt::Vertical);
        bar.setStyle(style);
        bar.setRange(0, 20000);
        bar.setPageStep(850);
        bar.setValue(value);
        bar.resize(bar.sizeHint().width(), 850);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image);
        return image;
    };
    // The repeated 9000 asks for a look that was drawn just before, which exercises the copy as
    // well as the drawing.
    for (int value : {0, 9000, 9000, 20000}) {
        SCOPED_TRACE(value);
        const QImage expected = paint(fusion.get(), value);
        BusyGlobalPool pool(3s);
        const QImage image = paint(&banded, value);
        EXPECT_FALSE(pool.paintingWaited());
        EXPECT_EQ(image, expected);
    }
    // Four paints but three draws: 0, the first 9000 and 20000 are drawn, and the second 9000
    // comes from the one kept.
    EXPECT_EQ(banded.scrollBarDraws(), 3);
}

} // namespace
} // namespace borealith::ui
