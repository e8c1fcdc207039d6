#pragma once

// Rendering view content off screen at one pixel per point, opaque over black: in one pass, or
// for very large canvases tile by tile into one 8-bit RGB bitmap, yielding to the event loop
// between tiles so the window stays responsive and a cancel is seen before the next tile.

#include "platform/tasks/CancellationToken.h"
#include "view/Node.h"

#include <QImage>
#include <QSize>

#include <qcoro/qcorotask.h>

namespace borealith::render {

// One pass; throws FrameRenderError(renderFailed) when no image comes back.
QImage renderContent(const view::Node& content, QSize canvas);

// The canvas (each side rounded up) laid out once and painted tile by tile (tiles of at least
// 256 pixels) into one RGB32 bitmap, on the main thread. Throws FrameRenderError(renderFailed)
// for a canvas without pixels or a bitmap that cannot be made, CancellationError before a tile
// when `token` is cancelled.
QCoro::Task<QImage> renderTiled(view::Node content, QSizeF canvas, int tileSize, platform::CancellationToken token);

// The synchronous walk of renderTiled, without yielding (benchmarks and tests).
QImage renderTiledNow(const view::Node& content, QSizeF canvas, int tileSize,
                      const platform::CancellationToken& token = {});

} // namespace borealith::render
