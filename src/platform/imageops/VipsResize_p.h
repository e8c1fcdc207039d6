#pragma once

// libvips' own resize, for the sizes our loops do not reproduce and as the reference they are
// held to. Same contract as resized in ImageOps.h. Private to src/platform/imageops and its tests.

#include <QImage>
#include <QSize>

namespace borealith::platform::imageops {

QImage vipsResized(const QImage& image, QSize size);

} // namespace borealith::platform::imageops
