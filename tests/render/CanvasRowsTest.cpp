// A canvas painted a band at a time as the encoder reads it has the pixels of one pass, whether
// it is read in strips that cross the bands or all at once, and whether it paints in bands or
// (through layers) whole.
#include "render/CanvasRows.h"

#include "render/OffscreenRender.h"
#include "support/ExportFixtures.h"
#include "view/Image.h"
#include "view/Shapes.h"
#include "view/Stacks.h"
#include "view/Text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace borealith::render {
namespace {

// A photo shrunk and clipped at a fraction of a pixel, a stroke, a circle and text, all crossing
// the bands' edges; with `layers`, a blur and a text shadow besides.
view::Node frameLike(bool layers)
{
    using namespace view;
    Node circle = Circle().fill(QColor(200, 40, 90, 180)).frame(300, 300).offset(250, -100);
    Node caption = Text(QStringLiteral("Fixture Optics FX-1 · ISO 200 · ƒ/2.8 · 1/125"))
                       .foregroundColor(QColor("#202020"))
                       .offset(0, 300);
    if (layers) {
        circle = circle.blur(12, true);
        caption = caption.shadow(QColor(0, 0, 0, 120), 4, 2, 2);
    }
    return ZStack({
        Color(Qt::black),
        ZStack({
                   Image(testing::exportFixturePicture(640, 427)).resizable().scaledToFill().frame(900, 520).clipped(),
                   RoundedRectangle(40).stroke(QColor("#f0e0c0"), 7.5),
                   circle,
               })
            .padding(37.3)
            .background(QColor("#fafafa")),
        caption,
    });
}

QImage readAll(CanvasRows& rows, int strip)
{
    QImage image(rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += strip) {
        const int count = std::min(strip, image.height() - y);
        EXPECT_TRUE(rows.readRows(y, count, image.scanLine(y), image.bytesPerLine())) << "rows from " << y;
    }
    return image;
}

int differingRows(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        differing += std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0;
    return differing;
}

TEST(CanvasRows, ReadInAnyStripsTheCanvasHasThePixelsOfOnePass)
{
    const QSize canvas(1003, 701);
    for (const bool layers : {false, true}) {
        const QImage single = renderContent(frameLike(layers), canvas);
        for (const int strip : {16, 37, CanvasRows::kBandRows, 701}) {
            SCOPED_TRACE(::testing::Message() << "layers " << layers << ", strips of " << strip);
            CanvasRows rows(frameLike(layers), canvas);
            const QImage read = readAll(rows, strip);
            EXPECT_EQ(rows.paintsInBands(), std::optional(!layers));
            EXPECT_EQ(differingRows(read, single), 0);
        }
    }
}

TEST(CanvasRows, ACancelOrARowOutsideTheCanvasStopsTheReading)
{
    const QSize canvas(300, 400);
    QImage into(canvas, QImage::Format_RGB32);
    CanvasRows outside(frameLike(false), canvas);
    EXPECT_FALSE(outside.readRows(390, 20, into.bits(), into.bytesPerLine()));
    EXPECT_FALSE(outside.readRows(-1, 2, into.bits(), into.bytesPerLine()));

    platform::CancellationToken token;
    CanvasRows cancelled(frameLike(false), canvas, token);
    EXPECT_TRUE(cancelled.readRows(0, 16, into.bits(), into.bytesPerLine()));
    token.cancel();
    // The band already painted is still handed out; the next is not painted.
    EXPECT_TRUE(cancelled.readRows(16, 16, into.scanLine(16), into.bytesPerLine()));
    EXPECT_FALSE(
        cancelled.readRows(CanvasRows::kBandRows, 16, into.scanLine(CanvasRows::kBandRows), into.bytesPerLine()));
}

// What the canvas holds is heard by the footprint while it is read, and given back at its end.
TEST(CanvasRows, TheFootprintHearsOfTheBandOnly)
{
    const QSize canvas(1003, 701);
    auto footprint = std::make_shared<ExportFootprint>();
    CanvasRows rows(frameLike(false), canvas, {}, footprint);
    rows.holdWithContent(ExportFootprint::Held(footprint, ExportFootprint::Part::source, 1000));
    readAll(rows, 16);
    const ExportFootprint::Bytes peak = footprint->peak();
    EXPECT_EQ(peak.part(ExportFootprint::Part::source), 1000);
    EXPECT_GT(peak.part(ExportFootprint::Part::canvas), 0);
    EXPECT_LT(peak.part(ExportFootprint::Part::canvas), qint64(canvas.width()) * 4 * 100);
    EXPECT_EQ(footprint->current(), 0);
}

} // namespace
} // namespace borealith::render
