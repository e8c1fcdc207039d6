#include "view/Render.h"

#include "view/LayersAhead.h"
#include "view/NodeImpl.h"
#include "view/Painter.h"

#include "platform/memory/LargeImage.h"
#include "platform/tasks/BatchPool.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace borealith::view {

namespace {

// Canvases up to this many pixels (previews) paint their layers ahead; an export's layers are
// painted one at a time, so that no more of them are held at once than before.
constexpr qint64 kLargestCanvasPaintingLayersAhead = 2048 * 2048;

constexpr QPainter::RenderHints kPaintHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

void paintLayout(const LayoutResult& layout, QPainter& painter, QRect deviceRect, LayersAhead* ahead)
{
    painter.setRenderHints(kPaintHints);
    Painter p(painter, deviceRect);
    p.setLayersAhead(ahead);
    p.paint(layout.root);
}

bool paintsWithoutLayers(const LayoutBox& box)
{
    if (box.node && (box.node->paintsThroughLayer() || std::string_view(box.node->kind()) == "shadow")) return false;
    return std::all_of(box.children.begin(), box.children.end(),
                       [](const LayoutBox& child) { return paintsWithoutLayers(child); });
}

// The root-space area of the largest layer painting `box` makes.
double largestLayerArea(const LayoutBox& box, const QRectF& canvas)
{
    if (box.node && box.node->paintsThroughLayer()) {
        // Layers inside this one are painted, and let go, while it is made.
        const double margin = overhang(box);
        const QRectF area = subtreeBounds(box).adjusted(-margin, -margin, margin, margin) & canvas;
        return area.width() * area.height();
    }
    double largest = 0;
    for (const LayoutBox& child : box.children) largest = std::max(largest, largestLayerArea(child, canvas));
    return largest;
}

} // namespace

double largestLayerShare(const LayoutResult& layout)
{
    const QRectF canvas(QPointF(0, 0), layout.canvasSize);
    if (canvas.isEmpty()) return 0;
    return 1.25 * largestLayerArea(layout.root, canvas) / (canvas.width() * canvas.height());
}

bool paintsWithoutLayers(const LayoutResult& layout)
{
    return paintsWithoutLayers(layout.root);
}

void paintLayout(const LayoutResult& layout, QPainter& painter, QRect deviceRect)
{
    paintLayout(layout, painter, deviceRect, nullptr);
}

QImage renderLayout(const LayoutResult& layout, const RenderOptions& options)
{
    const double scale = options.scale > 0 && std::isfinite(options.scale) ? options.scale : 1;
    const double w = std::ceil(layout.canvasSize.width() * scale - 1e-9);
    const double h = std::ceil(layout.canvasSize.height() * scale - 1e-9);
    if (!(w >= 1 && h >= 1) || w > 1e5 || h > 1e5) return {};
    // Large canvases (exports) on huge pages: faulting in fresh 4 KiB pages costs more than painting.
    QImage image = platform::allocateLargeImage(QSize(int(w), int(h)), options.opaque ? QImage::Format_RGB32
                                                                                       : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(options.opaque ? Qt::black : Qt::transparent);
    // 2835 dots per metre reads as exactly 72 dpi, so fonts draw 1 point to 1 pixel.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    // A batch keeps every processor busy already; a render of its own hands nothing out.
    const bool handsOut = !platform::BatchPool::isBatchThread();
    if (handsOut) resampleAhead(layout.root, QTransform::fromScale(scale, scale));
    QPainter painter(&image);
    painter.scale(scale, scale);
    std::optional<LayersAhead> ahead;
    if (handsOut && qint64(image.width()) * image.height() <= kLargestCanvasPaintingLayersAhead) {
        painter.setRenderHints(kPaintHints);
        ahead.emplace(layout.root, painter.transform(), painter.renderHints(), image.rect());
    }
    paintLayout(layout, painter, image.rect(), ahead ? &*ahead : nullptr);
    return image;
}

QImage renderImage(const Node& root, QSizeF size, const RenderOptions& options)
{
    return renderLayout(layout(root, size), options);
}

} // namespace borealith::view
