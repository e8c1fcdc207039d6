#pragma once

// One text layer of a magazine cover as a view tree. The layer's numbers are fractions of the
// cover, so the same layer looks the same at any cover size. While a FramePhotoViewportProbe is
// installed (ScopedFramePhotoViewportProbe) during layout, the element records where it was laid
// out, so that the stage can let the user pick and drag it.

#include "framemodel/MagazineTextLayer.h"
#include "view/View.h"

#include <QSizeF>
#include <QString>

namespace borealith::magazine {

struct MagazineTextElement {
    framemodel::MagazineTextLayer layer;
    framemodel::MagazineTemplate templ = framemodel::MagazineTemplate::pastoralNotes; // badge colour
    QSizeF canvasSize;

    // The text turned by its rotation about its centre and centred on (x × w, y × h).
    view::Node body() const;

    // The styled text in its box: `width` × w wide, as high as its lines need.
    view::Node styledText() const;
    // The badge's square of side `width` (points) over a circle in the template's accent colour.
    view::Node badgeShape(const view::Node& content, double width) const;
    // Adds a reader behind `content` that records its frame in the "frame-photo-canvas" space
    // under the layer's role, replacing an earlier entry of that role.
    view::Node reportFrame(const view::Node& content) const;

    // The point size: `size` × w, never below 7 points.
    double fontSize() const;
    // As many lines as the text was typed with, counting every kind of line break (a CR LF pair
    // once), at least 1: a text shrinks rather than wraps.
    static int lineLimit(const QString& text);
};

} // namespace borealith::magazine
