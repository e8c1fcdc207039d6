#pragma once

// Internal: a large fill painted in bands of rows on a few threads at once.

#include <QRectF>

#include <functional>

class QPainter;

namespace borealith::view {

// Calls `fill` with `painter`, or, when it covers enough of the painter's image to pay for it,
// with painters of its own over that same image, each clipped to one band of rows and set up as
// `painter` is (transform, opacity, composition mode, hints), on several threads. `bounds` (in
// the painter's coordinates) holds what `fill` paints. Only for rectangles filled with a solid
// colour or with a texture the brush places by a translation alone: their pixels depend on
// where they lie and on nothing else, so the bands meet into the pixels one pass paints. Fills
// that step along a row (gradients, scaled textures) may round a pixel differently where a band
// starts a row's run anew, and a painter that scales is painted in one pass.
void fillInBands(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& fill);

} // namespace borealith::view
