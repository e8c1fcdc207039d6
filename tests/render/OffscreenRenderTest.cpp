/*
 * Checks that a view tree painted tile by tile gives the same picture as one painted in a single
 * pass, and pins how both calls treat sizes, empty canvases and a cancel. The one-pass result of
 * renderContent is the reference that renderTiledNow has to match pixel for pixel. Plain white
 * views are enough where the picture itself does not matter.
 */
#include "render/OffscreenRender.h"

#include "render/FrameRenderError.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"
#include "view/Image.h"
#include "view/Shapes.h"
#include "view/Stacks.h"
#include "view/Text.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

// Something like a framed photo: a scaled photo, a border, text, a soft shadow and a blur that
// all cross tile edges.
view::Node sampleContent()
{
    using namespace view;
    return ZStack({
        Color(Qt::black),
        ZStack({
                   Image(testing::exportFixturePicture(640, 427)).resizable().scaledToFill().frame(900, 520).clipped(),
                   RoundedRectangle(40).stroke(QColor("#f0e0c0"), 7.5),
                   Circle().fill(QColor(200, 40, 90, 180)).frame(300, 300).blur(12, true).offset(250, -100),
               })
            .padding(37.3)
            .background(QColor("#fafafa")),
        Text(QStringLiteral("Fixture Optics FX-1 · ISO 200 · ƒ/2.8 · 1/125"))
            .foregroundColor(QColor("#202020"))
            .shadow(QColor(0, 0, 0, 120), 4, 2, 2)
            .offset(0, 300),
    });
}

TEST(OffscreenRender, TilesArePixelIdenticalToOnePass)
{
    // Neither side is a multiple of a tested tile size, so the last column and row are cut short:
    // with 256, a width of 1003 leaves 235 and a height of 701 leaves 189.
    const QSize canvas(1003, 701);
    const QImage single = renderContent(sampleContent(), canvas);
    ASSERT_EQ(single.size(), canvas);
    for (int tile : {256, 300, 512}) {
        QImage tiled = renderTiledNow(sampleContent(), QSizeF(canvas), tile);
        ASSERT_EQ(tiled.size(), canvas);
        ASSERT_EQ(tiled.format(), single.format());
        // Counting the differences gives one message per tile size instead of one per pixel.
        int differing = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) differing += tiled.pixel(x, y) != single.pixel(x, y);
        EXPECT_EQ(differing, 0) << "tile " << tile;
    }
}

TEST(OffscreenRender, FractionalCanvasesRoundUpAndEmptyOnesFail)
{
    EXPECT_EQ(renderTiledNow(view::Color(Qt::white), QSizeF(300.4, 20), 256).size(), QSize(301, 20));
    EXPECT_THROW(renderTiledNow(view::Color(Qt::white), QSizeF(0, 20), 256), FrameRenderError);
    EXPECT_THROW(renderContent(view::Color(Qt::white), QSize(0, 10)), FrameRenderError);
}

TEST(OffscreenRender, ACancelStopsBeforeTheNextTile)
{
    platform::CancellationToken token;
    // Cancelled before the call starts, so the outcome does not depend on timing.
    token.cancel();
    EXPECT_THROW(renderTiledNow(view::Color(Qt::white), QSizeF(600, 600), 256, token), platform::CancellationError);
    const QImage image = renderTiledNow(view::Color(Qt::white), QSizeF(600, 600), 256, {});
    // The bottom right pixel shows that the last, partial tile was painted too: 600 is 2 * 256 +
    // 88.
    EXPECT_EQ(image.pixel(599, 599), qRgb(255, 255, 255));
}

} // namespace
} // namespace borealith::render
