// A canvas painted a band at a time as the encoder reads it has the pixels of one pass, whether
// it is read in strips that cross the bands or all at once, and whether it paints in bands or
// (through layers) whole.
#include "render/CanvasRows.h"

#include "platform/memory/RowFedImage.h"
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
view::Node frameLike(bool layers, const QImage& photo = testing::exportFixturePicture(640, 427))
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
                   Image(photo).resizable().scaledToFill().frame(900, 520).clipped(),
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

// `picture` as a photo decoded as it is drawn; with `failAt`, its data fails from that row on.
QImage rowFedCopy(const QImage& picture, int failAt = -1)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return platform::makeRowFedImage(rgb.size(), [rgb, failAt](int first, int end, uchar* into, qsizetype stride) {
        if (failAt >= 0 && end > failAt) return false;
        for (int y = first; y < end; ++y)
            std::memcpy(into + qsizetype(y - first) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 4);
        return true;
    });
}

TEST(CanvasRows, APhotoDecodedAsItIsDrawnGivesThePixelsOfOneDecodedWhole)
{
    const QSize canvas(1003, 701);
    // Enlarged (drawn with the smooth filter, band by band) and shrunk (resampled whole first).
    for (const QSize size : {QSize(640, 427), QSize(1280, 854)})
        for (const bool layers : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "photo " << size.width() << ", layers " << layers);
            const QImage picture = testing::exportFixturePicture(size.width(), size.height());
            const QImage single = renderContent(frameLike(layers, picture), canvas);
            auto footprint = std::make_shared<ExportFootprint>();
            const QImage photo = rowFedCopy(picture);
            CanvasRows rows(frameLike(layers, photo), canvas, {}, footprint);
            rows.followRowFedPhoto(photo);
            const std::shared_ptr<const std::atomic<qint64>> residency = platform::rowFedResidency(photo);
            const QImage read = readAll(rows, 16);
            EXPECT_EQ(differingRows(read, single), 0);
            EXPECT_FALSE(rows.photoFailed());
            EXPECT_GT(footprint->peak().part(ExportFootprint::Part::source), 0);
            EXPECT_EQ(footprint->current(), 0);
            EXPECT_GT(residency->load(), 0); // `photo` itself still holds its last rows
        }
}

TEST(CanvasRows, APhotoWhoseDataFailsPartWayStopsTheReadingAndSaysSo)
{
    const QSize canvas(1003, 701);
    const QImage photo = rowFedCopy(testing::exportFixturePicture(640, 427), 300);
    CanvasRows rows(frameLike(false, photo), canvas);
    rows.followRowFedPhoto(photo);
    QImage into(canvas, QImage::Format_RGB32);
    bool stopped = false;
    for (int y = 0; y < canvas.height() && !stopped; y += 16)
        stopped = !rows.readRows(y, std::min(16, canvas.height() - y), into.scanLine(y), into.bytesPerLine());
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(rows.photoFailed());
}

} // namespace
} // namespace borealith::render
