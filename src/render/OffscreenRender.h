#pragma once

// Rendering view content off screen at one pixel per point, opaque over black: in one pass, or
// for very large canvases tile by tile into one 8-bit RGB bitmap, a cancel seen before each
// tile. Any thread: exports paint on a worker.

#include "platform/tasks/CancellationToken.h"
#include "view/Node.h"

#include <QImage>
#include <QSize>

namespace borealith::render {

// One pass; throws FrameRenderError(renderFailed) when no image comes back.
QImage renderContent(const view::Node& content, QSize canvas);

// The canvas (each side rounded up) laid out once and painted tile by tile (tiles of at least
// 256 pixels) into one RGB32 bitmap. Throws FrameRenderError(renderFailed) for a canvas without
// pixels or a bitmap that cannot be made, CancellationError before a tile when `token` is
// cancelled.
QImage renderTiledNow(const view::Node& content, QSizeF canvas, int tileSize,
                      const platform::CancellationToken& token = {});

} // namespace borealith::render
