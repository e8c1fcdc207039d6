#pragma once

// Off-screen rendering of a node tree into a QImage at 72 dpi: 1 point is 1 pixel.

#include "view/Layout.h"

#include <QImage>
#include <QSizeF>

class QPainter;

namespace borealith::view {

struct RenderOptions {
    bool opaque = true; // RGB32 (what the content leaves uncovered is black) or premultiplied ARGB
    double scale = 1; // device pixels per point
};

// Lays `root` out in `size` points and paints it into an image of ceil(size × scale) pixels.
// A size without pixels gives a null image.
QImage renderImage(const Node& root, QSizeF size, const RenderOptions& options = {});

// Paints an existing layout into an image (the layout's canvas at options.scale).
QImage renderLayout(const LayoutResult& layout, const RenderOptions& options = {});

// Paints a layout with `painter`, whose transform maps the layout's root coordinates to the
// device; `deviceRect` is the device's pixel rectangle.
void paintLayout(const LayoutResult& layout, QPainter& painter, QRect deviceRect);

// Whether every node of the layout paints straight onto the device, none through an offscreen
// layer (compositing groups, blurs, masks, antialiased clips, shadows). Such a layout can be
// painted a band of rows at a time, each band clipped to its rows, with the pixels of one pass:
// a layer spans the whole device whatever part of it is painted.
bool paintsWithoutLayers(const LayoutResult& layout);

// The most an export's paint of the layout holds in offscreen layers at once, per pixel of the
// canvas: its largest layer, with the mask a clip makes beside it at a quarter of its bytes (an
// export paints its layers one at a time, and blurs them in place). 0 without layers.
double largestLayerShare(const LayoutResult& layout);

} // namespace borealith::view
