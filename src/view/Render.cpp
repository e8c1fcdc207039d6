#include "view/Render.h"

#include "view/NodeImpl.h"
#include "view/Painter.h"

#include "platform/memory/LargeImage.h"
#include "platform/tasks/BatchPool.h"

#include <QPainter>

#include <cmath>

namespace borealith::view {

void paintLayout(const LayoutResult& layout, QPainter& painter, QRect deviceRect)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    Painter p(painter, deviceRect);
    p.paint(layout.root);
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
    if (!platform::BatchPool::isBatchThread()) resampleAhead(layout.root, QTransform::fromScale(scale, scale));
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintLayout(layout, painter, image.rect());
    return image;
}

QImage renderImage(const Node& root, QSizeF size, const RenderOptions& options)
{
    return renderLayout(layout(root, size), options);
}

} // namespace borealith::view
