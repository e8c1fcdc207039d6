#pragma once

#include <QByteArray>
#include <QImage>

namespace borealith::platform::imageio::detail {

// Encodes an RGBX8888 image as HEIC (HEVC through x265) at a quality of 0...1, attaching `exif`
// (a TIFF-structured EXIF block) and `xmp` (an XMP packet) as metadata items when they are not
// empty. Throws ImageDestinationError.
QByteArray encodeHeic(const QImage& rgbx, double quality, const QByteArray& exif, const QByteArray& xmp);

} // namespace borealith::platform::imageio::detail
