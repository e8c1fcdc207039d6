#pragma once

// The metadata of a plain JPEG read from its header segments alone: the frame size and the
// Exif block's groups, without Exiv2's parse of the whole block. Private to the metadata reader,
// which reads every other JPEG (XMP, IPTC, damage, anything unusual) through Exiv2 as before.

#include "platform/files/RegularFile.h"
#include "platform/imageio/ImageHeaderReader.h"
#include "platform/imageio/ImageProperties.h"

#include <optional>

namespace borealith::platform::imageio {

struct PlainJpeg {
    ImageProperties properties; // opened, with the TIFF, EXIF and GPS groups filled
    ImageHeader frame; // the stored pixel size, from the first start-of-frame segment
};

// Nothing when the file is no JPEG or holds anything Exiv2's reading might treat otherwise.
std::optional<PlainJpeg> readPlainJpeg(const files::RegularFile& file);

} // namespace borealith::platform::imageio
