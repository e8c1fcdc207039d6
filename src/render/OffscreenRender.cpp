#include "render/OffscreenRender.h"

#include "render/FrameRenderError.h"
#include "render/TileWalk.h"
#include "view/Layout.h"
#include "view/Render.h"

#include <QPainter>

#include <cstring>

namespace borealith::render {

namespace {

[[noreturn]] void renderFailed()
{
    throw FrameRenderError(FrameRenderError::Case::renderFailed);
}

QImage makeBitmap(QSize canvas)
{
    if (canvas.isEmpty()) renderFailed();
    QImage bitmap(canvas, QImage::Format_RGB32);
    if (bitmap.isNull()) renderFailed();
    bitmap.setDotsPerMeterX(2835);
    bitmap.setDotsPerMeterY(2835);
    return bitmap;
}

// Pixels painted around each tile and thrown away: Qt's raster engine samples a scaled image
// slightly differently in the first column or row of a device, so no kept pixel may lie there.
constexpr int kTileBleed = 16;

// Paints one tile of the laid-out canvas, with a bleed around it, into an image of its own and
// copies the tile into the bitmap. The painter's device stays the whole canvas (moved by the
// painted area's origin), so effects that render through layers see the same pixel grid as a
// single pass, and nothing is clipped: tiles meet without seams.
void paintTile(const view::LayoutResult& layout, const QRect& tile, QImage& bitmap)
{
    const QRect painted = tile.adjusted(-kTileBleed, -kTileBleed, kTileBleed, kTileBleed) & bitmap.rect();
    QImage image(painted.size(), QImage::Format_RGB32);
    if (image.isNull()) renderFailed();
    image.fill(Qt::black);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    {
        QPainter painter(&image);
        painter.translate(-painted.x(), -painted.y());
        view::paintLayout(layout, painter, QRect(-painted.topLeft(), bitmap.size()));
    }
    const size_t rowBytes = size_t(tile.width()) * 4;
    const int dx = tile.x() - painted.x();
    const int dy = tile.y() - painted.y();
    for (int row = 0; row < tile.height(); ++row)
        std::memcpy(bitmap.scanLine(tile.y() + row) + qsizetype(tile.x()) * 4,
                    image.constScanLine(dy + row) + qsizetype(dx) * 4, rowBytes);
}

} // namespace

QImage renderContent(const view::Node& content, QSize canvas)
{
    QImage image = view::renderImage(content, QSizeF(canvas), view::RenderOptions{true, 1});
    if (image.isNull()) renderFailed();
    return image;
}

QImage renderTiledNow(const view::Node& content, QSizeF canvas, int tileSize, const platform::CancellationToken& token)
{
    const QSize pixels = tiledCanvasSize(canvas);
    QImage bitmap = makeBitmap(pixels);
    const view::LayoutResult layout = view::layout(content, QSizeF(pixels));
    for (const QRect& tile : tileWalk(pixels, tileSize)) {
        token.throwIfCancelled();
        paintTile(layout, tile, bitmap);
    }
    return bitmap;
}

} // namespace borealith::render
