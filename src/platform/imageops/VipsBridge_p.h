#pragma once

// QImage ↔ VImage without copying pixels (a copy only for formats other than 32-bit RGB/ARGB). Private to src/platform/imageops.

#include <QImage>

#include <vips/vips8>

namespace borealith::platform::imageops {

// The image in the 32-bit premultiplied layout that vips reads in place. RGB32 pixels already are
// opaque premultiplied ARGB and are viewed without a copy; other formats are converted. Four uchar
// bands; the byte order is irrelevant to the operations used here, which treat bands alike.
QImage premultipliedArgb(const QImage& image);

// A VImage that reads the QImage's pixels in place; the QImage must outlive the VImage.
vips::VImage wrap(const QImage& argb);

// Renders `image` (four uchar bands) into a new QImage of its size and a 32-bit `format`.
QImage toQImage(const vips::VImage& image, QImage::Format format);

// vips' boundary for these operations: the cause is reported and the result is no image.
QImage reportVipsFailure(const vips::VError& error);

} // namespace borealith::platform::imageops
