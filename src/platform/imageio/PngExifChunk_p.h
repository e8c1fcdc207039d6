#pragma once

// PNG's standard place for EXIF: an eXIf chunk holding the TIFF header and IFDs, ahead of the
// image data. Readers look there; the legacy "Raw profile type exif" text is mostly ignored.

#include <QByteArray>

namespace borealith::platform::imageio::detail {

// `png` with `tiffExif` in an eXIf chunk just before its first IDAT, replacing any EXIF it
// carried (an eXIf chunk or a "Raw profile type exif" text). An empty block only removes them.
// A buffer that is not a well-formed PNG is returned as it is.
QByteArray withExifChunk(const QByteArray& png, const QByteArray& tiffExif);

} // namespace borealith::platform::imageio::detail
