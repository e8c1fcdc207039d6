#pragma once

// The one owner of Exiv2 (with libheif for HEIC and LibRaw or libvips for the pixel size):
// reads an image's metadata and header into plain values. It never throws, never decodes
// pixels, and may be called from several threads at once.

#include "platform/imageio/ImageProperties.h"

#include <QByteArray>
#include <QString>

namespace borealith::platform {

namespace ImageMetadataReader {

// Reads the file at `path`. An unreadable, truncated or foreign file gives empty properties.
ImageProperties readProperties(const QString& path);

// Reads an image held in memory, the same way.
ImageProperties readProperties(const QByteArray& bytes);

} // namespace ImageMetadataReader

} // namespace borealith::platform
