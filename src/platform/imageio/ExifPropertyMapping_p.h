#pragma once

// Turns Exiv2's parsed metadata into our plain property values. Private to the metadata reader:
// it is the only code besides ImageMetadataReader.cpp that sees Exiv2 types.

#include "platform/imageio/ImageProperties.h"

#include <exiv2/exiv2.hpp>

namespace borealith::platform::exifmapping {

// Fills the TIFF, EXIF, GPS, IPTC and XMP groups from what Exiv2 parsed; a value of a kind the
// group cannot hold, or a number that is not finite (a zero denominator), stays empty.
void fill(ImageProperties& properties, const Exiv2::ExifData& exif, const Exiv2::IptcData& iptc,
          const Exiv2::XmpData& xmp);

} // namespace borealith::platform::exifmapping
