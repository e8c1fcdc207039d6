#pragma once

// The template-specific layers of a cover between the photo and the texts: where the photo sits,
// the scrim that darkens it for the texts, and the bars, hairlines and frames of each template.
// All take the canvas size w × h in points.

#include "framemodel/MagazineTypes.h"
#include "view/View.h"

#include <QRectF>

namespace borealith::magazine {

// The photo's frame: inset on the two paper templates, the whole canvas on every other one.
QRectF coverPhotoFrame(framemodel::MagazineTemplate templ, double w, double h);

// Whether the template shows its photo in black and white (under a flat tint).
bool isMonochrome(framemodel::MagazineTemplate templ);

// Over the whole canvas; absent for the paper templates.
view::Node coverScrim(framemodel::MagazineTemplate templ);

// The template's drawn ornaments, placed on the canvas.
view::Node coverDecoration(framemodel::MagazineTemplate templ, double w, double h);

} // namespace borealith::magazine
