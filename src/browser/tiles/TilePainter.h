#pragma once

// Paints the tiles of a container as their parts describe them: the placeholder, the photo
// filling the tile with rounded corners (fading in while its first image arrives), the selection
// ring, the heart of favourites and the check of selection mode, each tile scaled about its
// centre while hovered. Deeper tiles paint over shallower ones.

#include "platform/tasks/Clock.h"

#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

namespace borealith::browser {

class TileContainer;

// Paints the tiles meeting `exposed` (container coordinates), with the container's `origin`
// at the painter's (0, 0). Returns true while some painted tile is animating.
// The keyboard's focus around the current tile, outside its selection ring: `frame` is the
// tile's frame where the painter draws, `cornerRadius` its corners'.
void paintTileFocus(QPainter& painter, const QWidget& browser, const QRectF& frame, double cornerRadius);

bool paintTiles(QPainter& painter, const TileContainer& container, const QRectF& exposed, QPointF origin,
                platform::Clock::TimePoint now);

// Repaints `widget` one frame later, once however often it is asked before then: hover scales
// and first-image fades need frames until they end.
void requestAnimationFrame(QWidget* widget, bool& queued);

} // namespace borealith::browser
