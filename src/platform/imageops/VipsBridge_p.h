#pragma once

// QImage ↔ VImage without copying pixels. Private to src/platform/imageops.

#include <QImage>

#include <vips/vips8>

namespace borealith::platform::imageops {

// The image in the 32-bit premultiplied layout that vips reads in place (a copy only when the
// source has another format). Four uchar bands; the byte order is irrelevant to the operations
// used here, which treat every band alike.
QImage premultipliedArgb(const QImage& image);

// A VImage that reads the QImage's pixels in place; the QImage must outlive the VImage.
vips::VImage wrap(const QImage& argb);

// Renders `image` (four uchar bands) into a new QImage of its size.
QImage toQImage(const vips::VImage& image);

} // namespace borealith::platform::imageops
