#pragma once

// The orientation tag of an EXIF block, read without a metadata library: for decoders that must
// turn a picture upright the same way the metadata reader describes it.

#include <QByteArray>
#include <QImage>

namespace borealith::platform::imageio::detail {

// The orientation (1–8) in IFD0 of an "Exif\0\0"-headed TIFF block; 1 when absent or invalid.
int exifOrientation(const uchar* exif, qsizetype size);

// The orientation held by a PNG text chunk in the legacy "Raw profile type exif" form (a type
// line, a decimal length and the bytes in hexadecimal): older writers kept EXIF only there, and
// the metadata reader takes it from there. 1 when the text holds no EXIF or no valid orientation.
int rawProfileOrientation(const QByteArray& text);

// `stored` turned upright as EXIF `orientation` (1–8) says: the same pixels vips' autorot gives.
QImage uprightImage(const QImage& stored, int orientation);

} // namespace borealith::platform::imageio::detail
