#pragma once

// The strip of film around one frame: its orientation, shape and the millimetre geometry that the
// film-edge template draws with. Film coordinates are unrotated millimetres: x along the strip
// from the start of the segment, y across it from the top long edge, growing downwards. A
// vertical strip is the same strip turned a quarter turn clockwise (its top edge on the right).

#include "framemodel/filmedge/FilmEdgeFormat.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

namespace borealith::framemodel {

struct FilmEdgeLayout {
    FilmEdgeFormat format = FilmEdgeFormat::f135;
    bool isVertical = false;
    bool showsBackground = false;

    // Turns the strip so the photo's orientation matches the format's native frame.
    static FilmEdgeLayout make(FilmEdgeFormat format, bool showsBackground, double photoAspectRatio);

    // Along-strip length of one frame with its share of the surrounding gap (mm).
    double segmentLength() const;
    // Across-strip extent: the film width, plus both background margins when shown (mm).
    double acrossExtent() const;
    // Width over height of one framed segment as drawn.
    double aspectRatio() const;

    // The window the photo fills, unrotated (mm).
    QRectF frameWindowRect() const;
    // Sprocket holes of 135 film ordered by x, top before bottom; none for 120 film.
    std::vector<QRectF> perforationRects() const;

    // Film millimetres to view points; the scale comes from the along-strip extent alone.
    QTransform filmToViewTransform(const QSizeF& viewSize) const;
    QRectF viewRect(const QRectF& filmRect, const QSizeF& viewSize) const;

    friend bool operator==(const FilmEdgeLayout&, const FilmEdgeLayout&) = default;

private:
    double viewScale(const QSizeF& viewSize) const;
};

} // namespace borealith::framemodel
